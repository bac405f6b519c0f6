#pragma once

#include "framework/tasks/Cancellation.h"

#include <QString>

#include <mutex>
#include <vector>

namespace Korvid {

/// The stop of every transfer of one direction that is under way. Any thread: a stop may come while they run.
///
/// A stop cancels each request until its answer's headers are in; an abort also ends the copy of its body. Transfers
/// overlap (a new worker may fetch a thumbnail while the body of the old one's file still comes), so a stop reaches
/// each of them, not only the one that began last.
class TransferCancellation {
    struct Sources;
    struct Running {
        std::mutex Mutex;
        std::vector<std::shared_ptr<Sources>> Transfers;
    };

public:
    /// The stop of one transfer, which it may be asked for while the value lives; the transfer holds it until it ends.
    class [[nodiscard]] Transfer {
    public:
        Transfer(const Transfer&) = delete;
        Transfer& operator=(const Transfer&) = delete;
        ~Transfer();

        /// For sending the request.
        const CancellationToken Send;
        /// For reading the body.
        const CancellationToken Body;

    private:
        friend class TransferCancellation;
        Transfer(std::shared_ptr<Running> running, std::shared_ptr<Sources> sources);

        const std::shared_ptr<Running> running_;
        const std::shared_ptr<Sources> sources_;
    };

    /// `identifier` names the transfer's stop in the log.
    Transfer Begin(const QString& identifier);
    void Stop();
    void Abort();

private:
    std::vector<std::shared_ptr<Sources>> Snapshot() const;

    const std::shared_ptr<Running> running_ = std::make_shared<Running>();
};

} // namespace Korvid
