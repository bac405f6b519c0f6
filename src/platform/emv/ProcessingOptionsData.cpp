#include "platform/emv/ProcessingOptionsData.h"

#include "framework/errors/Exception.h"
#include "platform/emv/PdolTags.h"
#include "platform/emv/TagExtensions.h"
#include "platform/emv/TagNumberType.h"

#include <QRandomGenerator>

namespace Korvid::SmartCardReaderLib {
namespace {

QByteArray Bytes(std::initializer_list<uint8_t> bytes) {
    QByteArray result;
    for (uint8_t byte : bytes)
        result.append(static_cast<char>(byte));
    return result;
}

QByteArray AdditionalTerminalCapabilities() {
    using namespace PdolTags::AdditionalTerminalCapabilities::BitValues;
    return Bytes({Byte1_TransactionTypeCapability::All, Byte2_TransactionTypeCapability::CashDeposit,
                  Byte3_TerminalDataInputCapability::All_No_RFU, Byte4_TerminalDataOutputCapability::All_No_RFU,
                  Byte5_TerminalDataOutputCapability::All});
}

QByteArray TerminalCapabilities() {
    using namespace PdolTags::TerminalCapabilities::BitValues;
    return Bytes({Byte1_CardDataInputCapability::All_No_RFU, Byte2_CVMCapability::All_No_RFU,
                  Byte3_SecurityCapability::All_No_RFU});
}

QByteArray TerminalTransactionQualifiers() {
    using namespace PdolTags::TerminalTransactionQualifiers_TTQ::BitValues;
    return Bytes({Byte1::MagStripeModeSupported | Byte1::EMVModeSupported | Byte1::EMVContactChipSupported |
                      Byte1::OnlinePinSupported | Byte1::SignatureSupported,
                  Byte2::ContactChipOfflinePinSupported,
                  Byte3::IssuerUpdateProcessingSupported | Byte3::ConsumerDeviceCVMSupported, Byte4::No_RFU});
}

/// Writes the whole value at `position`, whatever length the card asked for; the buffer's size bounds it.
void WriteDirect(QByteArray& buffer, qsizetype position, const QByteArray& value) {
    if (position + value.size() > buffer.size())
        throw ArgumentOutOfRangeException(u"pdolResponse"_s, u"The requested data does not fit the answer."_s);
    buffer.replace(position, value.size(), value);
}

} // namespace

QByteArray ProcessingOptionsData::RandomBytes(int count) {
    QByteArray bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return bytes;
}

ProcessingOptionsData::ProcessingOptionsData(std::function<QDate()> today, std::function<QByteArray(int)> randomBytes)
    : today_(today), randomBytes_(std::move(randomBytes)) {}

QByteArray ProcessingOptionsData::Build(const Tag* pdol) const {
    const uint8_t size = pdol ? GetSizeOf_PDOL_ProcessingOptionsDataObjectList_Tag_Response(*pdol) : 0;
    QByteArray buffer(size + 12, '\0');
    Set_PDOL_ProcessingOptionsDataObjectList_ResponseHeader(buffer, size);
    qsizetype position = 2;
    for (const TagPtr& entry : pdol ? pdol->Tags : TagVector{}) {
        const uint8_t requested = GetSizeOf_PDOL_ProcessingOptionsDataObjectList_SubTag_Response(*entry);
        switch (entry->TagNumber) {
        case TagNumberType::TerminalType:
            AddPdolResponse(buffer, position, *entry,
                            Bytes({PdolTags::TerminalType::Values::Merchant_AttendedOfflineOnly}));
            break;
        case TagNumberType::AdditionalTerminalCapabilities:
            AddPdolResponse(buffer, position, *entry, AdditionalTerminalCapabilities());
            break;
        case TagNumberType::TerminalCapabilities:
            AddPdolResponse(buffer, position, *entry, TerminalCapabilities());
            break;
        case TagNumberType::TerminalTransactionQualifiers_TTQ:
            AddPdolResponse(buffer, position, *entry, TerminalTransactionQualifiers());
            break;
        case TagNumberType::AmountAuthorized_Numeric:
            WriteDirect(buffer, position, Bytes({0, 0, 0, 0, 0, 1}));
            break;
        case TagNumberType::TerminalCountryCode:
            WriteDirect(buffer, position, Bytes({0x02, 0x50}));
            break;
        case TagNumberType::TransactionDate: {
            // The date of the answer itself: a card read that runs over midnight sends the new day.
            const QDate today = today_();
            WriteDirect(buffer, position,
                        Bytes({NumberHelper::Dec2Bcd(today.year() % 100), NumberHelper::Dec2Bcd(today.month()),
                               NumberHelper::Dec2Bcd(today.day())}));
            break;
        }
        case TagNumberType::UnpredictableNumber:
            WriteDirect(buffer, position, randomBytes_(requested).left(requested));
            break;
        case TagNumberType::TransactionCurrencyCode:
            WriteDirect(buffer, position, Bytes({0x09, 0x78}));
            break;
        default:
            break;
        }
        position += requested;
    }
    if (position > buffer.size())
        throw ArgumentOutOfRangeException(u"pdolResponse"_s, u"The requested data does not fit the answer."_s);
    return buffer.left(position);
}

void AddPdolResponse(QByteArray& pdolResponse, qsizetype position, const Tag& dolTag, const QByteArray& data) {
    const uint8_t requested = GetSizeOf_PDOL_ProcessingOptionsDataObjectList_SubTag_Response(dolTag);
    if (data.size() < requested)
        throw Exception(u"Not enough data"_s);
    WriteDirect(pdolResponse, position, data.left(requested));
}

namespace NumberHelper {

uint8_t Dec2Bcd(int32_t dec) {
    if (dec < 0 || dec > 99)
        throw ArgumentOutOfRangeException(u"dec"_s, u"Value must be between 0-99."_s);
    return static_cast<uint8_t>((dec / 10) * 16 + dec % 10);
}

int32_t Bcd2Dec(uint8_t bcd) {
    return (bcd >> 4) * 10 + (bcd & 0x0F);
}

int32_t Bcd2Dec(const QByteArray& bcds) {
    uint32_t result = 0;
    for (char byte : bcds)
        result = result * 100 + static_cast<uint32_t>(Bcd2Dec(static_cast<uint8_t>(byte)));
    return static_cast<int32_t>(result);
}

} // namespace NumberHelper

} // namespace Korvid::SmartCardReaderLib
