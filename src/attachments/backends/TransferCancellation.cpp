#include "attachments/backends/TransferCancellation.h"

#include "foundation/async/CancellationExtensions.h"

namespace Korvid {

TransferCancellation::Tokens TransferCancellation::Renew(const QString& identifier) {
    const std::scoped_lock lock(mutex_);
    abort_.emplace();
    stop_ = CancellationSource::Linked({abort_->Token()});
    stopLog_ = RegisterWithIdentifier(stop_->Token(), identifier);
    return {stop_->Token(), abort_->Token()};
}

void TransferCancellation::Stop() {
    const std::scoped_lock lock(mutex_);
    if (stop_)
        stop_->Cancel();
}

void TransferCancellation::Abort() {
    const std::scoped_lock lock(mutex_);
    if (abort_)
        abort_->Cancel();
}

} // namespace Korvid
