#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "platform/media/IPhotoCamera.h"

namespace Korvid {

/// Stands in for the camera where a run has none: it shows one JPEG as its live picture, and each photo is a fresh
/// copy of that file, which then goes the way of a real photo. Only a test's client registers it. UI thread.
class StillCamera final : public IPhotoCamera {
public:
    /// How often the picture is sent again, as a camera sends frames of a still scene.
    static constexpr std::chrono::milliseconds FrameInterval{100};

    /// `picture` is the JPEG that the camera sees and every photo is.
    explicit StillCamera(QString picture);

    std::unique_ptr<IPhotoSession> Start(QVideoSink* sink, QSize resolution) override;

private:
    const QString picture_;
    const ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
