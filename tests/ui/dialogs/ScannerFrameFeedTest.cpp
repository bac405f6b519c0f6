/*
 * Tests the way from a camera frame to a reported code. Frames shown by a test source reach a
 * video sink, the feed decodes them and passes text and format to a report function, and the task
 * which that function returns decides whether the feed goes on. HeldReports keeps those tasks
 * open, so a test chooses the moment of each answer. The decoding tests leave out the feed and
 * call FrameDecoding directly on frames and images built by hand.
 */
#include "ui/dialogs/scanner/ScannerFrameFeed.h"

#include "framework/errors/Exception.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "platform/media/devices/VideoFrameSink.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"
#include "support/ui/TestFrameSource.h"

#include <QPainter>

#include <gtest/gtest.h>
#include <zint.h>

namespace Korvid {
namespace {

/// Keeps each report waiting until the test answers it.
struct HeldReports {
    // The function holds a pointer to this struct, which must therefore stay in place while a feed
    // uses it. Assigning fresh contents, as the format test does, keeps the address valid.
    ScannerFrameFeed::Report Function() {
        return [this](QString text, CodeFormat format) {
            Codes.append(text + u'|' + QString::number(int(format)));
            Answers.emplace_back();
            return Answers.back().GetTask();
        };
    }
    // Answers the oldest report still waiting, so there must be one: after two reports and one
    // answer, Answered is 1 and the second report is next.
    void Answer(bool goOn) { Answers[Answered++].TrySetResult(goOn); }

    QStringList Codes;
    std::deque<TaskCompletionSource<bool>> Answers;
    size_t Answered = 0;
};

class ScannerFrameFeedTest : public testing::Test {
protected:
    // The feed keeps using the sink and the reports. Both are fixture members and so outlive a
    // feed that a test body holds.
    std::unique_ptr<ScannerFrameFeed> Feed(std::optional<QList<CodeFormat>> formats) {
        return std::make_unique<ScannerFrameFeed>(&sink, FrameDecoding(formats), reports.Function());
    }

