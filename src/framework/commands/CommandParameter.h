#pragma once

#include <QVariant>

namespace Quillmark {

/// The parameter as a value of `type`, its default if none was passed. Throws `ArgumentException` for another kind.
QVariant ConvertCommandParameter(const QVariant& parameter, QMetaType type);

/// What a view passed to a command, as the type that the command takes.
template <class Type>
Type CommandParameterAs(const QVariant& parameter) {
    if constexpr (std::is_same_v<Type, QVariant>)
        return parameter;
    else
        return ConvertCommandParameter(parameter, QMetaType::fromType<Type>()).template value<Type>();
}

} // namespace Quillmark
