/*
 * Labels laps alternately as processing and writing, and drops those past the fourteenth; the
 * destructor adds the missing ones.
 */
#include "sync/download/BatchLaps.h"

#include "framework/support/Format.h"
#include "framework/support/Prelude.h"

namespace Korvid {
namespace {

constexpr int NumberedBlocks = 6;
constexpr int LapCount = 2 * (NumberedBlocks + 1);

} // namespace

BatchLaps::BatchLaps(std::unique_ptr<ITelemetryAnalyticsWatch> watch) : watch_(std::move(watch)) {
    watch_->Start();
}

BatchLaps::~BatchLaps() {
    while (recordedLaps_ < LapCount)
        Lap();
}

void BatchLaps::Lap() {
    thread_.Check();
    if (recordedLaps_ == LapCount)
        return;
    // Laps 0 and 1 belong to block 0; lap 5 gives "Write Block 2", lap 12 "Process Block Rest".
    const int blockNumber = recordedLaps_ / 2;
    watch_->Lap(Format("{} Block {}", recordedLaps_ % 2 == 0 ? "Process" : "Write",
                       blockNumber < NumberedBlocks ? QString::number(blockNumber) : u"Rest"_s));
    ++recordedLaps_;
}

} // namespace Korvid
