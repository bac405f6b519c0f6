#pragma once

#include "framework/tasks/Task.h"

#include <QByteArray>

#include <cstdint>

namespace Korvid::SmartCardReaderLib {

/// The transport of command APDUs to a card. Implementations say on which thread they may be called.
class CardTransceiver {
public:
    virtual ~CardTransceiver() = default;

    /// Sends one command APDU to the card addressed by `targetNumber` and yields its whole answer, data followed by
    /// SW1 SW2. A transport failure fails the task.
    virtual Task<QByteArray> TransceiveAsync(uint8_t targetNumber, QByteArray dataToSend) = 0;
    /// Never called by the card read.
    virtual Task<bool> ReselectTargetAsync(uint8_t targetNumber) = 0;
};

} // namespace Korvid::SmartCardReaderLib
