#pragma once

#include <cstdint>

namespace Korvid::SmartCardReaderLib::TagNumberType {

constexpr uint32_t FileControlInformation_FCI_Template = 0x6F;
constexpr uint32_t DedicatedFile_DF_Name = 0x84;
constexpr uint32_t FileControlInformation_FCI_ProprietaryTemplate = 0xA5;
constexpr uint32_t PDOL_ProcessingOptionsDataObjectList = 0x9F38;
constexpr uint8_t TemplateCommand = 0x83;
constexpr uint32_t TerminalCapabilities = 0x9F33;
constexpr uint32_t TerminalType = 0x9F35;
constexpr uint32_t AdditionalTerminalCapabilities = 0x9F40;
constexpr uint32_t TerminalTransactionQualifiers_TTQ = 0x9F66;
constexpr uint32_t AmountAuthorized_Numeric = 0x9F02;
constexpr uint32_t TerminalCountryCode = 0x9F1A;
constexpr uint32_t TransactionDate = 0x9A;
constexpr uint32_t UnpredictableNumber = 0x9F37;
constexpr uint32_t TransactionCurrencyCode = 0x5F2A;
constexpr uint32_t ApplicationTemplate = 0x61;
constexpr uint32_t ApplicationDedicatedFile_ADF_Name = 0x4F;
constexpr uint32_t ApplicationLabel = 0x50;
constexpr uint32_t ApplicationPriorityIndicator = 0x87;
constexpr uint32_t ApplicationExpirationDate = 0x5F24;
constexpr uint32_t ApplicationPrimaryAccountNumber_PAN = 0x5A;
constexpr uint32_t IssuerCountryCode = 0x5F28;

// Further numbers that the card read looks for.
constexpr uint32_t ShortFileIdentifier_SFI = 0x88;
constexpr uint32_t ResponseMessageTemplateFormat2 = 0x77;
constexpr uint32_t ApplicationFileLocator_AFL = 0x94;
constexpr uint32_t LogEntry = 0x9F4D;

} // namespace Korvid::SmartCardReaderLib::TagNumberType
