/*
 * Converts values to variants and back. ToVariant and FromVariant choose by kind or type, and the
 * list and map helpers call them again for each element, so nested data is converted whole, with
 * the recursion as deep as the nesting. Handles and functions have no variant type of their own:
 * they are wrapped as a Value, which FromOtherVariant unwraps again.
 */
#include "foundation/values/ValueVariant.h"

#include "framework/errors/Exception.h"

#include <QJSValue>

namespace Korvid {

namespace {

QVariantList ToVariantList(const ValueList& list) {
    QVariantList result;
    result.reserve(list.size());
    for (const Value& item : list)
        result.append(ToVariant(item));
    return result;
}

QVariantMap ToVariantMap(const ValueMap& map) {
    QVariantMap result;
    for (const auto& [key, value] : map)
        result.insert(key, ToVariant(value));
    return result;
}

ValueList FromVariantList(const QVariantList& list) {
    ValueList result;
    result.reserve(list.size());
    for (const QVariant& item : list)
        result.append(FromVariant(item));
    return result;
}

ValueMap FromVariantMap(const QVariantMap& map) {
    ValueMap result;
    for (const auto& [key, value] : map.asKeyValueRange())
        result.Set(key, FromVariant(value));
    return result;
}

Value FromOtherVariant(const QVariant& variant) {
    // Meta types are compared here because the ids of types registered at run time cannot be case
    // labels in FromVariant.
    if (variant.metaType() == QMetaType::fromType<Value>())
        return variant.value<Value>();
    // A function converts to a QJSValue again; without the comparison of types it would recurse
    // without end instead of reaching the exception.
    if (variant.metaType() == QMetaType::fromType<QJSValue>()) {
        // How QML hands over its arrays and objects. A function stays what it is.
        if (const QVariant plain = variant.value<QJSValue>().toVariant(); plain.metaType() != variant.metaType())
            return FromVariant(plain);
    }
    throw InvalidCastException(u"A %1 cannot be held by a value."_s.arg(QLatin1String(variant.typeName())));
}

} // namespace

QVariant ToVariant(const Value& value) {
    switch (value.Kind()) {
    case ValueKind::Undefined:
        return {};
    case ValueKind::Null:
        // A valid variant that holds a null pointer, unlike the invalid one for undefined, so that
        // FromVariant can tell the two apart.
        return QVariant::fromValue(nullptr);
    case ValueKind::Bool:
        return value.AsBool();
    case ValueKind::Int32:
        return value.AsInt32();
    case ValueKind::Int64:
        return value.AsInt64();
    case ValueKind::Double:
    case ValueKind::Decimal:
        return value.AsDouble();
    case ValueKind::DateTime:
        return value.AsDateTime().ToQDateTime();
    case ValueKind::String:
        return value.AsString();
    case ValueKind::Bytes:
        return value.AsBytes();
    case ValueKind::Uri:
        return value.AsUri();
    case ValueKind::List:
        return ToVariantList(value.AsList());
    case ValueKind::Map:
        return ToVariantMap(value.AsMap());
    case ValueKind::Handle:
    case ValueKind::Function:
        break;
    }
    return QVariant::fromValue(value);
}

Value FromVariant(const QVariant& variant) {
    switch (variant.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::Nullptr:
        return nullptr;
    case QMetaType::Bool:
        return variant.toBool();
    case QMetaType::Int:
        return variant.toInt();
    // Widened to 64 bits, since an unsigned 3000000000 does not fit into 32 signed ones.
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return variant.toLongLong();
    case QMetaType::Float:
    case QMetaType::Double:
        return variant.toDouble();
    case QMetaType::QDateTime:
        // An invalid date-time has no instant to convert and becomes null.
        return variant.toDateTime().isValid() ? DateTime::FromQDateTime(variant.toDateTime()) : Value::Null();
    case QMetaType::QString:
        return variant.toString();
    case QMetaType::QByteArray:
        return variant.toByteArray();
    case QMetaType::QUrl:
        return variant.toUrl();
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
        return FromVariantList(variant.toList());
    // A hash becomes a sorted map on the way, so its entries are added in the order of their keys.
    case QMetaType::QVariantHash:
    case QMetaType::QVariantMap:
        return FromVariantMap(variant.toMap());
    default:
        return FromOtherVariant(variant);
    }
}

} // namespace Korvid
