#pragma once

#include "framework/commands/Commands.h"
#include "framework/observables/ObservableObject.h"
#include "framework/observables/ViewAccess.h"
#include "platform/media/IPhotoCamera.h"
#include "ui/dialogs/scanner/CameraPreview.h"
#include "ui/theme/overlays/IHardwareButtonHandler.h"

#include <QPointer>

namespace Korvid {

/// The modal page of a photo: the camera's live picture, with a shutter that takes it and a close button that takes
/// none. Without a camera, or with one that fails or does not answer in time, the picture stays black and the page says
/// so until it is closed. Belongs to the UI thread.
class CameraCapturePage : public ObservableObject, public IHardwareButtonHandler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// What the page says in place of the picture; empty while the camera works.
    STORED_PROPERTY(QString, Message)
    /// Whether the shutter takes a photo now: once the camera is ready, and not while a photo is being saved.
    STORED_PROPERTY(bool, CanTake, false)
    COMMAND(ShutterCommand, ShutterAsync())
    COMMAND(CloseCommand, CloseAsync())

public:
    /// A camera starts within a few seconds; one that has not by then is stuck, and the user is told so.
    static constexpr std::chrono::milliseconds ReadyTimeout{10'000};
    /// Saving a photo takes a second at most; one that takes much longer means a stuck camera too.
    static constexpr std::chrono::milliseconds CaptureTimeout{10'000};

    explicit CameraCapturePage(std::shared_ptr<IPhotoCamera> camera);
    ~CameraCapturePage() override;

    /// Shows the page until the user takes a photo, which is saved as a JPEG at `path` (whose folder exists) of at
    /// most `resolution`, or closes it. Gives the saved file's path, or nothing.
    Task<std::optional<QString>> TakeAsync(QSize resolution, QString path);

    /// The view hands over its picture of the camera as it appears.
    VIEW_INVOKABLE(void, AttachPreview, (CameraPreview * preview), AttachPreviewImpl(preview))
    void AttachPreviewImpl(CameraPreview* preview);
    /// What the page shows.
    QVideoSink* VideoSink() const { return sink_ ? sink_->VideoSink() : nullptr; }

    bool HandleBackButton() override;
    bool HandleMenuButton() override { return false; }

private:
    Task<> WaitUntilReadyAsync();
    Task<> ShutterAsync();
    Task<> CloseAsync();
    /// Stops the camera for good and says why.
    void GiveUp(const QString& textId);
    /// Waits for a shot to end, also after the page closed or gave up on it, and then discards its file if no one
    /// took it.
    Task<> DiscardUnusedAsync(Task<QString> capture);
    /// Deletes the files of the shots that were not taken.
    void Discard();

    const std::shared_ptr<IPhotoCamera> camera_;
    QSize resolution_;
    QString path_;
    QPointer<IFrameSink> sink_;
    std::unique_ptr<IPhotoSession> session_;
    std::optional<QString> taken_;
    /// Where shots saved other than at `path_`.
    QStringList written_;
    /// Shots on their way, which may yet write their files.
    int capturing_ = 0;
    bool closed_ = false;
};

} // namespace Korvid
