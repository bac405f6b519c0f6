/*
 * Runs one process-wide function at most once on each thread that asks.
 */
#include "framework/tasks/ThreadStart.h"

#include <atomic>

namespace Quillmark {
namespace {

std::atomic<ThreadStart::Preparation> preparation{nullptr};
thread_local bool prepared = false;

} // namespace

void ThreadStart::SetPreparation(Preparation replacement) {
    preparation = replacement;
}

void ThreadStart::PrepareThisThread() {
    if (prepared)
        return;
    // Marked even when no preparation is set, so one set later does not run on this thread.
    prepared = true;
    if (const Preparation run = preparation.load())
        run();
}

} // namespace Quillmark
