#pragma once

#include "framework/support/Format.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/mount.h>

namespace Korvid {

/// A folder on a file system of its own, small enough to fill. Mounting needs the right to; without it the folder is
/// an ordinary one and IsMounted() false.
class SmallDisk {
public:
    explicit SmallDisk(const char* size) {
        isMounted_ = ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0,
                             Format("size={},mode=0700", size).toUtf8().constData()) == 0;
    }
    ~SmallDisk() {
        if (isMounted_)
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return isMounted_; }
    QString Path() const { return folder_.path(); }

    /// Takes what is left with a file of its own, until Free().
    void Fill() {
        QFile filler(FillerPath());
        filler.open(QIODevice::WriteOnly);
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    void Free() { QFile::remove(FillerPath()); }

private:
    QString FillerPath() const { return folder_.filePath(u"filler"_s); }

    QTemporaryDir folder_;
    bool isMounted_ = false;
};

} // namespace Korvid
