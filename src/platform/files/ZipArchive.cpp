/*
 * Reads ZIP archives from a file or from memory through the ZIP library. An entry is addressed by
 * its position, which is the same in the lists of names and sizes and in the library. ReadEntry
 * and ExtractTo both unpack through CopyEntry, which holds each entry to its declared size. A
 * library error becomes an IOException.
 */
#include "platform/files/ZipArchive.h"

#include "framework/errors/Exception.h"
#include "platform/files/FileStream.h"
#include "platform/files/FileSystem.h"

#include <QBuffer>
#include <QScopeGuard>

#include <zip.h>

namespace Korvid {
namespace {

constexpr qsizetype ChunkSize = 256 * 1024;

[[noreturn]] void ThrowDamaged(const char* reason) {
    throw IOException(Format("The archive cannot be read: {}", reason));
}

} // namespace

ZipArchive::ZipArchive(QByteArray bytes, ZipHandle archive) : bytes_(std::move(bytes)), archive_(std::move(archive)) {}

ZipArchive ZipArchive::FromFile(const QString& path) {
    return {{}, OpenZip(path, ZIP_RDONLY)};
}

ZipArchive ZipArchive::FromBytes(QByteArray bytes) {
    if (bytes.isEmpty())
        ThrowDamaged("it is empty"); // The library would take it for a new archive.
    zip_error_t error;
    zip_error_init(&error);
    const auto releaseError = qScopeGuard([&] { zip_error_fini(&error); });
    // The 0 leaves the bytes with us: the source reads them in place, so they must live as long as
    // the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    ZipHandle archive(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr);
    if (!archive) {
        // Only a successful open takes over the source; after a failed one it is still ours to
        // free.
        zip_source_free(source);
        ThrowDamaged(zip_error_strerror(&error));
    }
    // The move hands over the array's heap block, so the address that the source reads from stays
    // valid.
    return {std::move(bytes), std::move(archive)};
}

QStringList ZipArchive::EntryNames() const {
    QStringList names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive_.get(), 0); ++index) {
        // Some tools write backslashes, which the format does not allow.
        names.append(QString::fromUtf8(zip_get_name(archive_.get(), zip_uint64_t(index), 0)).replace(u'\\', u'/'));
    }
    return names;
}

QList<qint64> ZipArchive::EntrySizes() const {
    QList<qint64> sizes;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive_.get(), 0); ++index)
        sizes.append(EntrySize(index));
    return sizes;
}

qint64 ZipArchive::EntrySize(qsizetype index) const {
    zip_stat_t stat;
    if (zip_stat_index(archive_.get(), zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        ThrowDamaged(zip_strerror(archive_.get()));
    // The format's sizes are unsigned; a larger one is capped, as it would turn negative here and
    // fail every comparison.
    return qint64(std::min<zip_uint64_t>(stat.size, std::numeric_limits<qint64>::max()));
}

std::optional<QByteArray> ZipArchive::ReadEntry(const QString& name) {
    // Of entries with equal names the first is read. The name must use "/", as EntryNames has
    // replaced backslashes.
    const qsizetype index = EntryNames().indexOf(name);
    if (index < 0)
        return std::nullopt;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CopyEntry(index, buffer);
    return buffer.data();
}

void ZipArchive::ExtractTo(const QString& directory) {
    const QStringList names = EntryNames();
    // All names are checked before the first folder is created. "a/../b" is refused too, although
    // it would stay inside.
    for (const QString& name : names) {
        if (name.split(u'/').contains(u".."_s) || !FileSystem::IsInside(JoinPath(directory, name), directory))
            throw IOException(Format("The archive entry '{}' would be written outside '{}'.", name, directory));
    }
    FileSystem::CreateDirectories(directory);
    for (qsizetype index = 0; index < names.size(); ++index) {
        const QString path = JoinPath(directory, names[index]);
        // For "a/b.txt" this creates "a"; for the folder entry "a/b/" it creates "a/b" itself, so
        // nothing is left to extract.
        FileSystem::CreateDirectories(QFileInfo(path).path());
        if (!path.endsWith(u'/'))
            ExtractFile(index, path);
    }
}

void ZipArchive::ExtractFile(qsizetype index, const QString& path) {
    const auto file = OpenFileStream(path, FileMode::CreateNew, FileAccess::Write, FileShare::ReadWrite);
    // Set up only after the file was created here, so a file that was there before is not removed.
    auto removeIfIncomplete = qScopeGuard([&] { QFile::remove(path); });
    CopyEntry(index, *file);
    // Flushed while the guard is still active, so that a failure here removes the file as well.
    Flush(*file);
    removeIfIncomplete.dismiss();
}

void ZipArchive::CopyEntry(qsizetype index, QIODevice& target) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        zip_fopen_index(archive_.get(), zip_uint64_t(index), 0), zip_fclose);
    if (!entry)
        ThrowDamaged(zip_strerror(archive_.get()));
    // The library checks the declared size only at the end, so an entry that understates it could fill the disk.
    const qint64 declared = EntrySize(index);
    qint64 copied = 0;
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    // The checksum is verified by the read that finds the end.
    while (const zip_int64_t count = zip_fread(entry.get(), chunk.data(), ChunkSize)) {
        if (count < 0)
            ThrowDamaged(zip_file_strerror(entry.get()));
        copied += count;
        // Compared before writing: with 10 bytes declared, a chunk that brings the count to 11
        // throws and never reaches the target.
        if (copied > declared)
            ThrowDamaged("an entry holds more than it declares");
        WriteAll(target, QByteArray::fromRawData(chunk.constData(), count));
    }
}

} // namespace Korvid
