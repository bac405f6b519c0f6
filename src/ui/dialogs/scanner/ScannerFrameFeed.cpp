#include "ui/dialogs/scanner/ScannerFrameFeed.h"

#include "foundation/logging/Log.h"
#include "framework/errors/Exception.h"
#include "framework/tasks/Executor.h"
#include "framework/tasks/Timers.h"

namespace Korvid {

ScannerFrameFeed::ScannerFrameFeed(QVideoSink* sink, FrameDecoding decoding, Report report)
    : sink_(sink), decoding_(std::move(decoding)), report_(std::move(report)) {
    if (sink_)
        connect(sink_, &QVideoSink::videoFrameChanged, this, &ScannerFrameFeed::OnFrame);
}

ScannerFrameFeed::~ScannerFrameFeed() {
    ended_.Cancel();
}

void ScannerFrameFeed::OnFrame(const QVideoFrame& frame) {
    thread_.Check();
    if (stopped_ || !frame.isValid())
        return;
    newest_ = frame;
    if (!busy_)
        Detach(DecodeAsync());
}

Task<> ScannerFrameFeed::DecodeAsync() {
    thread_.Check();
    busy_ = true;
    const CancellationToken ended = ended_.Token();
    const std::weak_ptr<const void> alive = Lifetime();
    try {
        while (newest_.isValid() && !stopped_) {
            QVideoFrame frame = std::exchange(newest_, QVideoFrame());
            const std::optional<DecodedCode> code = co_await Executor::Pool()->RunAsync(
                [frame = std::move(frame), decoding = decoding_]() mutable { return decoding.Decode(frame); });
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
            newest_ = QVideoFrame();
        }
    } catch (const OperationCanceledException&) {
        co_return;
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"Decoding the camera's frames failed."_s);
        if (alive.expired())
            co_return;
    }
    busy_ = false;
}

} // namespace Korvid
