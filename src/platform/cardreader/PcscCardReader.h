#pragma once

#include "framework/events/Subscription.h"
#include "platform/cardreader/ICardReaderInterface.h"

#include <memory>

namespace Korvid {

class PcscCardReaders;

/// One reader of the PC/SC service: the same watching, connecting and transmitting as PcscCardReaders, over the one
/// reader chosen. Any thread, one call at a time; the events come on the thread "smartcard".
class PcscCardReader final : public ICardReaderInterface {
public:
    PcscCardReader();
    ~PcscCardReader() override;

    Task<std::vector<QString>> GetCardReadersAsync() override;
    Task<> StartCardReaderAsync(QString deviceId) override;
    Task<> StopCardReaderAsync() override;
    Task<QByteArray> TransmitAsync(QByteArray inputData) override;

private:
    class OneReader;

    /// Null while no reader is watched.
    std::shared_ptr<PcscCardReaders> reader_;
    std::vector<Subscription> subscriptions_;
};

} // namespace Korvid
