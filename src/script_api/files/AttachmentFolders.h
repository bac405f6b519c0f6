#pragma once

#include <QString>

namespace Korvid {

class IFileManager;

/// Where attachment files and their thumbnails lie: "attachments" in the application data folder, and "thumbnails"
/// inside it, so that clearing the one clears both.
struct AttachmentFolders {
    static constexpr auto AttachmentsFolderName = "attachments";
    static constexpr auto ThumbnailsFolderName = "thumbnails";

    static QString Attachments(const IFileManager& files);
    static QString Thumbnails(const IFileManager& files);

    /// `name` inside `folder`; a full path stands as it is, and an empty name gives null.
    static QString Resolve(const QString& folder, const QString& name);
};

} // namespace Korvid
