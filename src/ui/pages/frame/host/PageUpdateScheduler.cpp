/*
 * Moves the update state along: RunIfNeeded opens the loop of runs, and TakeRun, asked before each
 * run, continues or closes it.
 */
#include "ui/pages/frame/host/PageUpdateScheduler.h"

namespace Korvid {

PageUpdateScheduler::Next PageUpdateScheduler::RunIfNeeded(bool isHeldBack) {
    thread_.Check();
    if (!isRequested_)
        return Next::RefreshElements;
    if (isRunning_ || !CanRun(isHeldBack))
        return Next::Nothing;
    // The request stays set here; TakeRun clears it.
    isRunning_ = true;
    return Next::StartRuns;
}

bool PageUpdateScheduler::TakeRun(bool isHeldBack) {
    thread_.Check();
    isRunning_ = CanRun(isHeldBack);
    if (isRunning_)
        isRequested_ = false;
    return isRunning_;
}

} // namespace Korvid
