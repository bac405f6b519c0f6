#pragma once

#include "platform/emv/CardTransceiver.h"
#include "support/smartcard/CardImage.h"

#include <vector>

namespace Korvid::Testing {

/// Answers commands from a card image in the same process, and keeps the trace of what it was sent.
class ImageTransceiver : public SmartCardReaderLib::CardTransceiver {
public:
    explicit ImageTransceiver(CardImage image) : image_(std::move(image)) {}

    Task<QByteArray> TransceiveAsync(uint8_t targetNumber, QByteArray dataToSend) override {
        Targets.push_back(targetNumber);
        Sent.push_back(dataToSend);
        return TaskFromResult(image_.Answer(dataToSend));
    }
    Task<bool> ReselectTargetAsync(uint8_t) override { return TaskFromResult(false); }

    std::vector<uint8_t> Targets;
    std::vector<QByteArray> Sent;

private:
    CardImage image_;
};

} // namespace Korvid::Testing
