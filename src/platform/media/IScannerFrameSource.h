#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/Task.h"

#include <QString>

#include <memory>

class QVideoSink;

namespace Korvid {

/// Pictures going to a video sink, for as long as this object lives. Belongs to the UI thread.
class IFrameStream {
public:
    virtual ~IFrameStream() = default;

    /// Completes once the camera runs; fails with an IOException when it cannot start, as one that another program
    /// holds or that has been unplugged.
    virtual Task<> StartedAsync() = 0;
    /// Switches the light that shines on the code; false where there is none to switch.
    virtual bool SetTorch(bool on) = 0;

    /// A camera that ran has stopped sending, as one unplugged or taken by another program, with the reason; on the UI
    /// thread, never from the stream's destructor. A handler must not destroy the stream.
    Event<QString> Stopped;
};

/// Where the barcode scanner's picture comes from: the camera, or on a machine without one a stand-in that shows the
/// codes a test run names. UI thread.
class IScannerFrameSource {
public:
    virtual ~IScannerFrameSource() = default;

    /// Starts sending frames to `sink`, which must outlive the stream; null when there is nothing to show them from.
    virtual std::unique_ptr<IFrameStream> Start(QVideoSink* sink) = 0;
};

} // namespace Korvid