    /// Lets the pool decode whatever it has.
    void Settle() {
        // A wait without a condition, for checks that nothing more happens. Where something is
        // expected to happen, the tests use WaitUntil instead.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // Must be declared before camera, which is built from its video sink.
    VideoFrameSink sink;
    TestFrameSource camera{sink.VideoSink()};
    HeldReports reports;
};

// The number as HeldReports writes it after the bar, so that expected entries can be put together
// from text and format.
const QString Qr = QString::number(int(CodeFormat::QR_CODE));
const QString Ean = QString::number(int(CodeFormat::EAN_13));

TEST_F(ScannerFrameFeedTest, ReportsOnlyTheAllowedFormatsAndNothingForAFormatTheLibraryCannotRead) {
    // No list and an empty list both allow every format. A list with nothing but an unreadable
    // format must not end up the same way, which is what the MSI case guards.
    const struct {
        const char* Name;
        std::optional<QList<CodeFormat>> Formats;
        QStringList Reported;
    } cases[] = {
        {"every format", std::nullopt, {"WO-1001|" + Qr, "4006381333931|" + Ean}},
        {"an empty list", QList<CodeFormat>(), {"WO-1001|" + Qr, "4006381333931|" + Ean}},
        {"EAN-13 only", QList<CodeFormat>{CodeFormat::EAN_13}, {"4006381333931|" + Ean}},
        {"MSI only", QList<CodeFormat>{CodeFormat::MSI}, {}},
    };
    const QImage qr = TestFrameSource::Scene(u"WO-1001"_s, CodeFormat::QR_CODE);
    // Twelve digits, to which the check digit is added: the digits weighted 1, 3, 1, 3 and so on
    // sum to 89, and 1 more makes 90, hence 4006381333931 in the expected reports.
    const QImage ean = TestFrameSource::Scene(u"400638133393"_s, CodeFormat::EAN_13);
    for (const auto& c : cases) {
        QStringList reported;
        for (const QImage& scene : {qr, ean}) {
            // Each scene gets empty records and a new feed, so the count below starts from zero
            // and no earlier report is left waiting.
            reports = {};
            const auto feed = Feed(c.Formats);
            camera.Show(scene);
            // The count must rise for a frame without a report too, or the MSI case would never
            // get past this line. The codes are read right afterwards, so a report has to be made
            // by the time the count shows its frame.
            WaitUntil([&] { return feed->DecodedFrames() == 1; });
            reported += reports.Codes;
        }
        EXPECT_EQ(reported, c.Reported) << c.Name;
    }
}

/// The scene as a frame of `format`: the RGB formats byte for byte, the YUV ones with the scene's grey as their
/// luminance and neutral colour (UYVY interleaves the two).
QVideoFrame FrameIn(const QImage& scene, QVideoFrameFormat::PixelFormat format) {
    // Format_ARGB32 is defined as a 32-bit word, 0xAARRGGBB, which lies in memory as B, G, R, A on
    // a little-endian machine and so matches BGRA8888 byte for byte.
    const struct {
        QVideoFrameFormat::PixelFormat Frame;
        QImage::Format Picture;
    } packed[] = {{QVideoFrameFormat::Format_RGBA8888, QImage::Format_RGBA8888},
                  {QVideoFrameFormat::Format_BGRA8888, QImage::Format_ARGB32}};
    QVideoFrame frame(QVideoFrameFormat(scene.size(), format));
    // The plane pointers and line lengths are valid only while the frame is mapped, so all writing
    // happens before unmap.
    frame.map(QVideoFrame::WriteOnly);
    // A format that is not in the table counts as YUV, and the scene is then turned into one grey
    // byte per pixel.
    const auto* found = std::ranges::find(packed, format, [](const auto& each) { return each.Frame; });
    const QImage pixels = scene.convertToFormat(found != std::end(packed) ? found->Picture : QImage::Format_Grayscale8);
    for (int y = 0; y < scene.height(); ++y) {
        // Goes row by row with the frame's own line length, since frame and image may pad their
        // rows differently.
        uchar* line = frame.bits(0) + y * frame.bytesPerLine(0);
        if (format == QVideoFrameFormat::Format_UYVY) {
            for (int x = 0; x < scene.width(); ++x) {
                // Two bytes per pixel, colour first: pixel 3 has its colour in byte 6 and its grey
                // in byte 7.
                line[2 * x] = 128;
                line[2 * x + 1] = pixels.constScanLine(y)[x];
            }
        } else {
            // Four bytes per pixel for the RGB formats, one for the luminance plane of NV12 and
            // YUV420P.
            memcpy(line, pixels.constScanLine(y),
                   size_t(found != std::end(packed) ? scene.width() * 4 : scene.width()));
        }
    }
    // 128 is the middle of the colour range and means no colour. Formats with a single plane skip
    // this loop.
    for (int plane = 1; plane < frame.planeCount(); ++plane)
        memset(frame.bits(plane), 128, size_t(frame.mappedBytes(plane)));
    frame.unmap();
    return frame;
}

TEST(FrameDecodingTest, ReadsTheCodeInEveryKindOfFrameThatACameraDelivers) {
    const QImage scene = TestFrameSource::Scene(u"WO-1001"_s, CodeFormat::QR_CODE);
    const FrameDecoding decoding(QList<CodeFormat>{CodeFormat::QR_CODE});
    for (const auto format :
         {QVideoFrameFormat::Format_BGRA8888, QVideoFrameFormat::Format_RGBA8888, QVideoFrameFormat::Format_NV12,
          QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::Format_UYVY}) {
        const std::optional<DecodedCode> code = decoding.Decode(VideoCameraFrame(FrameIn(scene, format)));
        ASSERT_TRUE(code) << format;
        EXPECT_EQ(code->Text, u"WO-1001"_s) << format;
    }
    // The counterpart to the loop: a scene drawn without a code must give no result.
    EXPECT_FALSE(decoding.Decode(VideoCameraFrame(FrameIn(TestFrameSource::Scene(), QVideoFrameFormat::Format_NV12))));
}

/// An EAN-13 with a five-digit add-on on white, which the renderer of the barcode element does not draw.
QImage EanWithAddOn(const QByteArray& code) {
    // Frees the symbol on the throw below as well as on the return.
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = BARCODE_EANX;
    symbol->show_hrt = 0;
    symbol->scale = 2;
    // Results below ZINT_ERROR are warnings, with which the symbol is still drawn.
    if (ZBarcode_Encode_and_Buffer(symbol.get(), reinterpret_cast<const uchar*>(code.data()), int(code.size()), 0) >=
        ZINT_ERROR)
        throw std::runtime_error(symbol->errtxt);
    QImage scene(TestFrameSource::SceneSize, QImage::Format_RGB32);
    scene.fill(Qt::white);
    // The inner QImage only wraps the symbol's bitmap, so it must be painted while the symbol is
    // alive. Its rows are packed at three bytes per pixel, and the line length is given because
    // QImage otherwise assumes rows aligned to four bytes.
    QPainter(&scene).drawImage(200, 200,
                               QImage(symbol->bitmap, symbol->bitmap_width, symbol->bitmap_height,
                                      symbol->bitmap_width * 3, QImage::Format_RGB888));
    return scene;
}

TEST(FrameDecodingTest, AnAddOnIsReadWithItsEanWhereItsFormatIsAllowed) {
    const QImage scene = EanWithAddOn("400638133393+12345");
    // The add-on follows the EAN after a space when its format is allowed and is left out
    // otherwise. The reported format is EAN_13 in both cases.
    const struct {
        QList<CodeFormat> Formats;
        QString Text;
    } cases[] = {
        {{CodeFormat::EAN_13, CodeFormat::UPC_EAN_EXTENSION}, u"4006381333931 12345"_s},
        {{CodeFormat::EAN_13}, u"4006381333931"_s},
    };
    for (const auto& c : cases) {
        const std::optional<DecodedCode> code = FrameDecoding(c.Formats).Decode(scene);
        ASSERT_TRUE(code) << c.Text.toStdString();
        EXPECT_EQ(code->Text, c.Text);
        EXPECT_EQ(code->Format, CodeFormat::EAN_13);
    }
}

TEST_F(ScannerFrameFeedTest, OneReportAtATimeThenARestAndNothingOnceTheReportSaysStop) {
    // Timers and log capture are set up before the feed and, being declared first, outlive it.
    ManualTimers timers;
    LogCapture log;
    const auto feed = Feed(std::nullopt);
    const QImage code = TestFrameSource::Scene(u"WO-1001"_s);
    camera.Show(TestFrameSource::Scene());
    camera.Show(code);
    WaitUntil([&] { return reports.Codes.size() == 1; });
    // Frames while the code is being checked are dropped but the newest, which waits for the answer.
    for (int i = 0; i < 3; ++i)
        camera.Show(code);
    Settle();
    EXPECT_EQ(reports.Codes.size(), 1);
    // Taken while the first report is still waiting, as the base for the later checks: the rest
    // must not change it.
    const int decoded = feed->DecodedFrames();

    reports.Answer(true);
    // The rest begins only when the feed has handled the answer, so the test waits for its timer
    // before moving the time.
    timers.WaitForDelay(ScannerFrameFeed::RestAfterReport);
    camera.Show(code);
    Settle();
    EXPECT_EQ(feed->DecodedFrames(), decoded);
    timers.Advance(ScannerFrameFeed::RestAfterReport);
    camera.Show(code);
    WaitUntil([&] { return reports.Codes.size() == 2; });

    // A failed report is logged and the next code is reported all the same.
    reports.Answers[reports.Answered++].TrySetException(
        std::make_exception_ptr(InvalidOperationException(u"check broke"_s)));
    timers.WaitForDelay(ScannerFrameFeed::RestAfterReport);
    EXPECT_TRUE(log.Contains(LogLevel::Fatal, u"[BarcodeScannerView:1]"_s)) << log.Text();
    timers.Advance(ScannerFrameFeed::RestAfterReport);
    camera.Show(code);
    WaitUntil([&] { return reports.Codes.size() == 3; });

    reports.Answer(false);
    WaitUntil([&] { return feed->IsStopped(); });
    camera.Show(code);
    Settle();
    // One decoded frame for the second report and one for the third; the frame shown after the
    // stop adds none.
    EXPECT_EQ(feed->DecodedFrames(), decoded + 2);
    EXPECT_EQ(reports.Codes.size(), 3);
}

} // namespace
} // namespace Korvid
