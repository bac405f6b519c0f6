#pragma once

#include <QStringList>

#include <optional>

/// Packs the log for a diagnostic report while the logger goes on writing and rolling. Blocks; never throws.
namespace Korvid::LogArchive {

/// The ".txt" files of the logger's folder, oldest first.
QStringList GetLogFiles();

/// Replaces "logs.zip" in the logger's folder and answers its path, or nothing after logging why not.
std::optional<QString> ZipLogFiles();

} // namespace Korvid::LogArchive
