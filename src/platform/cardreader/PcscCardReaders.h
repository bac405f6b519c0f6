#pragma once

#include "framework/tasks/BackgroundTaskQueue.h"
#include "platform/cardreader/IMultiCardReaderInterface.h"

#include <map>
#include <mutex>
#include <thread>

namespace Korvid {

/// The smart-card readers of the PC/SC service. Listing, connecting, transmitting and disconnecting run on the thread
/// "smartcard", which owns its PC/SC context and every connection; one watcher thread with a context of its own waits
/// for cards to come and go and hands each change to it. The events are raised on "smartcard".
class PcscCardReaders : public IMultiCardReaderInterface {
public:
    PcscCardReaders();
    ~PcscCardReaders() override;

    std::vector<CardReaderInfo> ReadersInfo() const override;
    Task<> Init() override;
    Task<> StartAllCardReaderAsync() override;
    Task<> StopAllCardReaderAsync() override;
    Task<QByteArray> TransmitAsync(uint8_t targetId, QByteArray inputData) override;

protected:
    /// Lists only the reader with this id, as target 0.
    explicit PcscCardReaders(QString onlyReader);

    /// Checks on "smartcard" that the reader can be used; throws when it cannot.
    virtual void OpenReader(const CardReaderInfo& reader);

private:
    struct Connection {
        intptr_t Handle = 0;
        unsigned long Protocol = 0;
    };
    class Watcher;

    /// On "smartcard".
    void Stop();
    void OnCardChanged(uint8_t targetId, bool present);
    void Disconnect(uint8_t targetId);
    intptr_t Context();

    /// Empty for every reader.
    const QString onlyReader_;
    mutable std::mutex readersMutex_;
    std::vector<CardReaderInfo> readers_;

    // Owned by "smartcard".
    intptr_t context_ = 0;
    std::vector<CardReaderInfo> opened_;
    std::map<uint8_t, Connection> connections_;
    std::unique_ptr<Watcher> watcher_;

    BackgroundTaskQueue queue_{u"smartcard"_s};
};

} // namespace Korvid
