/*
 * Claims temporary files by creating them under random names, and pushes whole buffers through
 * devices that may take only part of them at a time.
 */
#include "foundation/streams/FileUtils.h"

#include "framework/errors/Exception.h"

#include <QDir>
#include <QFileDevice>
#include <QUuid>

namespace Korvid::FileUtils {

QString GetTempFileName(const QString& extension) {
    if (extension.contains(u'/'))
        throw ArgumentException(Format("'{}' is not a file extension.", extension));
    const QString suffix = extension.isEmpty() || extension.startsWith(u'.') ? extension : u'.' + extension;
    QFile file;
    for (int attempt = 0; attempt < 10; ++attempt) {
        file.setFileName(QDir::temp().filePath(QUuid::createUuid().toString(QUuid::Id128) + suffix));
        // NewOnly makes `open` fail when the file exists, so checking the name and claiming it are
        // one step. The permissions apply from creation on.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
            return file.fileName();
    }
    throw IOException("No unique temporary file name is available.",
                      std::make_exception_ptr(IOException(file.errorString())));
}

bool WriteWhole(QIODevice& target, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const qint64 count = target.write(bytes.data(), bytes.size());
        // Zero counts as failure too, as the loop would otherwise never end.
        if (count <= 0)
            return false;
        bytes = bytes.sliced(count);
    }
    // Null for a device that is no file, such as a QBuffer; it is done once `write` has taken
    // everything.
    auto* file = qobject_cast<QFileDevice*>(&target);
    // The same holds for what the file kept in its buffer: the first flush may hand over only a part of it.
    return !file || file->flush() || file->flush();
}

} // namespace Korvid::FileUtils
