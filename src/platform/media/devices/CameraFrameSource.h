#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "platform/media/IScannerFrameSource.h"

#include <QList>
#include <QSize>

#include <optional>

namespace Korvid {

/// The default camera's live picture, in the mode that suits reading codes. UI thread.
class CameraFrameSource final : public IScannerFrameSource {
public:
    /// Null without a camera, with a line in the log.
    std::unique_ptr<IFrameStream> Start(QVideoSink* sink) override;

    /// The smallest mode above 600 by 600, the first of equal widths; the largest when none is, so a small camera
    /// still scans. Nothing for no modes.
    static std::optional<QSize> SelectResolution(const QList<QSize>& resolutions);

private:
    const ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
