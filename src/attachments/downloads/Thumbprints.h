#pragma once

#include "attachments/manager/AttachmentContext.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/files/FileInfo.h"

namespace Korvid {

/// Makes the preview of a picture that is on the device, and tells which files are pictures. Any thread calls it on
/// the UI thread; the scaling runs on the pool.
class Thumbprints {
public:
    /// Bytes below which a picture is its own thumbnail.
    static constexpr qint64 CopyBelowSize = 48;
    /// The longer side of a thumbnail in pixels, and its JPEG quality.
    static constexpr int ThumbnailSize = 300;
    static constexpr int ThumbnailQuality = 30;

    explicit Thumbprints(std::shared_ptr<AttachmentContext> context) : context_(std::move(context)) {}

    /// The name in the thumbnail folder of the thumbnail of `uid`'s file, or none for a file that is no picture: the
    /// file itself where it is small or a drawing, else its scaled preview (`OwnedFiles`). An older thumbnail of
    /// the same name is replaced whole. Fails for a picture that cannot be read.
    Task<std::optional<QString>> CreateThumbprintAsync(FileInfo file, QString uid);
    /// The same, but a picture that cannot be decoded only goes without a preview, which is logged for `uid`: the file
    /// itself is fine to keep and to send.
    Task<std::optional<QString>> CreateThumbprintOrNoneAsync(FileInfo file, QString uid);

    /// Leading dots do not count; the case does.
    static bool IsImageExtension(const QString& extension);
    static bool IsSvgExtension(const QString& extension);

private:
    const std::shared_ptr<AttachmentContext> context_;
    ThreadAffinity thread_;
};

} // namespace Korvid
