#pragma once

#include "framework/tasks/Task.h"

#include <QSize>

#include <memory>

class QVideoSink;

namespace Korvid {

/// A camera showing its live picture in a video sink, from which photos are taken, for as long as this object lives.
/// UI thread.
class IPhotoSession {
public:
    virtual ~IPhotoSession() = default;

    /// Completes once a photo can be taken; fails with an IOException when the camera fails to start.
    virtual Task<> ReadyAsync() = 0;
    /// Saves what the camera sees now as a JPEG at `path`, whose folder exists, and gives the saved file's path.
    /// Fails with an IOException.
    virtual Task<QString> CaptureAsync(QString path) = 0;
};

/// The camera that photos are taken with: the device's own, or a stand-in where a run has none. UI thread.
class IPhotoCamera {
public:
    virtual ~IPhotoCamera() = default;

    /// Starts the live picture into `sink`, which must outlive the session, for photos of at most `resolution` (an
    /// invalid size for the largest the camera takes). Null when there is no camera.
    virtual std::unique_ptr<IPhotoSession> Start(QVideoSink* sink, QSize resolution) = 0;
};

} // namespace Korvid
