/*
 * Converts a command's parameter with QVariant's own conversions.
 */
#include "framework/commands/CommandParameter.h"

#include "framework/errors/Exception.h"

namespace Quillmark {

QVariant ConvertCommandParameter(const QVariant& parameter, QMetaType type) {
    if (parameter.isNull())
        return QVariant(type);
    // Converting a copy leaves the original type for the message; the text "abc" for an int fails
    // and throws.
    if (QVariant converted = parameter; converted.convert(type))
        return converted;
    throw ArgumentException(
        Format("The command takes a parameter of type {}, not {}.", type.name(), parameter.typeName()));
}

} // namespace Quillmark
