/*
 * Takes camera frames in and turns them into reports through one waiting slot and at most one
 * decode loop. OnFrame fills the slot and starts DecodeAsync if no loop runs; the loop empties the
 * slot, decodes on the pool, awaits the report, rests, and ends when the slot is empty or the
 * report answers false. Both share their state without a lock, so they must stay on the thread
 * that thread_ checks.
 */
#include "ui/dialogs/scanner/ScannerFrameFeed.h"

#include "foundation/logging/Log.h"
#include "framework/errors/Exception.h"
#include "framework/tasks/Executor.h"
#include "framework/tasks/Timers.h"

namespace Korvid {

ScannerFrameFeed::ScannerFrameFeed(IFrameSink* frames, FrameDecoding decoding, Report report)
    : decoding_(std::move(decoding)), report_(std::move(report)) {
    if (frames)
        frames->OnFrame(this, [this](const CameraFrame& frame) { OnFrame(frame); });
}

ScannerFrameFeed::~ScannerFrameFeed() {
    // Cuts short a rest still running in DecodeAsync.
    ended_.Cancel();
}

void ScannerFrameFeed::OnFrame(const CameraFrame& frame) {
    thread_.Check();
    if (stopped_)
        return;
    newest_ = frame;
    if (!busy_)
        Detach(DecodeAsync());
}

Task<> ScannerFrameFeed::DecodeAsync() {
    thread_.Check();
    busy_ = true;
    const CancellationToken ended = ended_.Token();
    // The loop does not keep the feed alive, so after each wait this is tested before a member is
    // touched.
    const std::weak_ptr<const void> alive = Lifetime();
    try {
        while (newest_ && !stopped_) {
            // Emptying the slot lets newer frames gather during the decode: if B and C arrive
            // while A is decoded, C replaces B and is next.
            const CameraFrame frame = std::exchange(newest_, nullptr);
            // The job works on copies, so it can outlive the feed.
            const std::optional<DecodedCode> code =
                co_await Executor::Pool()->RunAsync([frame, decoding = decoding_] { return decoding.Decode(*frame); });
            if (alive.expired())
                co_return;
            ++decodedFrames_;
            if (!code)
                continue;
            bool goOn = true;
            try {
                goOn = co_await report_(code->Text, code->Format);
            } catch (...) {
                // A failed report stops nothing: the next code is reported again.
                Log::LogFatalException(std::current_exception(), u"[BarcodeScannerView:1]"_s);
            }
            if (alive.expired())
                co_return;
            if (!goOn) {
                stopped_ = true;
                break;
            }
            co_await Delay(RestAfterReport, ended);
            if (alive.expired())
                co_return;
            // What came in during the rest may still show the reported code; start over with what comes next.
            newest_ = nullptr;
        }
    } catch (const OperationCanceledException&) {
        co_return;
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"Decoding the camera's frames failed."_s);
        if (alive.expired())
            co_return;
    }
    // Also reached after a failed decode, so the next frame starts a new loop.
    busy_ = false;
}

} // namespace Korvid
