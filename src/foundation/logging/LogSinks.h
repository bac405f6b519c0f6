#pragma once

#include "foundation/logging/LogFile.h"

#include <QStringList>

#include <memory>

namespace spdlog::sinks {
class sink;
}

namespace Korvid {

/// Where finished lines go: the rolling file, the most recent ones in memory and, if wanted, the console. It belongs
/// to the "log" thread.
class LogSinks {
public:
    static constexpr qsizetype MaxRecentLines = 1000;

    /// The recent lines start with the end of the previous run's log, for the report about a crash.
    LogSinks(LogFile file, bool useConsole);
    ~LogSinks();

    /// On return the line is with the operating system, so it survives the death of the process. While the file
    /// cannot be written, lines still reach the other sinks.
    void Write(const QString& line);

    const QStringList& RecentLines() const { return recentLines_; }
    /// The lines that begin in the last 45,000 bytes of a log file, at most `MaxRecentLines`, without their line
    /// ends. Only a line that the read starts inside is left out: the file's own first line is whole.
    static QStringList LastLinesOf(const QString& path);
    void ClearRecentLines() { recentLines_.clear(); }

private:
    void WriteToFile(const QByteArray& line);
    void TrimRecentLines();

    const LogFile file_;
    const bool useConsole_;
    QStringList recentLines_;
    std::unique_ptr<spdlog::sinks::sink> fileSink_;
};

} // namespace Korvid
