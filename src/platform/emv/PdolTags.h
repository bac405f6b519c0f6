#pragma once

#include <cstdint>

/// The bit values of the terminal data that the reader announces to a card.
namespace Korvid::SmartCardReaderLib::PdolTags {

namespace TerminalType::Values {
constexpr uint8_t FinancialInstitutionControlled_AttendedOnlinOnly = 0x11;
constexpr uint8_t FinancialInstitutionControlled_AttendedOnlineWithOfflineCapability = 0x12;
constexpr uint8_t FinancialInstitutionControlled_AttendedOfflineOnly = 0x13;
constexpr uint8_t FinancialInstitutionControlled_UnattendedOnlineOnly = 0x14;
constexpr uint8_t FinancialInstitutionControlled_UnattendeOnlineWithOfflineCapability = 0x15;
constexpr uint8_t FinancialInstitutionControlled_UnattendedOfflineOnly = 0x16;
constexpr uint8_t Merchant_AttendedOnlinOnly = 0x21;
constexpr uint8_t Merchant_AttendedOnlineWithOfflineCapability = 0x22;
constexpr uint8_t Merchant_AttendedOfflineOnly = 0x23;
constexpr uint8_t Merchant_UnattendedOnlineOnly = 0x24;
constexpr uint8_t Merchant_UnattendeOnlineWithOfflineCapability = 0x25;
constexpr uint8_t Merchant_UnattendedOfflineOnly = 0x26;
constexpr uint8_t Cardholder_UnattendedOnlineOnly = 0x34;
constexpr uint8_t Cardholder_UnattendeOnlineWithOfflineCapability = 0x35;
constexpr uint8_t Cardholder_UnattendedOfflineOnly = 0x36;
} // namespace TerminalType::Values

namespace TerminalCapabilities::BitValues {
namespace Byte1_CardDataInputCapability {
constexpr uint8_t ManualKeyEntry = 0x80, MagneticStripe = 0x40, IcWithContacts = 0x20, RFU = 0x1F, All_No_RFU = 0xE0,
                  All = 0xFF;
}
namespace Byte2_CVMCapability {
constexpr uint8_t PlaintextPINForICCVerification = 0x80, EncipheredPINForOnlineVerification = 0x40, Signature = 0x20,
                  EncipheredPINForOfflineVerification = 0x10, NoCVMRequired = 0x08, RFU = 0x07, All_No_RFU = 0xF8,
                  All = 0xFF;
}
namespace Byte3_SecurityCapability {
constexpr uint8_t SDA = 0x80, DDA = 0x40, CardCapture = 0x20, RFU5 = 0x10, CDA = 0x08, RFU321 = 0x07, All_No_RFU = 0xE8,
                  All = 0xFF;
}
} // namespace TerminalCapabilities::BitValues

namespace AdditionalTerminalCapabilities::BitValues {
namespace Byte1_TransactionTypeCapability {
constexpr uint8_t Cash = 0x80, Goods = 0x40, Services = 0x20, Cashback = 0x10, Inquiry = 0x08, Transfer = 0x04,
                  Payment = 0x02, Administrative = 0x01, All = 0xFF;
}
namespace Byte2_TransactionTypeCapability {
constexpr uint8_t CashDeposit = 0x80, RFU = 0x7F, All = 0xFF;
}
namespace Byte3_TerminalDataInputCapability {
constexpr uint8_t NumericKeys = 0x80, AlphabeticAndSpecialCharacterKeys = 0x40, CommandKeys = 0x20, FunctionKeys = 0x10,
                  RFU = 0x0F, All_No_RFU = 0xF0, All = 0xFF;
}
namespace Byte4_TerminalDataOutputCapability {
using namespace Byte3_TerminalDataInputCapability;
}
namespace Byte5_TerminalDataOutputCapability {
constexpr uint8_t CodeTable8 = 0x80, CodeTable7 = 0x40, CodeTable6 = 0x20, CodeTable5 = 0x10, CodeTable4 = 0x08,
                  CodeTable3 = 0x04, CodeTable2 = 0x02, CodeTable1 = 0x01, All = 0xFF;
}
} // namespace AdditionalTerminalCapabilities::BitValues

namespace TerminalTransactionQualifiers_TTQ::BitValues {
namespace Byte1 {
constexpr uint8_t MagStripeModeSupported = 0x80, RFU = 0x40, EMVModeSupported = 0x20, EMVContactChipSupported = 0x10,
                  OfflineOnlyReader = 0x08, OnlinePinSupported = 0x04, SignatureSupported = 0x02,
                  OfflineDataAuthenticationForOnlineAuthorizationsSupported = 0x01, All_No_RFU = 0xBF, All = 0xFF;
}
namespace Byte2 {
constexpr uint8_t ___NoDocumentaion_b8 = 0x80, CVMRequired = 0x40, ContactChipOfflinePinSupported = 0x20, RFU = 0x1F,
                  All_No_RFU = 0xE0, All = 0xFF;
}
namespace Byte3 {
constexpr uint8_t IssuerUpdateProcessingSupported = 0x80, ConsumerDeviceCVMSupported = 0x40, RFU = 0x3F,
                  All_No_RFU = 0xC0, All = 0xFF;
}
namespace Byte4 {
constexpr uint8_t RFU = 0xFF, No_RFU = 0x00;
}
} // namespace TerminalTransactionQualifiers_TTQ::BitValues

} // namespace Korvid::SmartCardReaderLib::PdolTags
