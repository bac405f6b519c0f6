#pragma once

#include "platform/files/ZipHandle.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

class QIODevice;

namespace Korvid {

/// A ZIP archive open for reading. One thread at a time; its operations block and fail with IOException.
class ZipArchive {
public:
    static ZipArchive FromFile(const QString& path);
    static ZipArchive FromBytes(QByteArray bytes);

    /// In the archive's order, with "/" as separator. A folder's name ends in one.
    QStringList EntryNames() const;
    /// What each entry says it unpacks to, in the archive's order. Reading an entry fails where it would give more.
    QList<qint64> EntrySizes() const;
    /// Nothing when there is no such entry.
    std::optional<QByteArray> ReadEntry(const QString& name);

    /// Writes every entry under `directory`, creating folders as needed. An entry that would lead outside fails the
    /// extraction before anything is written. An existing file fails it at that entry and is kept, like the entries
    /// before it. Links are written as plain files.
    void ExtractTo(const QString& directory);

private:
    ZipArchive(QByteArray bytes, ZipHandle archive);

    qint64 EntrySize(qsizetype index) const;
    void CopyEntry(qsizetype index, QIODevice& target);
    void ExtractFile(qsizetype index, const QString& path);

    /// What an archive in memory reads from.
    QByteArray bytes_;
    ZipHandle archive_;
};

} // namespace Korvid
