#pragma once

#include "platform/cardreader/ICardReaderInterface.h"
#include "platform/cardreader/IMultiCardReaderInterface.h"
#include "platform/emv/CardTransceiver.h"

#include <memory>

namespace Korvid {

/// The card library's transport over the device's card readers, or over one reader, where the target is not used. It
/// keeps nothing between commands, so reads of cards in several readers may interleave. Any thread.
class SmartCardTransiver : public SmartCardReaderLib::CardTransceiver {
public:
    explicit SmartCardTransiver(std::shared_ptr<IMultiCardReaderInterface> readers) : readers_(std::move(readers)) {}
    explicit SmartCardTransiver(std::shared_ptr<ICardReaderInterface> reader) : reader_(std::move(reader)) {}

    Task<QByteArray> TransceiveAsync(uint8_t targetNumber, QByteArray dataToSend) override {
        if (readers_)
            return readers_->TransmitAsync(targetNumber, std::move(dataToSend));
        return reader_->TransmitAsync(std::move(dataToSend));
    }
    /// Not offered: the card read never reselects.
    Task<bool> ReselectTargetAsync(uint8_t) override {
        return Task<bool>::FromException(std::make_exception_ptr(NotSupportedException(u"ReselectTargetAsync"_s)));
    }

private:
    std::shared_ptr<IMultiCardReaderInterface> readers_;
    std::shared_ptr<ICardReaderInterface> reader_;
};

} // namespace Korvid
