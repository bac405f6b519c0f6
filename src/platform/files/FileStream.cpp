/*
 * Opens files on a raw descriptor, so that creation, locking and truncation happen in a chosen
 * order, and then hands the descriptor to a QFile. The read and write helpers build on such
 * streams and turn the error states of Qt and the system into exceptions. Error reports meet in
 * ThrowForError, which picks the exception type by error number. As errno carries the reason,
 * nothing that may change it can stand between a failed call and its report.
 */
#include "platform/files/FileStream.h"

#include "foundation/streams/FileUtils.h"
#include "framework/errors/Exception.h"
#include "platform/files/DiskFullException.h"
#include "platform/files/FileNotFoundException.h"

#include <QBuffer>
#include <QScopeGuard>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace Korvid {
namespace {

// The process mask takes its bits away: with a mask of 022 a new file gets 0644.
constexpr mode_t NewFilePermissions = 0666;

bool Allows(FileShare share, FileShare flag) {
    return (int(share) & int(flag)) != 0;
}

// Truncation is left out on purpose: O_TRUNC would empty the file before ClaimShare could refuse
// the opener. Create and OpenOrCreate therefore give the same flags here and differ only in
// OpenFileStream.
int SystemFlags(FileMode mode, FileAccess access, FileShare share) {
    int flags = access == FileAccess::Read ? O_RDONLY : access == FileAccess::Write ? O_WRONLY : O_RDWR;
    if (mode != FileMode::Open && mode != FileMode::Truncate)
        flags |= O_CREAT;
    if (mode == FileMode::CreateNew)
        flags |= O_EXCL;
    if (mode == FileMode::Append)
        flags |= O_APPEND;
    if (!Allows(share, FileShare::Inheritable))
        flags |= O_CLOEXEC;
    return flags;
}

QIODevice::OpenMode DeviceMode(FileMode mode, FileAccess access) {
    QIODevice::OpenMode deviceMode;
    deviceMode.setFlag(QIODevice::ReadOnly, access != FileAccess::Write);
    deviceMode.setFlag(QIODevice::WriteOnly, access != FileAccess::Read);
    deviceMode.setFlag(QIODevice::Append, mode == FileMode::Append);
    return deviceMode;
}

// An opener that shares Write takes no lock at all. Readers that share Read take a shared lock and
// can coexist; the rest need an exclusive one. LOCK_NB refuses at once instead of waiting. The
// lock belongs to the open descriptor and ends when it is closed.
void ClaimShare(int descriptor, const QString& path, FileAccess access, FileShare share) {
    if (Allows(share, FileShare::Write))
        return;
    const bool admitsReaders = access == FileAccess::Read && Allows(share, FileShare::Read);
    // Any other failure is a file system without locks, which is no reason to refuse the file.
    if (::flock(descriptor, (admitsReaders ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw IOException(Format("Could not open '{}': the file is in use.", path));
}

/// A full disk is told apart, so that the user can be told what to do about it, and a missing file, which a later try
/// may find.
[[noreturn]] void ThrowForError(int error, const QString& message) {
    if (error == ENOSPC || error == EDQUOT)
        throw DiskFullException(message);
    if (error == ENOENT)
        throw FileNotFoundException(message);
    throw IOException(message);
}

} // namespace

void ThrowWriteError(const QIODevice& target, const QString& path) {
    // Saved first, because the Qt calls below may change errno.
    const int error = errno;
    // Qt tells a full disk by the kind of its error; errno may have changed since.
    const auto* file = qobject_cast<const QFileDevice*>(&target);
    const bool isFull = file && file->error() == QFileDevice::ResourceError;
    const QString reason = target.errorString();
    ThrowForError(isFull ? ENOSPC : error,
                  path.isEmpty() ? u"Could not write: "_s + reason : Format("Could not write '{}': {}", path, reason));
}

std::unique_ptr<QFile> OpenFileStream(const QString& path, FileMode mode, FileAccess access, FileShare share) {
    // The system would end the path at the null character and open another file.
    if (path.contains(QChar()))
        throw IOException(u"A path cannot contain a null character."_s);
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), SystemFlags(mode, access, share), NewFilePermissions);
    if (descriptor < 0)
        ThrowFileError("open", path);
    auto closeOnFailure = qScopeGuard([descriptor] { ::close(descriptor); });
    // The system lets a folder be opened for reading, so it has to be refused here.
    if (QFileInfo(path).isDir())
        throw IOException(Format("Could not open '{}': it is a folder.", path));
    ClaimShare(descriptor, path, access, share);
    // Only after the lock is granted, so that a refused opener leaves the content whole.
    if ((mode == FileMode::Create || mode == FileMode::Truncate) && ::ftruncate(descriptor, 0) != 0)
        ThrowFileError("truncate", path);

    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, DeviceMode(mode, access), QFile::AutoCloseHandle))
        throw IOException(Format("Could not open '{}': {}", path, file->errorString()));
    // From here the QFile closes the descriptor; with the guard still armed, the caller would get
    // a stream whose descriptor is already closed.
    closeOnFailure.dismiss();
    return file;
}

std::unique_ptr<QIODevice> OpenMemoryStream(const QByteArray& bytes) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

QByteArray ReadFileBytes(const QString& path, const std::optional<ReadLimit>& limit) {
    // Sharing Write skips the lock, so a read works even while another stream holds the file
    // exclusively.
    const auto file = OpenFileStream(path, FileMode::Open, FileAccess::Read, FileShare::ReadWrite);
    const auto failed = [&] { return file->error() != QFile::NoError; };
    if (!limit) {
        QByteArray bytes = file->readAll();
        if (failed())
            throw IOException(Format("Could not read '{}': {}", path, file->errorString()));
        return bytes;
    }
    const QString what = Format("The file '{}'", path);
    limit->Check(what, file->size());
    // In pieces: a file that grows meanwhile, or that does not tell its size, stops at the limit.
    QByteArray bytes;
    // The reported size is only a hint and may be 0; the limit caps what is reserved.
    bytes.reserve(std::min(file->size(), limit->Bytes));
    std::array<char, 64 * 1024> piece{};
    qint64 count = 0;
    while ((count = file->read(piece.data(), piece.size())) > 0) {
        // Checked before appending, so the result never exceeds the limit. With a limit of 100000,
        // a first piece of 65536 fits and a second full one would make 131072 and is refused;
        // exactly 100000 passes.
        if (bytes.size() + count > limit->Bytes)
            limit->ThrowPassed(what);
        bytes.append(piece.data(), count);
    }
    // The loop also ends on 0, so the device's own error state is asked as well.
    if (count < 0 || failed())
        throw IOException(Format("Could not read '{}': {}", path, file->errorString()));
    return bytes;
}

void WriteAll(QIODevice& target, const QByteArray& bytes) {
    if (!FileUtils::WriteWhole(target, bytes))
        ThrowWriteError(target);
}

void Flush(QIODevice& target) {
    if (!FileUtils::WriteWhole(target, {}))
        ThrowWriteError(target);
}

QString DecodeText(const QByteArray& bytes) {
    // Bytes that are invalid in the chosen encoding become replacement characters and do not
    // throw.
    return QStringDecoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8)).decode(bytes);
}

void ThrowFileError(const char* action, const QString& path) {
    // Read before the message is built, since formatting may change errno.
    const int error = errno;
    ThrowForError(error, Format("Could not {} '{}': {}", action, path, qt_error_string(error)));
}

} // namespace Korvid
