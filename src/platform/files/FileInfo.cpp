/*
 * Splits one absolute path into its names and extension by text alone, and goes to the disk only
 * to measure or delete the item.
 */
#include "platform/files/FileInfo.h"

#include "framework/errors/Exception.h"
#include "platform/files/FileStream.h"

#include <sys/stat.h>
#include <unistd.h>

namespace Korvid {

// A relative path is fixed against the working directory of this moment. `type` is taken as given
// and not compared with the disk.
FileInfo::FileInfo(const QString& path, FileType type) : fullName_(QFileInfo(path).absoluteFilePath()), type_(type) {}

qint64 FileInfo::Length() const {
    struct stat status;
    if (::stat(QFile::encodeName(fullName_).constData(), &status) != 0)
        ThrowFileError("find", fullName_);
    return S_ISDIR(status.st_mode) ? 0 : status.st_size;
}

QString FileInfo::DisplayName() const {
    // "a.tar.gz" gives "a.tar", while a folder "v1.2" keeps its whole name, since its dot starts
    // no extension.
    return type_ == FileType::File ? QFileInfo(fullName_).completeBaseName() : Name();
}

QString FileInfo::Name() const {
    return QFileInfo(fullName_).fileName();
}

QString FileInfo::Extension() const {
    RequireFile();
    const QString extension = DisplayExtension();
    return extension.isEmpty() ? extension : u'.' + extension;
}

QString FileInfo::DisplayExtension() const {
    return QFileInfo(fullName_).suffix();
}

QString FileInfo::DirectoryName() const {
    return QFileInfo(fullName_).path();
}

void FileInfo::Delete() const {
    RequireFile();
    if (::unlink(QFile::encodeName(fullName_).constData()) != 0)
        ThrowFileError("delete", fullName_);
}

void FileInfo::RequireFile() const {
    if (type_ != FileType::File)
        throw NotSupportedException(Format("'{}' is a folder.", fullName_));
}

QString JoinPath(const QString& folder, const QString& name) {
    // An empty folder adds no separator: with one, the relative name "x" would become "/x", a path
    // at the root.
    if (folder.isEmpty() || name.startsWith(u'/'))
        return name;
    return name.isEmpty() || folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

} // namespace Korvid
