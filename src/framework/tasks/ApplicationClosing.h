#pragma once

#include "framework/tasks/Cancellation.h"

#include <QString>

#include <exception>

namespace Quillmark {

/// Whether the run is ending. From the window's close or SIGTERM on, work still running may find what it needs gone;
/// such a failure came with the end, and is no fault to show, to log as an error or to repair: the next start takes up
/// what the close cut short, as after a kill. Any thread.
class ApplicationClosing {
public:
    /// The event loop has ended. Cancels `Token()`. UI thread.
    static void Begin();
    /// A later run in the same process starts afresh. It holds until then: work still runs after the components have
    /// gone, while the process lets the work in flight end. UI thread.
    static void End();
    static bool HasBegun();
    /// Cancelled when the run begins to end: what waits on it to keep the user's work, such as a commit that waits
    /// for a burst of clicks to stop, does it at once while every thread is still there.
    static CancellationToken Token();
    /// While the run ends, throws `OperationCanceledException` with `cause` inside it, on which callers end quietly.
    static void ThrowIfClosing(const std::exception_ptr& cause);
    /// For a part that should be there and is not, such as the window's shell or a service of the locator: while the
    /// run ends it has gone with the close (`ObjectDisposedException`), else this is a fault of the caller's
    /// (`InvalidOperationException`).
    [[noreturn]] static void ThrowMissing(const QString& message);
    /// Whether the run is ending and `error`, or one inside it, says that the work was cancelled or that what it used
    /// has gone.
    static bool IsEndedByClose(const std::exception_ptr& error);
};

} // namespace Quillmark
