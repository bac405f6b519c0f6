#pragma once

#include "framework/support/Prelude.h"
#include "framework/tasks/Cancellation.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/dialogs/scanner/FrameDecoding.h"

#include <QObject>

#include <functional>

namespace Korvid {

/// Decodes what a sink shows and reports each code: the newest frame at a time on the pool, frames that arrive
/// meanwhile dropped but the last, and after each report a rest, so one code held in view is not read again at once.
/// Belongs to the UI thread.
class ScannerFrameFeed final : public QObject, public Quillmark::LifetimeBound {
    Q_OBJECT

public:
    /// Whether to go on; reporting waits for it, so a code is checked before the next one is reported.
    using Report = std::function<Task<bool>(QString, CodeFormat)>;

    static constexpr std::chrono::milliseconds RestAfterReport{1000};

    ScannerFrameFeed(IFrameSink* frames, FrameDecoding decoding, Report report);
    ~ScannerFrameFeed() override;

    /// Whether reporting has stopped, because the report said so.
    bool IsStopped() const {
        thread_.Check();
        return stopped_;
    }
    /// How many frames have been looked at; the others were dropped.
    int DecodedFrames() const {
        thread_.Check();
        return decodedFrames_;
    }

private:
    void OnFrame(const CameraFrame& frame);
    Task<> DecodeAsync();

    const FrameDecoding decoding_;
    const Report report_;
    CameraFrame newest_;
    bool busy_ = false;
    bool stopped_ = false;
    int decodedFrames_ = 0;
    CancellationSource ended_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
