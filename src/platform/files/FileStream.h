#pragma once

#include "platform/files/ReadLimit.h"

#include <QFile>
#include <QString>

#include <memory>
#include <optional>

namespace Korvid {

enum class FileMode { CreateNew = 1, Create = 2, Open = 3, OpenOrCreate = 4, Truncate = 5, Append = 6 };

enum class FileAccess { Read = 1, Write = 2, ReadWrite = 3 };

/// What other openers may do while a stream is open. This is an advisory lock: it binds only those who open the file
/// through OpenFileStream without sharing Write themselves, and never keeps a file from being deleted.
enum class FileShare { None = 0, Read = 1, Write = 2, ReadWrite = 3, Delete = 4, Inheritable = 16 };

constexpr FileShare operator|(FileShare left, FileShare right) {
    return FileShare(int(left) | int(right));
}

/// Opens a file, or throws IOException. A refused opener leaves the content alone.
std::unique_ptr<QFile> OpenFileStream(const QString& path, FileMode mode, FileAccess access, FileShare share);

/// A stream over `bytes`, open for reading.
std::unique_ptr<QIODevice> OpenMemoryStream(const QByteArray& bytes);

/// The whole content of a file, or IOException. With a `limit`, a larger file is refused (TooLargeException) before it
/// is read, and one whose size the system does not tell, such as a pipe or a file of /proc, once it passes the limit.
QByteArray ReadFileBytes(const QString& path, const std::optional<ReadLimit>& limit = std::nullopt);

/// Writes all of `bytes`, or throws IOException.
void WriteAll(QIODevice& target, const QByteArray& bytes);

/// Hands what a file stream has buffered to the system, so that a full disk shows as an IOException and not as a
/// short file.
void Flush(QIODevice& target);

/// Decodes by the byte-order mark, as UTF-8 without one.
QString DecodeText(const QByteArray& bytes);

/// Throws the failure of a write to `target`, with the reason that the device gives: DiskFullException for a full
/// disk, else IOException. Use it after FileUtils::WriteWhole, which makes sure that the device has a reason.
[[noreturn]] void ThrowWriteError(const QIODevice& target, const QString& path = {});

/// Throws IOException "Could not <action> '<path>': <the text of errno>".
[[noreturn]] void ThrowFileError(const char* action, const QString& path);

} // namespace Korvid
