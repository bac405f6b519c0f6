#pragma once

#include "framework/support/Prelude.h"

#include <QString>
#include <QStringList>

namespace Korvid {

/// The files that one attachment owns, all named from its uid: its file in the attachments folder, and in the
/// thumbnails folder the thumbnail that a backend renders, the preview made on the device, and for a picture the whole
/// file as its own thumbnail. Every writer takes its names from here, so two attachments can share a name only where
/// one's uid begins the other's name up to a dot; `Meets` tells whether they do.
struct OwnedFiles {
    /// "<uid>" or "<uid>.<extension>"; empty for an attachment that owns no file.
    QString File;
    /// "<uid>.jpeg", the rendition that a backend with thumbnails sends.
    QString RenderedThumbnail;
    /// "<uid>.jpg", the scaled preview of a picture.
    QString Preview;

    /// Those of an attachment whose file is `fileName` (a name or a full path; empty for none).
    static OwnedFiles Of(const QString& uid, const QString& fileName);
    /// The file name of `uid` with `extension`, given with or without its leading dot.
    static QString FileNameOf(const QString& uid, const QString& extension);
    /// The uids that can own a file called `name`: the name cut at each of its dots, and whole.
    static QStringList UidsOf(const QString& name);
    /// Of two attachments that ask for one name, whether `uid` keeps it over `other`: the shorter uid, on every device
    /// alike and whatever order the records come in.
    static bool Precedes(const QString& uid, const QString& other);

    /// Its names in the thumbnails folder: the whole file only for a picture, which alone is copied there.
    QStringList Thumbnails() const;
    bool OwnsAttachment(const QString& name) const { return !File.isEmpty() && name == File; }
    bool OwnsThumbnail(const QString& name) const { return !File.isEmpty() && Thumbnails().contains(name); }
    /// Whether the two share a name in either folder.
    bool Meets(const OwnedFiles& other) const;
    /// The first name that the two share, in either folder; empty when there is none.
    QString SharedName(const OwnedFiles& other) const;
};

} // namespace Korvid
