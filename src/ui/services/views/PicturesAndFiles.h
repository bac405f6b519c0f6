#pragma once

#include "foundation/media/IMediaProvider.h"
#include "foundation/media/PictureOption.h"
#include "platform/files/FileInfo.h"

#include <atomic>

namespace Korvid {

class IViewServices;

/// Takes photos and lets the user pick files, after asking for the permissions that they need. Any thread; the
/// pickers run on the UI thread.
class PicturesAndFiles {
public:
    /// `views` outlives this.
    PicturesAndFiles(IViewServices& views, std::shared_ptr<IMediaProvider> mediaProvider);

    /// One capture at a time: a second one meanwhile gives nothing at once.
    Task<std::optional<FileInfo>> TakePictureAsync(std::optional<PictureOption> options);
    Task<std::optional<FileInfo>> SelectFileAsync(std::optional<QString> formatCategory, QString actionText,
                                                  QString caller);

private:
    Task<std::optional<FileInfo>> CaptureAsync(std::optional<PictureOption> options);
    Task<std::optional<FileInfo>> PickAsync(std::optional<QString> formatCategory, QString actionText, QString caller);
    /// Tells the user how to allow it, and ends when the alert is closed.
    Task<> ShowPermissionAlertAsync(QString titleKey, QString instructionsKey);

    IViewServices& views_;
    const std::shared_ptr<IMediaProvider> mediaProvider_;
    std::atomic<bool> isCapturing_ = false;
};

} // namespace Korvid
