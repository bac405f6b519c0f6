/*
 * Keeps a process-wide flag and a cancellation source that tell running work that the run is
 * ending. Begin sets the flag before it cancels, so work woken by the token already sees HasBegun
 * as true. End clears the flag and renews the source for a later run.
 */
#include "framework/tasks/ApplicationClosing.h"

#include "framework/errors/Exception.h"

#include <atomic>
#include <mutex>

namespace Quillmark {
namespace {

std::atomic<bool> hasBegun{false};

std::mutex closingMutex;
CancellationSource& Closing() {
    static CancellationSource closing;
    return closing;
}

} // namespace

void ApplicationClosing::Begin() {
    hasBegun = true;
    // A copy that shares the cancellation, so Cancel can run without the lock; a callback may then
    // call Token() without deadlock.
    CancellationSource closing;
    {
        const std::scoped_lock lock(closingMutex);
        closing = Closing();
    }
    closing.Cancel();
}

void ApplicationClosing::End() {
    hasBegun = false;
    const std::scoped_lock lock(closingMutex);
    if (Closing().IsCancellationRequested())
        Closing() = CancellationSource();
}

CancellationToken ApplicationClosing::Token() {
    const std::scoped_lock lock(closingMutex);
    return Closing().Token();
}

bool ApplicationClosing::HasBegun() {
    return hasBegun;
}

void ApplicationClosing::ThrowIfClosing(const std::exception_ptr& cause) {
    if (hasBegun)
        throw OperationCanceledException(u"The application closed."_s, cause);
}

void ApplicationClosing::ThrowMissing(const QString& message) {
    if (hasBegun)
        throw ObjectDisposedException(message);
    throw InvalidOperationException(message);
}

bool ApplicationClosing::IsEndedByClose(const std::exception_ptr& error) {
    if (!hasBegun)
        return false;
    // Follows the inner exceptions; one that is not our Exception ends the walk.
    for (std::exception_ptr current = error; current;) {
        if (IsCancellation(current) || ExceptionAs<ObjectDisposedException>(current))
            return true;
        const auto* ours = ExceptionAs<Exception>(current);
        current = ours ? ours->InnerException() : nullptr;
    }
    return false;
}

} // namespace Quillmark
