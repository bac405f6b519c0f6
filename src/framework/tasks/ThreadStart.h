#pragma once

namespace Quillmark {

/// What every thread that the client starts runs first, before any work of its own: a lower layer cannot know what a
/// higher one prepares per thread (an alternate signal stack, say), so the higher one sets the preparation here once,
/// before the first such thread starts. Any thread.
class ThreadStart {
public:
    using Preparation = void (*)();

    /// Replaces the preparation for the threads that have not run it yet.
    static void SetPreparation(Preparation preparation);

    /// Runs the preparation on this thread unless it has already run here; cheap after the first call, so that a
    /// pooled thread may call it before each job.
    static void PrepareThisThread();
};

} // namespace Quillmark
