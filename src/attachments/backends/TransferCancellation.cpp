/*
 * Gives each transfer one token for sending and one for the body, and cancels them for all listed
 * transfers together. Begin lists the sources, Stop and Abort work on a copy of the list, and the
 * end of a Transfer takes its entry out.
 */
#include "attachments/backends/TransferCancellation.h"

#include "foundation/async/CancellationExtensions.h"

#include <algorithm>

namespace Korvid {

struct TransferCancellation::Sources {
    CancellationSource Abort;
    // Linked one way: cancelling Abort also cancels Stop, while Stop leaves the reading of the
    // body alone. Abort has to be declared first, as this initializer uses it.
    CancellationSource Stop = CancellationSource::Linked({Abort.Token()});
    CancellationRegistration StopLog;
};

TransferCancellation::Transfer::Transfer(std::shared_ptr<Running> running, std::shared_ptr<Sources> sources)
    : Send(sources->Stop.Token()),
      Body(sources->Abort.Token()),
      running_(std::move(running)),
      sources_(std::move(sources)) {}

TransferCancellation::Transfer::~Transfer() {
    const std::scoped_lock lock(running_->Mutex);
    std::erase(running_->Transfers, sources_);
}

TransferCancellation::Transfer TransferCancellation::Begin(const QString& identifier) {
    auto sources = std::make_shared<Sources>();
    sources->StopLog = RegisterWithIdentifier(sources->Stop.Token(), identifier);
    {
        const std::scoped_lock lock(running_->Mutex);
        running_->Transfers.push_back(sources);
    }
    return Transfer(running_, std::move(sources));
}

// The copy shares ownership, so sources whose transfer ends during the loop of Stop or Abort stay
// alive until it is done.
std::vector<std::shared_ptr<TransferCancellation::Sources>> TransferCancellation::Snapshot() const {
    const std::scoped_lock lock(running_->Mutex);
    return running_->Transfers;
}

// Cancelled outside the lock: a callback of a token may end its transfer at once, which then leaves the list.
void TransferCancellation::Stop() {
    for (const std::shared_ptr<Sources>& transfer : Snapshot())
        transfer->Stop.Cancel();
}

void TransferCancellation::Abort() {
    for (const std::shared_ptr<Sources>& transfer : Snapshot())
        transfer->Abort.Cancel();
}

} // namespace Korvid
