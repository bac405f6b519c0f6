/*
 * Decides by a variant's type whether its value counts as content, and reduces each type it knows
 * to a bool for Convert.
 */
#include "framework/binding/ContentAvailability.h"

namespace Quillmark::ContentAvailabilityConverter {

ContentAvailability Convert(bool isAvailable) {
    return isAvailable ? ContentAvailability::Available : ContentAvailability::Unavailable;
}

ContentAvailability ConvertFrom(const QVariant& value) {
    // True for an invalid variant and for one that holds a null pointer, whatever the pointer's
    // type.
    if (value.isNull())
        return ContentAvailability::Unavailable;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return Convert(value.toBool());
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
        return Convert(value.toLongLong() != 0);
    case QMetaType::ULongLong:
        return Convert(value.toULongLong() != 0);
    case QMetaType::Float:
    case QMetaType::Double:
        // Negative zero equals zero and is unavailable, while NaN differs from it and is
        // available.
        return Convert(value.toDouble() != 0.0);
    case QMetaType::QString:
        // Only the length counts: "0" and "false" are available.
        return Convert(!value.toString().isEmpty());
    default:
        return ContentAvailability::Available;
    }
}

} // namespace Quillmark::ContentAvailabilityConverter
