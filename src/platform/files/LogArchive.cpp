#include "platform/files/LogArchive.h"

#include "foundation/logging/Log.h"
#include "foundation/logging/LogFile.h"
#include "foundation/logging/PrivateLogLines.h"
#include "framework/errors/Exception.h"
#include "platform/files/FileSystem.h"
#include "platform/files/ZipWriter.h"

#include <QFile>

#include <sys/stat.h>

#include <utility>
#include <vector>

namespace Korvid::LogArchive {
namespace {

QDateTime CreationTime(const QString& path) {
    const QFileInfo info(path);
    // Not every file system records a birth time.
    return info.birthTime().isValid() ? info.birthTime() : info.lastModified();
}

void AddUnlessRolledAway(ZipWriter& writer, const FileInfo& file) {
    for (int attemptsLeft = 2; FileSystem::IsFile(file.FullName()); --attemptsLeft) {
        try {
            QFile log(file.FullName());
            if (!log.open(QIODevice::ReadOnly))
                throw IOException(Format("{} cannot be read: {}", log.fileName(), log.errorString()));
            return writer.AddBytes(file.Name(), PrivateLogLines::Without(log.readAll()));
        } catch (const IOException&) {
            // While the logger rolls, a name is gone for a moment.
            if (attemptsLeft == 0)
                throw;
        }
    }
}

/// The log files with the file that each name stands for at the moment.
std::vector<std::pair<QString, ino_t>> Snapshot() {
    std::vector<std::pair<QString, ino_t>> files;
    for (const QString& path : GetLogFiles()) {
        struct stat status{};
        files.emplace_back(path, ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0);
    }
    return files;
}

} // namespace

QStringList GetLogFiles() {
    try {
        std::multimap<QDateTime, QString> byAge;
        for (const FileInfo& file : FileSystem::ListFiles(Log::File().Path)) {
            if (file.FullName().endsWith(u".txt"))
                byAge.emplace(CreationTime(file.FullName()), file.FullName());
        }
        QStringList paths;
        for (const auto& [created, path] : byAge)
            paths.append(path);
        return paths;
    } catch (...) {
        Log::LogErrorException(std::current_exception(), "Log files could not be found.");
        return {};
    }
}

std::optional<QString> ZipLogFiles() {
    try {
        const QString archivePath = JoinPath(Log::File().Path, u"logs.zip"_s);
        if (!FileSystem::TryDeleteFile(archivePath)) {
            Log::LogError("Logs can't be zipped, files might be blocked.");
            return std::nullopt;
        }
        // A roll between the listing and the opening puts a new file under a listed name and moves what it held
        // to another: such an archive is made again, from the files as they are after the roll.
        constexpr int Attempts = 3;
        for (int attempt = 1;; ++attempt) {
            const auto files = Snapshot();
            ZipWriter writer(archivePath);
            for (const auto& [path, identity] : files)
                AddUnlessRolledAway(writer, FileInfo(path));
            if (attempt < Attempts && Snapshot() != files)
                continue;
            writer.Commit();
            return archivePath;
        }
    } catch (...) {
        Log::LogErrorException(std::current_exception(), "The archive with log files could not be created.");
        return std::nullopt;
    }
}

} // namespace Korvid::LogArchive
