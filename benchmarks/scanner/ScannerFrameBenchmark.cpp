#include "support/Measuring.h"
#include "support/core/Await.h"
#include "support/ui/TestFrameSource.h"
#include "support/ui/TestWindow.h"
#include "ui/dialogs/scanner/CameraPreview.h"
#include "ui/dialogs/scanner/ScannerFrameFeed.h"

#include <QElapsedTimer>

#include <ZXing/ReadBarcode.h>
#include <benchmark/benchmark.h>

namespace Korvid {
namespace {

using namespace std::chrono_literals;

double MillisecondsSince(const QElapsedTimer& clock) {
    return double(clock.nsecsElapsed()) / 1e6;
}

/// The library alone on the frame's own pixels, with the options that the scanner uses.
double BareDecodeMilliseconds(const QVideoFrame& source) {
    QVideoFrame frame = source;
    frame.map(QVideoFrame::ReadOnly);
    QElapsedTimer clock;
    clock.start();
    const ZXing::ImageView view(frame.bits(0), frame.width(), frame.height(), ZXing::ImageFormat::BGRX,
                                frame.bytesPerLine(0));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode | ZXing::BarcodeFormat::EAN13);
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    const double milliseconds = MillisecondsSince(clock);
    frame.unmap();
    if (!result.isValid())
        throw Exception(u"The bare decode found no code."_s);
    return milliseconds;
}

/// From the frame's arrival in the preview's sink to the report of its code, which the scanner's view-model gets.
double FrameToReportMilliseconds(CameraPreview& preview, const QVideoFrame& frame) {
    // A feed of its own for each frame, so that no rest after an earlier report is measured.
    QElapsedTimer clock;
    std::optional<double> reported;
    ScannerFrameFeed feed(preview.Frames(), FrameDecoding(QList<CodeFormat>{CodeFormat::QR_CODE, CodeFormat::EAN_13}),
                          [&](QString, CodeFormat) {
                              reported = MillisecondsSince(clock);
                              return TaskFromResult(false);
                          });
    clock.start();
    preview.Frames()->VideoSink()->setVideoFrame(frame);
    WaitUntil([&] { return reported.has_value(); }, 10s);
    return *reported;
}

/// The longest time that the UI thread did not come to its events while the preview shows frames at 30 a second and
/// the feed decodes them.
double LongestStallMilliseconds(TestWindow& window, CameraPreview& preview, std::chrono::milliseconds during) {
    ScannerFrameFeed feed(preview.Frames(), FrameDecoding(QList<CodeFormat>{CodeFormat::QR_CODE}),
                          [](QString, CodeFormat) { return TaskFromResult(true); });
    TestFrameSource camera(preview.Frames()->VideoSink());
    // Codes and empty walls in turn, so that both decoding and the rest after a report happen.
    const QImage scenes[] = {TestFrameSource::Scene(u"WO-1001"_s), TestFrameSource::Scene()};
    camera.Play(scenes[0]);
    QTimer alternate;
    int shown = 0;
    QObject::connect(&alternate, &QTimer::timeout, [&] { camera.Play(scenes[++shown % 2]); });
    alternate.start(700);

    double longest = 0;
    QElapsedTimer sinceLast;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longest = std::max(longest, MillisecondsSince(sinceLast));
        sinceLast.restart();
    });
    sinceLast.start();
    probe.start(1);
    QElapsedTimer total;
    total.start();
    WaitUntil([&] { return total.elapsed() >= during.count(); }, during + 10s);
    camera.Stop();
    window.Settle();
    return longest;
}

/// A 1280 by 720 frame with a QR code: how long the scanner takes from its arrival to the report of its code,
/// against the library's bare decode of the same pixels, and the UI thread's longest stall meanwhile.
void ScannerFrameToCode(benchmark::State& state) {
    for (auto _ : state) {
        TestWindow window({.Size = {900, 640}});
        auto* preview = qobject_cast<CameraPreview*>(
            window.ShowQml("import Tambrel.Dialogs\nCameraPreview { anchors.fill: parent }"));
        if (!preview)
            throw Exception(u"No camera preview."_s);
        const QImage scene = TestFrameSource::Scene(u"WO-1001"_s);
        std::vector<double> bare, scanner;
        for (int run = 0; run < 15; ++run) {
            // A new frame each time: a sink ignores the one that it shows already.
            const QVideoFrame frame = TestFrameSource::FrameOf(scene);
            bare.push_back(BareDecodeMilliseconds(frame));
            scanner.push_back(FrameToReportMilliseconds(*preview, frame));
        }
        state.counters["scanner_frame_to_code_ms"] = Median(scanner);
        state.counters["scanner_bare_decode_ms"] = Median(bare);
        state.counters["scanner_frame_to_code"] = Median(scanner) / Median(bare);
        state.counters["scanner_ui_stall_ms"] = LongestStallMilliseconds(window, *preview, 5s);
    }
}
BENCHMARK(ScannerFrameToCode)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Korvid
