/*
 * Builds storage paths as text and leaves the disk to the caller's `exists` test. The overloads
 * that take options unpack them for the plain ones. The path builders do not call `VerifyOptions`,
 * so a caller runs it first.
 */
#include "foundation/media/MediaFileHelpers.h"

#include "framework/errors/Exception.h"

#include <QDir>
#include <QFileInfo>

namespace Korvid::MediaFileHelpers {

namespace {

QString DefaultExtension(bool isPhoto) {
    return isPhoto ? u".jpg"_s : u".mp4"_s;
}

QString WithExtension(const QString& name, bool isPhoto) {
    return QFileInfo(name).suffix().isEmpty() ? name + DefaultExtension(isPhoto) : name;
}

QString Joined(QStringList parts) {
    // An empty root would otherwise put a slash in front and make the path absolute: "", "a" and
    // "b.jpg" give "a/b.jpg", not "/a/b.jpg".
    parts.removeAll(QString());
    return QDir::cleanPath(parts.join(u'/'));
}

} // namespace

QString GetMediaFileWithPath(bool isPhoto, const QString& root, const QString& folder, const QString& name,
                             DateTime now) {
    const QString timed = (isPhoto ? u"IMG_"_s : u"VID_"_s) + now.ToQDateTime().toString(u"yyyyMMdd_HHmmss");
    return Joined({root, folder, WithExtension(name.trimmed().isEmpty() ? timed : name, isPhoto)});
}

QString GetMediaFileWithPath(const MediaStorageOptions& options, const QString& root, DateTime now) {
    return GetMediaFileWithPath(options.IsPhoto(), root, options.Directory, options.Name, now);
}

QString GetUniqueMediaFileWithPath(bool isPhoto, const QString& folder, const QString& name, const ExistsTest& exists) {
    const QFileInfo file(WithExtension(name, isPhoto));
    QString path = Joined({folder, file.fileName()});
    // If "a.b.jpg" is taken, "a.b_1.jpg" is tried next. The loop ends only when `exists` answers
    // false.
    for (int number = 1; exists(path); ++number)
        path = Joined({folder, Format("{}_{}.{}", file.completeBaseName(), number, file.suffix())});
    return path;
}

QString GetUniqueMediaFileWithPath(const MediaStorageOptions& options, const QString& root, DateTime now,
                                   const ExistsTest& exists) {
    const QFileInfo file(GetMediaFileWithPath(options, root, now));
    // The default extension replaces the name's own, so a photo called "shot.png" becomes
    // "shot.jpg".
    return GetUniqueMediaFileWithPath(options.IsPhoto(), file.path(),
                                      file.completeBaseName() + DefaultExtension(options.IsPhoto()), exists);
}

void VerifyOptions(const MediaStorageOptions& options) {
    // Cleaning first exposes a hidden climb: "a/../../b" becomes "../b" and is refused, while
    // "a/../b" becomes "b" and passes.
    if (options.Directory.startsWith(u'/') || QDir::cleanPath(options.Directory).section(u'/', 0, 0) == u"..")
        throw ArgumentException("options.Directory must be a relative folder");
}

} // namespace Korvid::MediaFileHelpers
