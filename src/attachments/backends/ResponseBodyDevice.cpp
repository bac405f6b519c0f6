/*
 * Lets blocking reads draw on a body that comes in pieces, and passes byte counts on to another
 * thread. A read fetches the next piece only when the current one is used up, and an empty piece
 * marks the end. Reports that arrive before the posted call has run share that call.
 */
#include "attachments/backends/ResponseBodyDevice.h"

#include "framework/tasks/Executor.h"

#include <cstring>

namespace Korvid {

ResponseBodyDevice::ResponseBodyDevice(std::shared_ptr<HttpBody> body, CancellationToken token,
                                       std::function<void(qint64)> progress, std::optional<qint64> limit)
    : body_(std::move(body)), token_(std::move(token)), progress_(std::move(progress)), limit_(limit) {
    open(ReadOnly | Unbuffered);
}

qint64 ResponseBodyDevice::readData(char* data, qint64 maxSize) {
    if (offset_ == piece_.size() && !hasEnded_) {
        try {
            piece_ = body_->ReadAsync(token_).Wait();
        } catch (...) {
            failure_ = std::current_exception();
            piece_.clear();
            hasEnded_ = true;
            return -1;
        }
        offset_ = 0;
        hasEnded_ = piece_.isEmpty();
        // total_ holds the bytes already handed out, so a piece is judged before any of it is
        // copied: with a limit of 10 and 8 handed out, a piece of 3 fails whole, while a piece of
        // 2 passes.
        if (limit_ && total_ + piece_.size() > *limit_) {
            isOverLimit_ = true;
            failure_ = std::make_exception_ptr(IOException(u"The body is longer than it may be."_s));
            piece_.clear();
            hasEnded_ = true;
            return -1;
        }
    }
    const qint64 count = std::min(maxSize, qint64(piece_.size() - offset_));
    std::memcpy(data, piece_.constData() + offset_, size_t(count));
    offset_ += count;
    total_ += count;
    if (count > 0 && progress_)
        progress_(total_);
    return count;
}

ProgressRelay::ProgressRelay(std::function<void(qint64)> handler)
    : handler_(std::move(handler)), owner_(Executor::Current()) {}

void ProgressRelay::Report(qint64 transferred) {
    latest_ = transferred;
    if (!handler_ || isQueued_.exchange(true))
        return;
    owner_->Post([self = shared_from_this()] {
        // Cleared before latest_ is read: a report that comes in between queues another call, so
        // the last count is not lost.
        self->isQueued_ = false;
        self->handler_(self->latest_);
    });
}

} // namespace Korvid
