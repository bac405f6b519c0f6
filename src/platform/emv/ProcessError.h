#pragma once

#include <QByteArrayView>

#include <cstdint>

namespace Korvid::SmartCardReaderLib {

/// The kinds of status word that a card answers with. Status words are never errors: callers decide.
enum class ErrorType : int32_t {
    ProcessCompletedNormal = 0,
    Success = 0,
    ProcessCompletedWarning = 1,
    ProcessAbortedExecution = 2,
    ProcessAbortedChecking = 3,
    StateNonVolatileMemoryUnchangedSelectedFileInvalidated = 4,
    StateNonVolatileMemoryChangedAuthenticationFailed = 5,
    StateNonVolatileMemoryChanged = 6,
    CommandNotAllowedAuthenticationMethodBlocked = 7,
    CommandNotAllowedReferenceDataInvalidated = 8,
    CommandNotAllowedConditionsNotSatisfied = 9,
    WrongParameterP1P2FunctionNotSupported = 10,
    WrongParameterP1P2FileNotFound = 11,
    WrongParameterP1P2RecordNotFound = 12,
    ReferenceDataNotFound = 13,
    WrongLength = 14,
    BytesStillAvailable = 15,
    InstructionCodeNotSupportedOrInvalid = 16,
    Unknown = 17,
};

/// The kind of a status word SW1 SW2, and the count that 61xx, 6Cxx and 63Cx carry.
class ProcessError {
public:
    /// Reads the first two bytes; fewer give Unknown.
    explicit ProcessError(QByteArrayView errorToProcess);

    SmartCardReaderLib::ErrorType ErrorType = SmartCardReaderLib::ErrorType::Unknown;
    uint8_t CorrectLegnthOrBytesAvailable = 0;
};

} // namespace Korvid::SmartCardReaderLib
