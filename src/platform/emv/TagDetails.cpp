#include "platform/emv/TagDetails.h"

#include "framework/errors/Exception.h"
#include "platform/emv/TagExtensions.h"

namespace Korvid::SmartCardReaderLib {
namespace {

QString HexPair(char byte) {
    return QString::asprintf("%02X", static_cast<uint8_t>(byte));
}

void RequireThreeBytes(const QByteArray& data) {
    if (data.size() < 3)
        throw ArgumentOutOfRangeException(u"Data"_s, u"A date or time needs three bytes."_s);
}

QString DecimalNumber(const QByteArray& data) {
    QString digits;
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (i == data.size() - 1 && i > 0)
            digits += u'.';
        digits += HexPair(data[i]);
    }
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits[zeros] == u'0')
        ++zeros;
    return digits.mid(zeros);
}

} // namespace

QString HyphenatedHex(const QByteArray& bytes) {
    QStringList pairs;
    for (char byte : bytes)
        pairs << HexPair(byte);
    return pairs.join(u'-');
}

TagDetails::TagDetails(const Tag& tag) : Tag(tag.TagNumber, tag.Data, tag.Parent, tag.Tags) {
    if (const TagDetails* entry = GetTagDetails(tag)) {
        TagTemplateParent = entry->TagTemplateParent;
        IsTemplate = entry->IsTemplate;
        Description = entry->Description;
        Decoder = entry->Decoder;
        Source = entry->Source;
    }
}

QString TagDetails::ToString() const {
    switch (Decoder) {
    case ConversionType::BcdToString: {
        QString digits = QString::fromLatin1(Data.toHex().toUpper());
        while (digits.endsWith(u'F'))
            digits.chop(1);
        return digits;
    }
    case ConversionType::RawString:
        return QString::fromUtf8(Data);
    case ConversionType::Date:
        RequireThreeBytes(Data);
        return u"20"_s + HexPair(Data[0]) + u'/' + HexPair(Data[1]) + u'/' + HexPair(Data[2]);
    case ConversionType::DecimalNumber:
        return DecimalNumber(Data);
    case ConversionType::Time:
        RequireThreeBytes(Data);
        return HexPair(Data[0]) + u':' + HexPair(Data[1]) + u':' + HexPair(Data[2]);
    case ConversionType::ByteArray:
        break;
    }
    return HyphenatedHex(Data);
}

} // namespace Korvid::SmartCardReaderLib
