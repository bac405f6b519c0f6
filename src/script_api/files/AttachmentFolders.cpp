/*
 * Builds attachment paths by joining text, without testing or creating any folder.
 */
#include "script_api/files/AttachmentFolders.h"

#include "platform/files/IFileManager.h"

#include <QDir>

namespace Korvid {

QString AttachmentFolders::Attachments(const IFileManager& files) {
    return QDir(files.ApplicationDataPath()).filePath(QString::fromLatin1(AttachmentsFolderName));
}

QString AttachmentFolders::Thumbnails(const IFileManager& files) {
    return QDir(Attachments(files)).filePath(QString::fromLatin1(ThumbnailsFolderName));
}

QString AttachmentFolders::Resolve(const QString& folder, const QString& name) {
    // Without this test an empty name would give the folder itself, and a missing file would look
    // like an existing path.
    if (name.isEmpty())
        return {};
    return QDir::isAbsolutePath(name) ? name : QDir(folder).filePath(name);
}

} // namespace Korvid
