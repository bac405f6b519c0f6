#include "platform/emv/ProcessError.h"

namespace Korvid::SmartCardReaderLib {
namespace {

using enum SmartCardReaderLib::ErrorType;

SmartCardReaderLib::ErrorType CheckingKind(uint8_t sw1, uint8_t sw2) {
    switch ((sw1 << 8) | sw2) {
    case 0x6983:
        return CommandNotAllowedAuthenticationMethodBlocked;
    case 0x6984:
        return CommandNotAllowedReferenceDataInvalidated;
    case 0x6985:
        return CommandNotAllowedConditionsNotSatisfied;
    case 0x6A88:
        return ReferenceDataNotFound;
    case 0x6A81:
        return WrongParameterP1P2FunctionNotSupported;
    case 0x6A82:
        return WrongParameterP1P2FileNotFound;
    case 0x6A83:
        return WrongParameterP1P2RecordNotFound;
    default:
        break;
    }
    if (sw1 == 0x6C)
        return WrongLength;
    if (sw1 == 0x6D)
        return InstructionCodeNotSupportedOrInvalid;
    return ProcessAbortedChecking;
}

} // namespace

ProcessError::ProcessError(QByteArrayView errorToProcess) {
    if (errorToProcess.size() < 2)
        return;
    const auto sw1 = static_cast<uint8_t>(errorToProcess[0]);
    const auto sw2 = static_cast<uint8_t>(errorToProcess[1]);
    if (sw1 == 0x90 && sw2 == 0x00) {
        ErrorType = ProcessCompletedNormal;
    } else if (sw1 == 0x62) {
        ErrorType = sw2 == 0x83 ? StateNonVolatileMemoryUnchangedSelectedFileInvalidated : ProcessCompletedWarning;
    } else if (sw1 == 0x63) {
        if (sw2 == 0x00) {
            ErrorType = StateNonVolatileMemoryChangedAuthenticationFailed;
        } else if ((sw2 & 0xC0) == 0xC0) {
            ErrorType = StateNonVolatileMemoryChanged;
            CorrectLegnthOrBytesAvailable = sw2 & 0x0F;
        } else if ((sw2 & 0x0F) != 0) {
            ErrorType = StateNonVolatileMemoryChangedAuthenticationFailed;
            CorrectLegnthOrBytesAvailable = sw2 & 0x0F;
        } else {
            ErrorType = ProcessCompletedWarning;
        }
    } else if (sw1 == 0x64 || sw1 == 0x65) {
        ErrorType = ProcessAbortedExecution;
    } else if (sw1 >= 0x66 && sw1 <= 0x6F) {
        ErrorType = CheckingKind(sw1, sw2);
        if (ErrorType == WrongLength)
            CorrectLegnthOrBytesAvailable = sw2;
    } else if (sw1 == 0x61) {
        ErrorType = BytesStillAvailable;
        CorrectLegnthOrBytesAvailable = sw2;
    }
}

} // namespace Korvid::SmartCardReaderLib
