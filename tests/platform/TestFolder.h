#pragma once

#include "platform/files/FileStream.h"
#include "platform/files/FileSystem.h"

#include <QDirIterator>
#include <QTemporaryDir>

namespace Korvid {

/// A temporary folder whose files are named by relative paths.
class TestFolder {
public:
    QString operator()(const QString& relativePath = {}) const { return JoinPath(folder_.path(), relativePath); }

    /// Creates the folders on the way and answers the full path.
    QString Write(const QString& relativePath, const QByteArray& content) const {
        const QString path = (*this)(relativePath);
        FileSystem::CreateDirectories(QFileInfo(path).path());
        FileSystem::Replace(path, content);
        return path;
    }

    QByteArray Read(const QString& relativePath) const { return ReadFileBytes((*this)(relativePath)); }

    /// All files at any depth, sorted.
    QStringList Files() const {
        QStringList files;
        for (QDirIterator it(folder_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            files.append(QDir(folder_.path()).relativeFilePath(it.next()));
        files.sort();
        return files;
    }

private:
    QTemporaryDir folder_;
};

} // namespace Korvid
