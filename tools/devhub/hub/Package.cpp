/*
 * Reads a folder into a map from path to bytes and turns such a map into a servable package. The
 * map is sorted by path, so both the hash and the archive see the files in one fixed order. The
 * constructor derives all three members from the same map, and a failed archive step throws, so no
 * half-built package comes out.
 */
#include "devhub/hub/Package.h"

#include <QCryptographicHash>
#include <QDirIterator>

#include <zip.h>

namespace DevHub {
namespace {

/// Any fixed time will do: it makes the same files give the same archive.
constexpr time_t EntryTime = 1'700'000'000;

void Check(bool hasWorked, const char* step) {
    if (!hasWorked)
        throw std::runtime_error(fmt::format("Cannot {} the package archive.", step));
}

QByteArray ReadAll(zip_source_t* source) {
    zip_stat_t stat;
    Check(zip_source_stat(source, &stat) == 0 && zip_source_open(source) == 0, "open");
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    Check(zip_source_read(source, bytes.data(), stat.size) == bytes.size(), "read");
    zip_source_close(source);
    return bytes;
}

QByteArray Zip(const PackageFiles& files) {
    // Declared before the archive, so it is released after it.
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    Check(archive != nullptr, "create");
    // The opened archive owns one reference to the buffer and drops it on closing. This second one
    // keeps the written bytes readable for ReadAll.
    zip_source_keep(buffer.get());
    for (const auto& [path, content] : files.asKeyValueRange()) {
        // The bytes are not copied here; libzip reads them in zip_close, so `files` must stay
        // unchanged until then.
        zip_source_t* source = zip_source_buffer(archive.get(), content.constData(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), path.toUtf8(), source, ZIP_FL_ENC_UTF_8);
        Check(index >= 0 && zip_file_set_mtime(archive.get(), index, EntryTime, 0) == 0, "add to");
    }
    Check(zip_close(archive.get()) == 0, "write");
    // A successful zip_close has freed the archive already, so the deleter must not run; after a
    // failed one it still has to.
    std::ignore = archive.release();
    // libzip writes no archive without entries, so there would be nothing to read.
    return files.isEmpty() ? QByteArray() : ReadAll(buffer.get());
}

QString VersionOf(const PackageFiles& files) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const auto& [path, content] : files.asKeyValueRange()) {
        // Path and size go in front of the content, so bytes cannot move between a name, a content
        // and the next file unnoticed: "a" holding "b" feeds "a", 0, "1", 0, "b".
        hash.addData(path.toUtf8() + '\0' + QByteArray::number(content.size()) + '\0');
        hash.addData(content);
    }
    return QString::fromLatin1(hash.result().toHex().left(16));
}

} // namespace

PackageFiles ReadPackageFolder(const QString& folder) {
    const QDir root(folder);
    if (!root.exists())
        throw std::runtime_error(fmt::format("There is no package folder '{}'.", folder.toStdString()));
    PackageFiles files;
    for (QDirIterator entries(folder, QDir::Files, QDirIterator::Subdirectories); entries.hasNext();) {
        QFile file(entries.next());
        const QString path = root.relativeFilePath(entries.fileInfo().absoluteFilePath());
        // Compares whole path components, so "my_node_modules" stays in.
        if (path.split(u'/').contains(u"node_modules"))
            continue;
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(fmt::format("Cannot read '{}'.", file.fileName().toStdString()));
        files.insert(path, file.readAll());
    }
    return files;
}

Package::Package(const PackageFiles& files)
    : Version(VersionOf(files)), Archive(Zip(files)), Model(files.value("generated/businessmodel.json")) {}

} // namespace DevHub
