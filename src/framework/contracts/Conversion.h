#pragma once

#include "framework/support/TypeName.h"

#include <QByteArray>
#include <QtEndian>

#include <concepts>
#include <memory>

/// Conversions between bytes, hexadecimal text and numbers. Numbers are big-endian.
namespace Quillmark::Conversion {

/// Two upper-case digits for each byte.
QString ToHexString(const QByteArray& data, const QString& separator = {});
QString ToHexString(quint8 byte);

/// Whether the text, without its blanks, is pairs of hexadecimal digits.
bool CanConvertToByteArray(const QString& hexData);
/// Reads pairs of hexadecimal digits, ignoring blanks. Throws `FormatException` for anything else.
QByteArray ToByteArray(const QString& hexData);
/// The low eight bits of each character.
QByteArray ToAsciiBytes(const QString& text);

template <std::integral Number>
QByteArray ToByteArray(Number value) {
    QByteArray bytes(sizeof(Number), Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

/// Packs the two decimal digits of 0 to 99 into one byte.
quint8 ToBcd(int value);

/// These throw `ArgumentException` if there are too few bytes from `offset` on.
quint32 ToUInt32(const QByteArray& data, qsizetype offset = 0);
qint32 ToInt32(const QByteArray& data, qsizetype offset = 0);
quint16 ToUInt16(const QByteArray& data, qsizetype offset = 0);
qint16 ToInt16(const QByteArray& data, qsizetype offset = 0);
quint8 ToUInt8(const QByteArray& data, qsizetype offset = 0);
qint8 ToInt8(const QByteArray& data, qsizetype offset = 0);

[[noreturn]] void ThrowNotConvertible(const std::type_info* actual, const std::type_info& target);

/// The object as a `Target`; throws `InvalidOperationException` if it is null or something else.
template <class Target, class Source>
std::shared_ptr<Target> ChangeType(const std::shared_ptr<Source>& value) {
    if (auto converted = std::dynamic_pointer_cast<Target>(value))
        return converted;
    const Source* object = value.get();
    ThrowNotConvertible(object ? &typeid(*object) : nullptr, typeid(Target));
}

} // namespace Quillmark::Conversion
