/*
 * Links a time-out to the caller's token and afterwards tells from the two which one ended the
 * work.
 */
#include "platform/http/HttpDeadline.h"

#include "platform/http/HttpExceptions.h"

namespace Korvid {

HttpDeadline::HttpDeadline(std::chrono::milliseconds timeout, const CancellationToken& callerToken)
    : timeout_(timeout),
      end_(SteadyNow() + timeout),
      callerToken_(callerToken),
      source_(CancellationSource::Linked({callerToken})) {
    source_.CancelAfter(timeout);
}

// Call it only inside a catch block, as the bare throw needs a current exception. If both have
// ended, the caller's cancellation wins.
void HttpDeadline::Rethrow() const {
    if (source_.IsCancellationRequested() && !callerToken_.IsCancellationRequested())
        ThrowTimeout(timeout_);
    throw;
}

void HttpDeadline::ThrowTimeout(std::chrono::milliseconds timeout) {
    throw HttpTimeoutException(Format("The server did not answer within {} ms.", timeout.count()));
}

} // namespace Korvid
