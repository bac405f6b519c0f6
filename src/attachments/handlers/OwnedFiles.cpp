/*
 * Derives each name from the uid and the file name alone, without touching the disk, and compares
 * such sets of names. An empty `File` marks a set that owns nothing, and the comparisons test it
 * first.
 */
#include "attachments/handlers/OwnedFiles.h"

#include <QFileInfo>

namespace Korvid {

OwnedFiles OwnedFiles::Of(const QString& uid, const QString& fileName) {
    const QString file = QFileInfo(fileName).fileName();
    if (file.isEmpty() || uid.isEmpty())
        return {};
    return {.File = file, .RenderedThumbnail = uid + u".jpeg"_s, .Preview = uid + u".jpg"_s};
}

QString OwnedFiles::FileNameOf(const QString& uid, const QString& extension) {
    // One leading dot is cut: ".pdf" and "pdf" both give "X.pdf", while "" and "." give plain "X".
    const QString bare = extension.startsWith(u'.') ? extension.mid(1) : extension;
    return bare.isEmpty() ? uid : uid + u'.' + bare;
}

QStringList OwnedFiles::UidsOf(const QString& name) {
    QStringList uids;
    // Goes from the longest to the shortest: "a.b.c" gives "a.b.c", "a.b" and "a". A leading dot
    // ends the loop, so no uid is empty.
    for (qsizetype end = name.size(); end > 0; end = name.lastIndexOf(u'.', end - 1))
        uids.append(name.left(end));
    return uids;
}

bool OwnedFiles::Precedes(const QString& uid, const QString& other) {
    // Text order decides between equal lengths, so of two different uids exactly one precedes.
    return uid.size() != other.size() ? uid.size() < other.size() : uid < other;
}

QStringList OwnedFiles::Thumbnails() const {
    if (File.isEmpty())
        return {};
    const QString suffix = QFileInfo(File).suffix().toLower();
    const bool isPicture = suffix == u"png" || suffix == u"jpg" || suffix == u"jpeg" || suffix == u"svg";
    return isPicture ? QStringList{File, RenderedThumbnail, Preview} : QStringList{RenderedThumbnail, Preview};
}

QString OwnedFiles::SharedName(const OwnedFiles& other) const {
    if (File.isEmpty() || other.File.isEmpty())
        return {};
    // The folders are compared separately: file with file here, thumbnails with thumbnails below.
    if (File == other.File)
        return File;
    const QStringList theirs = other.Thumbnails();
    for (const QString& name : Thumbnails())
        if (theirs.contains(name))
            return name;
    return {};
}

bool OwnedFiles::Meets(const OwnedFiles& other) const {
    return !SharedName(other).isEmpty();
}

} // namespace Korvid
