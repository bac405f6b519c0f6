#pragma once

#include "framework/tasks/Cancellation.h"

#include <QString>

#include <mutex>

namespace Korvid {

/// The stop of the transfer of one direction that was started last. Any thread: a stop may come while it runs.
///
/// A stop cancels the request until its answer's headers are in; an abort also ends the copy of its body.
class TransferCancellation {
public:
    struct Tokens {
        /// For sending the request.
        CancellationToken Send;
        /// For reading the body.
        CancellationToken Body;
    };

    /// Replaces the sources of the transfer before; `identifier` names them in the log.
    Tokens Renew(const QString& identifier);
    void Stop();
    void Abort();

private:
    std::mutex mutex_;
    std::optional<CancellationSource> stop_;
    std::optional<CancellationSource> abort_;
    CancellationRegistration stopLog_;
};

} // namespace Korvid
