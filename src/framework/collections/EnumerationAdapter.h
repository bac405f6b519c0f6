#pragma once

#include "framework/errors/Exception.h"

#include <QList>
#include <QMetaEnum>

#include <optional>

namespace Quillmark {

/// A value of an enumeration with the name and description to offer it under. The table belongs to the UI thread.
template <class Enumeration>
struct EnumerationAdapter {
    EnumerationAdapter(Enumeration value, QString name, QString description = {})
        : Value(value), Name(std::move(name)), Description(std::move(description)) {}
    /// The adapter that the table has for `value`; throws as `GetInstanceFor` does.
    EnumerationAdapter(Enumeration value) : EnumerationAdapter(GetInstanceFor(value)) {}
    operator Enumeration() const { return Value; }

    Enumeration Value;
    QString Name;
    QString Description;

    /// The values on offer, in their order. The model that offers them assigns it.
    static inline QList<EnumerationAdapter> Items;

    /// The first adapter for `value`; throws when the table has none.
    static EnumerationAdapter GetInstanceFor(Enumeration value) {
        for (const EnumerationAdapter& adapter : std::as_const(Items)) {
            if (adapter.Value == value)
                return adapter;
        }
        throw InvalidOperationException(Format("EnumerationAdapter for value {} is not defined. Add "
                                               "EnumerationAdapter.Items for enum type {} to your model",
                                               MemberName(value),
                                               QString(QMetaType::fromType<Enumeration>().name()).replace("::", ".")));
    }

    static std::optional<EnumerationAdapter> GetInstanceFor(std::optional<Enumeration> value) {
        return value ? std::optional(GetInstanceFor(*value)) : std::nullopt;
    }

    QString ToString() const { return Name; }

private:
    /// Only an enumeration declared with Q_ENUM knows its members' names.
    static QString MemberName(Enumeration value) {
        if constexpr (requires { qt_getEnumName(value); })
            return QMetaEnum::fromType<Enumeration>().valueToKey(static_cast<int>(value));
        else
            return QString::number(static_cast<qint64>(value));
    }
};

} // namespace Quillmark
