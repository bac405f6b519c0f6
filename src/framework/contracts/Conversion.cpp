#include "framework/contracts/Conversion.h"

#include "framework/contracts/DbC.h"

#include <QStringList>

#include <algorithm>

namespace Quillmark::Conversion {

namespace {

template <class Number>
Number Read(const QByteArray& data, qsizetype offset, const char* kind) {
    if (offset < 0 || data.size() - offset < static_cast<qsizetype>(sizeof(Number)))
        throw ArgumentOutOfRangeException("offset", Format("not enough data to convert to {}", kind));
    return qFromBigEndian<Number>(data.constData() + offset);
}

bool IsHexDigit(QChar character) {
    return QStringView(u"0123456789abcdefABCDEF").contains(character);
}

} // namespace

QString ToHexString(const QByteArray& data, const QString& separator) {
    QStringList pairs;
    for (const char byte : data)
        pairs.append(Format("{:02X}", static_cast<quint8>(byte)));
    return pairs.join(separator);
}

QString ToHexString(quint8 byte) {
    return Format("{:02X}", byte);
}

bool CanConvertToByteArray(const QString& hexData) {
    const QString digits = QString(hexData).remove(u' ');
    return !hexData.isNull() && digits.size() % 2 == 0 && std::ranges::all_of(digits, IsHexDigit);
}

QByteArray ToByteArray(const QString& hexData) {
    const QString digits = QString(hexData).remove(u' ');
    if (digits.size() % 2 != 0)
        throw FormatException("HexAscii string must be of even length!");
    if (!std::ranges::all_of(digits, IsHexDigit))
        throw FormatException("HexAscii string must hold hexadecimal digits only!");
    return QByteArray::fromHex(digits.toLatin1());
}

QByteArray ToAsciiBytes(const QString& text) {
    QByteArray bytes;
    for (const QChar character : text)
        bytes.append(static_cast<char>(character.cell()));
    return bytes;
}

quint8 ToBcd(int value) {
    DbC::AssureArgumentInRange("value", value >= 0 && value <= 99);
    return static_cast<quint8>(value / 10 * 16 + value % 10);
}

quint32 ToUInt32(const QByteArray& data, qsizetype offset) {
    return Read<quint32>(data, offset, "(u)int");
}

qint32 ToInt32(const QByteArray& data, qsizetype offset) {
    return static_cast<qint32>(ToUInt32(data, offset));
}

quint16 ToUInt16(const QByteArray& data, qsizetype offset) {
    return Read<quint16>(data, offset, "(u)short");
}

qint16 ToInt16(const QByteArray& data, qsizetype offset) {
    return static_cast<qint16>(ToUInt16(data, offset));
}

quint8 ToUInt8(const QByteArray& data, qsizetype offset) {
    return Read<quint8>(data, offset, "(s)byte");
}

qint8 ToInt8(const QByteArray& data, qsizetype offset) {
    return static_cast<qint8>(ToUInt8(data, offset));
}

void ThrowNotConvertible(const std::type_info* actual, const std::type_info& target) {
    throw InvalidOperationException(Format("value of type {} cannot be converted to type {}",
                                           actual ? FullTypeName(*actual) : u"<null>"_s, FullTypeName(target)));
}

} // namespace Quillmark::Conversion
