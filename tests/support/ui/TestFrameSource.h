#pragma once

#include "platform/images/BarcodeRenderer.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

namespace Korvid {

/// Stands in for a camera: it hands pictures to a video sink as the frames a camera would deliver.
class TestFrameSource {
public:
    static constexpr QSize SceneSize{1280, 720};

    explicit TestFrameSource(QVideoSink* sink) : sink_(sink) {
        // The sink goes with its view when the page closes.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (sink_)
                sink_->setVideoFrame(FrameOf(current_));
        });
    }

    /// A camera's view of a code held up in front of a grey wall; nothing but the wall for an empty code.
    static QImage Scene(const QString& code = {}, CodeFormat format = CodeFormat::QR_CODE) {
        QImage scene(SceneSize, QImage::Format_ARGB32);
        scene.fill(QColor(200, 200, 196));
        if (code.isEmpty())
            return scene;
        const QImage drawn = RenderBarcode(code, format, QSize(360, 360));
        QPainter painter(&scene);
        const QRect paper = QRect(QPoint(), drawn.size() + QSize(80, 80));
        painter.fillRect(paper.translated(scene.rect().center() - paper.center()), Qt::white);
        painter.drawImage(scene.rect().center() - drawn.rect().center(), drawn);
        return scene;
    }

    static QVideoFrame FrameOf(const QImage& picture) {
        const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
        QVideoFrame frame(QVideoFrameFormat(pixels.size(), QVideoFrameFormat::Format_BGRA8888));
        frame.map(QVideoFrame::WriteOnly);
        for (int y = 0; y < pixels.height(); ++y)
            memcpy(frame.bits(0) + y * frame.bytesPerLine(0), pixels.constScanLine(y), size_t(pixels.width() * 4));
        frame.unmap();
        return frame;
    }

    /// One frame.
    void Show(const QImage& picture) const {
        if (sink_)
            sink_->setVideoFrame(FrameOf(picture));
    }
    /// The same picture again and again, at 30 frames a second, as a camera keeps sending, until `Stop`.
    void Play(const QImage& picture) {
        current_ = picture;
        Show(current_);
        timer_.start(33);
    }
    void Stop() { timer_.stop(); }

private:
    const QPointer<QVideoSink> sink_;
    /// A sink ignores the frame it shows already, so each tick sends a new one.
    QImage current_;
    QTimer timer_;
};

} // namespace Korvid
