#pragma once

#include "platform/files/ZipHandle.h"

#include <QByteArrayList>

struct zip_source;

namespace Korvid {

/// Makes a new ZIP archive, which appears complete or not at all. One thread at a time; its operations block and fail
/// with IOException.
class ZipWriter {
public:
    /// Fails when `path` exists.
    explicit ZipWriter(QString path);

    /// Takes the file as far as it is written now, even if it grows, moves or is deleted before Commit.
    void AddFile(const QString& entryName, const QString& path);
    void AddBytes(const QString& entryName, const QByteArray& bytes);
    void Commit();

private:
    void Add(const QString& entryName, zip_source* source);
    [[noreturn]] void ThrowLastError() const;

    QString path_;
    /// The library reads these only when it writes the archive.
    QByteArrayList pendingBytes_;
    ZipHandle archive_;
};

} // namespace Korvid
