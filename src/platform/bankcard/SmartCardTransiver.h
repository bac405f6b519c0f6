#pragma once

#include "platform/cardreader/IMultiCardReaderInterface.h"
#include "platform/emv/CardTransceiver.h"

#include <memory>

namespace Korvid {

/// The card library's transport over the device's card readers; it keeps nothing between commands, so reads of cards
/// in several readers may interleave. Any thread.
class SmartCardTransiver : public SmartCardReaderLib::CardTransceiver {
public:
    explicit SmartCardTransiver(std::shared_ptr<IMultiCardReaderInterface> readers) : readers_(std::move(readers)) {}

    Task<QByteArray> Transceive(uint8_t targetNumber, QByteArray dataToSend) override {
        return readers_->TransmitAsync(targetNumber, std::move(dataToSend));
    }
    /// Not offered: the card read never reselects.
    Task<bool> ReselectTarget(uint8_t) override {
        return Task<bool>::FromException(std::make_exception_ptr(NotSupportedException(u"ReselectTarget"_s)));
    }

private:
    std::shared_ptr<IMultiCardReaderInterface> readers_;
};

} // namespace Korvid
