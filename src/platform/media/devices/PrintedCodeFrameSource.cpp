/*
 * Plays a camera that looks at printed codes. Each start takes the next code, requests its drawing
 * from the image service and returns a stream that shows the bare wall meanwhile. SceneOf composes
 * the picture, FrameOf turns it into a video frame, and the stream's timer pushes such frames into
 * the sink until the stream is destroyed.
 */
#include "platform/media/devices/PrintedCodeFrameSource.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/LifetimeBound.h"
#include "platform/images/IImageService.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

namespace Korvid {
namespace {

/// Sends one scene again and again; the code's drawing replaces the bare wall once it is done.
class SceneStream final : public IFrameStream, public LifetimeBound {
public:
    explicit SceneStream(QVideoSink* sink) : sink_(sink), scene_(PrintedCodeFrameSource::SceneOf({})) {
        timer_.callOnTimeout([this] { Send(); });
        timer_.start(PrintedCodeFrameSource::FrameInterval);
        // The first frame goes out now; the timer alone would leave the sink empty for the first
        // 100 ms.
        Send();
    }

    Task<> ShowAsync(Task<QImage> drawing) {
        scene_ = PrintedCodeFrameSource::SceneOf(co_await drawing);
        Send();
    }

    Task<> StartedAsync() override { return {}; }
    bool SetTorch(bool) override { return false; }

private:
    void Send() {
        // A sink takes no notice of the frame that it shows already, so each one is new.
        if (sink_)
            sink_->setVideoFrame(PrintedCodeFrameSource::FrameOf(scene_));
    }

    // Becomes null when the sink is destroyed, so a stream that outlives its sink sends nothing.
    const QPointer<QVideoSink> sink_;
    QImage scene_;
    QTimer timer_;
};

} // namespace

PrintedCodeFrameSource::PrintedCodeFrameSource(QStringList codes, std::shared_ptr<IImageService> images)
    : codes_(std::move(codes)), images_(std::move(images)) {}

std::unique_ptr<IFrameStream> PrintedCodeFrameSource::Start(QVideoSink* sink) {
    thread_.Check();
    auto stream = std::make_unique<SceneStream>(sink);
    if (shown_ >= codes_.size()) {
        Log::LogInfo("The stand-in scanner camera shows no code: all {} have been shown", codes_.size());
        return stream;
    }
    // The position moves on at the start, whether or not the drawing arrives. With codes A and B,
    // the first start shows A, the second B, and the third finds shown_ at 2 and stays with the
    // wall.
    const QString code = codes_[shown_++];
    Log::LogInfo("The stand-in scanner camera shows '{}'", code);
    // Two pixels a bar at the least, and small enough to fit the scanner's window.
    Detach(stream->ShowAsync(images_->GetBarcodeImageAsync(code, CodeFormat::CODE_128, 110, 250)));
    return stream;
}

QImage PrintedCodeFrameSource::SceneOf(const QImage& drawnCode, QSize size) {
    QImage scene(size, QImage::Format_ARGB32);
    scene.fill(QColor(200, 200, 196));
    if (drawnCode.isNull())
        return scene;
    QPainter painter(&scene);
    // Leaves a white margin of 30 pixels on each side, which a reader needs to find the ends of
    // the bars. A drawing of 300 by 110 gets paper of 360 by 170; in the default scene the paper
    // starts at (780, 455) and the drawing at (810, 485).
    const QRect paper(QPoint(), drawnCode.size() + QSize(60, 60));
    painter.fillRect(paper.translated(scene.rect().center() - paper.center()), Qt::white);
    painter.drawImage(scene.rect().center() - drawnCode.rect().center(), drawnCode);
    return scene;
}

QVideoFrame PrintedCodeFrameSource::FrameOf(const QImage& picture) {
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    QVideoFrame frame(QVideoFrameFormat(pixels.size(), QVideoFrameFormat::Format_BGRA8888));
    frame.map(QVideoFrame::WriteOnly);
    // Copied row by row, as the frame may pad its lines: a row of 1920 pixels holds 7680 bytes,
    // but bytesPerLine can be larger.
    for (int y = 0; y < pixels.height(); ++y)
        memcpy(frame.bits(0) + y * frame.bytesPerLine(0), pixels.constScanLine(y), size_t(pixels.width()) * 4);
    frame.unmap();
    return frame;
}

} // namespace Korvid
