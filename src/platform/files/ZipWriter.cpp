#include "platform/files/ZipWriter.h"

#include "framework/errors/Exception.h"
#include "platform/files/FileStream.h"
#include "platform/files/FileSystem.h"

#include <sys/stat.h>
#include <zip.h>

namespace Korvid {
namespace {

/// The library's default is the slowest level, for a few percent.
constexpr zip_uint32_t CompressionLevel = 6;

/// An archive without entries is its end record alone. The library writes no file for one.
QByteArray EmptyArchive() {
    constexpr qsizetype EndRecordSize = 22;
    return QByteArray("PK\x05\x06").leftJustified(EndRecordSize, '\0');
}

} // namespace

ZipWriter::ZipWriter(QString path) : path_(std::move(path)), archive_(OpenZip(path_, ZIP_CREATE | ZIP_EXCL)) {}

void ZipWriter::AddFile(const QString& entryName, const QString& path) {
    std::unique_ptr<FILE, decltype(&fclose)> file(fopen(QFile::encodeName(path).constData(), "rbe"), fclose);
    struct stat status;
    if (!file || ::fstat(fileno(file.get()), &status) != 0)
        ThrowFileError("open", path);
    if (status.st_size == 0)
        return AddBytes(entryName, {}); // To the library, length 0 means "up to wherever the end will be".
    zip_source* source = zip_source_filep(archive_.get(), file.get(), 0, status.st_size);
    if (source)
        std::ignore = file.release();
    Add(entryName, source);
}

void ZipWriter::AddBytes(const QString& entryName, const QByteArray& bytes) {
    pendingBytes_.append(bytes);
    Add(entryName, zip_source_buffer(archive_.get(), pendingBytes_.last().constData(), zip_uint64_t(bytes.size()), 0));
}

void ZipWriter::Commit() {
    if (zip_get_num_entries(archive_.get(), 0) == 0)
        return FileSystem::Replace(path_, EmptyArchive());
    if (zip_close(archive_.get()) != 0)
        ThrowLastError();
    std::ignore = archive_.release();
}

void ZipWriter::Add(const QString& entryName, zip_source* source) {
    const zip_int64_t index =
        source ? zip_file_add(archive_.get(), entryName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(source);
        ThrowLastError();
    }
    zip_set_file_compression(archive_.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, CompressionLevel);
}

void ZipWriter::ThrowLastError() const {
    throw IOException(Format("Could not write the archive '{}': {}", path_, zip_strerror(archive_.get())));
}

} // namespace Korvid
