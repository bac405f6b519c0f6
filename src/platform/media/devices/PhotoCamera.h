#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "platform/media/IPhotoCamera.h"

namespace Korvid {

/// The default camera through Qt Multimedia, taking JPEG photos. UI thread.
class PhotoCamera final : public IPhotoCamera {
public:
    /// Null without a camera, with a line in the log.
    std::unique_ptr<IPhotoSession> Start(QVideoSink* sink, QSize resolution) override;

private:
    const ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
