#pragma once

#include "framework/support/Prelude.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/media/IScannerFrameSource.h"

#include <QImage>
#include <QStringList>

#include <chrono>

class QVideoFrame;

namespace Korvid {

class IImageService;

/// Stands in for the scanner's camera where a run has none: each start shows the next of its codes, drawn as a
/// CODE_128 label held up in front of a grey wall, and once all have been shown the wall alone. The frames keep coming
/// as a camera's do, so the scanner reads them as it would a camera's. Only a test's client registers it. UI thread.
class PrintedCodeFrameSource final : public IScannerFrameSource {
public:
    /// Large enough that the label, with bars of two pixels, fits in the scanner's window as one held up would.
    static constexpr QSize SceneSize{1920, 1080};
    /// How often the still scene is sent again, as a camera sends frames of a still scene.
    static constexpr std::chrono::milliseconds FrameInterval{100};

    PrintedCodeFrameSource(QStringList codes, std::shared_ptr<IImageService> images);

    std::unique_ptr<IFrameStream> Start(QVideoSink* sink) override;

    /// A drawn code on white paper in the middle of a grey wall of that size; the wall alone for a null drawing.
    static QImage SceneOf(const QImage& drawnCode, QSize size = SceneSize);
    /// The picture as a frame in BGRA, the way a camera delivers one.
    static QVideoFrame FrameOf(const QImage& picture);

private:
    const QStringList codes_;
    const std::shared_ptr<IImageService> images_;
    qsizetype shown_ = 0;
    /// The container may make it on any thread; the scanner starts it on the UI thread.
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
