#include "foundation/logging/LogSinks.h"

#include <QFile>
#include <QFileInfo>

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>

namespace Korvid {

namespace {

constexpr qint64 PreloadedBytes = 45000;

std::unique_ptr<spdlog::sinks::sink> OpenFileSink(const LogFile& file) {
    auto sink = std::make_unique<spdlog::sinks::rotating_file_sink_st>(
        QFile::encodeName(file.AbsoluteName()).toStdString(), file.Size, file.MaxArchiveSize);
    sink->set_formatter(std::make_unique<spdlog::pattern_formatter>("%v", spdlog::pattern_time_type::local, "\r\n"));
    return sink;
}

} // namespace

LogSinks::LogSinks(LogFile file, bool useConsole)
    : file_(std::move(file)), useConsole_(useConsole), recentLines_(LastLinesOf(file_.AbsoluteName())) {
    TrimRecentLines();
}

LogSinks::~LogSinks() = default;

QStringList LogSinks::LastLinesOf(const QString& path) {
    QFile file(path);
    const qint64 start = std::max<qint64>(0, file.size() - PreloadedBytes);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(start))
        return {};
    // Past the start, the first line is likely cut; the last one ends the file.
    QStringList lines = QString::fromUtf8(file.read(PreloadedBytes)).split(u'\n').mid(start > 0 ? 1 : 0);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    if (lines.size() > MaxRecentLines)
        lines.remove(0, lines.size() - MaxRecentLines);
    return lines;
}

void LogSinks::Write(const QString& line) {
    recentLines_.append(line);
    TrimRecentLines();

    const QByteArray utf8 = line.toUtf8();
    if (useConsole_) {
        std::puts(utf8.constData());
        std::fflush(stdout);
    }
    WriteToFile(utf8);
}

void LogSinks::WriteToFile(const QByteArray& line) {
    const QString path = file_.AbsoluteName();
    const qint64 before = QFileInfo(path).size();
    try {
        if (!fileSink_)
            fileSink_ = OpenFileSink(file_);
        fileSink_->log({{}, spdlog::level::info, {line.constData(), static_cast<std::size_t>(line.size())}});
        fileSink_->flush();
    } catch (const spdlog::spdlog_ex&) {
        fileSink_.reset(); // Perhaps the disk is full. The next line tries again.
        // What reached the file of this line would run into the next one. Past a roll the file holds only this line.
        if (const qint64 after = QFileInfo(path).size(); after != before)
            QFile::resize(path, after > before ? before : 0);
    }
}

void LogSinks::TrimRecentLines() {
    if (recentLines_.size() > MaxRecentLines)
        recentLines_.remove(0, recentLines_.size() - MaxRecentLines);
}

} // namespace Korvid
