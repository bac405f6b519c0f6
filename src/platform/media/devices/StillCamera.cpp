#include "platform/media/devices/StillCamera.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/Executor.h"
#include "platform/files/FileSystem.h"
#include "platform/media/devices/PrintedCodeFrameSource.h"

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace Korvid {
namespace {

/// Sends the picture again and again; ready at once.
class StillSession final : public IPhotoSession {
public:
    StillSession(QString picture, QVideoSink* sink) : picture_(std::move(picture)), sink_(sink), shown_(picture_) {
        if (shown_.isNull())
            Log::LogWarn("The still camera cannot show '{}'", picture_);
        timer_.callOnTimeout([this] { Send(); });
        timer_.start(StillCamera::FrameInterval);
        Send();
    }

    Task<> ReadyAsync() override { return {}; }

    Task<QString> CaptureAsync(QString path) override { return CopyAsync(picture_, std::move(path)); }

private:
    // Static, as the session may end while the copy is on its way.
    static Task<QString> CopyAsync(QString picture, QString path) {
        co_await Executor::Pool()->RunAsync([picture, path] { FileSystem::CopyFile(picture, path, false); });
        Log::LogInfo("The still camera took a copy of '{}'", picture);
        co_return path;
    }

    void Send() {
        // A sink takes no notice of the frame that it shows already, so each one is new.
        if (sink_ && !shown_.isNull())
            sink_->setVideoFrame(PrintedCodeFrameSource::FrameOf(shown_));
    }

    const QString picture_;
    const QPointer<QVideoSink> sink_;
    const QImage shown_;
    QTimer timer_;
};

} // namespace

StillCamera::StillCamera(QString picture) : picture_(std::move(picture)) {}

std::unique_ptr<IPhotoSession> StillCamera::Start(QVideoSink* sink, QSize /*resolution*/) {
    thread_.Check();
    return std::make_unique<StillSession>(picture_, sink);
}

} // namespace Korvid
