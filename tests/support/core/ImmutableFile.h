#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Korvid {

/// Keeps a file from being removed or changed, even by its owner, until Release() or the end of its scope. Only some
/// file systems allow it; where one does not, IsSet() is false.
class ImmutableFile {
public:
    explicit ImmutableFile(QString path) : path_(std::move(path)) { isSet_ = SetFlag(true); }
    ~ImmutableFile() { Release(); }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;

    bool IsSet() const { return isSet_; }
    void Release() {
        if (isSet_)
            isSet_ = !SetFlag(false);
    }

private:
    bool SetFlag(bool immutable) const {
        const int descriptor = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(descriptor);
        return done;
    }

    QString path_;
    bool isSet_ = false;
};

} // namespace Korvid
