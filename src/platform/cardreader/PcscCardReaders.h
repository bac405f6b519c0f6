#pragma once

#include "framework/tasks/BackgroundTaskQueue.h"
#include "platform/cardreader/IMultiCardReaderInterface.h"

#include <functional>

namespace Korvid {

/// The smart-card readers of the PC/SC service. Listing, connecting, transmitting and disconnecting run on the thread
/// "smartcard", which owns its PC/SC context and every connection; one watcher thread with a context of its own waits
/// for cards to come and go and hands each change to it. The events are raised on "smartcard".
///
/// The work on "smartcard" holds only the shared state below, never this object: a service that stops answering may
/// keep a call there for as long as it likes, and the destructor waits for it only `ClosingPatience`.
class PcscCardReaders : public IMultiCardReaderInterface {
public:
    /// Throws when the reader cannot be used; runs on "smartcard" with the thread's PC/SC context.
    using ReaderCheck = std::function<void(intptr_t context, const CardReaderInfo& reader)>;

    /// How long the destructor waits for the work on "smartcard" to end; then it leaves the thread behind.
    static constexpr std::chrono::milliseconds ClosingPatience = std::chrono::seconds(2);

    PcscCardReaders();
    ~PcscCardReaders() override;

    std::vector<CardReaderInfo> ReadersInfo() const override;
    Task<> InitAsync() override;
    Task<> StartAllCardReaderAsync() override;
    Task<> StopAllCardReaderAsync() override;
    Task<QByteArray> TransmitAsync(uint8_t targetId, QByteArray inputData) override;

    /// Whether the service knows the reader and it can be watched.
    static void CheckReader(intptr_t context, const CardReaderInfo& reader);

protected:
    /// Lists only the reader with this id (all when empty), as target 0, and opens each with `check`.
    explicit PcscCardReaders(QString onlyReader, ReaderCheck check = CheckReader);

private:
    class Watcher;
    struct State;

    const std::shared_ptr<State> state_;
    std::shared_ptr<BackgroundTaskQueue> queue_;
};

} // namespace Korvid
