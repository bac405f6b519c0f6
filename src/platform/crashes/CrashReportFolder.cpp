#include "platform/crashes/CrashReportFolder.h"

#include "platform/crashes/CrashReportFiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstring>

namespace Korvid {
namespace {

std::optional<QByteArray> ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QMap<QByteArray, QByteArray> ParseFacts(const QByteArray& text) {
    QMap<QByteArray, QByteArray> facts;
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype space = line.indexOf(' ');
        if (space > 0)
            facts.insert(line.left(space), line.mid(space + 1));
    }
    return facts;
}

std::vector<quintptr> ParseFrames(const QByteArray& raw) {
    std::vector<quintptr> frames(raw.size() / sizeof(void*));
    std::memcpy(frames.data(), raw.constData(), frames.size() * sizeof(void*));
    // The unwinder ends the list with a null frame.
    while (!frames.empty() && frames.back() == 0)
        frames.pop_back();
    return frames;
}

} // namespace

QString CrashReportFolder::PathOf(const QString& id, const char* suffix) const {
    return folder_ + u'/' + id + QLatin1String(suffix);
}

QStringList CrashReportFolder::Ids() const {
    const QString facts = QLatin1String(CrashReportFiles::FactsSuffix);
    QStringList ids;
    // The stems begin with the zero-padded time of the run's start, so their order is that of the runs.
    for (const QString& name : QDir(folder_).entryList({u"crash-*"_s + facts}, QDir::Files, QDir::Name))
        ids.append(name.chopped(facts.size()));
    return ids;
}

std::optional<CrashDump> CrashReportFolder::Read(const QString& id) const {
    const auto text = ReadAll(PathOf(id, CrashReportFiles::FactsSuffix));
    if (!text)
        return std::nullopt;
    const auto facts = ParseFacts(*text);
    bool valid = false;
    CrashDump dump{.Id = id, .Signal = facts.value("signal").toInt(&valid)};
    if (!valid)
        return std::nullopt;
    dump.SignalName = QString::fromLatin1(facts.value("name"));
    dump.Time = facts.value("time").toLongLong();
    dump.Version = QString::fromUtf8(facts.value("version"));
    if (facts.contains("sender"))
        dump.Sender = facts.value("sender").toLongLong();
    if (facts.contains("address"))
        dump.FaultAddress = facts.value("address").toULongLong(nullptr, 16);
    if (facts.contains("exception"))
        dump.ExceptionType = QString::fromLatin1(facts.value("exception"));
    dump.Frames = ParseFrames(ReadAll(PathOf(id, CrashReportFiles::FramesSuffix)).value_or(QByteArray()));
    dump.MemoryMap = ReadAll(PathOf(id, CrashReportFiles::MapsSuffix)).value_or(QByteArray());
    if (const auto log = ReadAll(PathOf(id, CrashReportFiles::LogSuffix)))
        dump.LogText = QString::fromUtf8(*log);
    return dump;
}

void CrashReportFolder::KeepLog(const QString& id, const QString& text) const {
    QSaveFile file(PathOf(id, CrashReportFiles::LogSuffix));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.toUtf8());
        file.commit();
    }
}

bool CrashReportFolder::HasLog(const QString& id) const {
    return QFile::exists(PathOf(id, CrashReportFiles::LogSuffix));
}

void CrashReportFolder::Remove(const QString& id) const {
    // The facts go first: what remains of a report without them is a leftover.
    QFile::remove(PathOf(id, CrashReportFiles::FactsSuffix));
    for (const char* suffix :
         {CrashReportFiles::FramesSuffix, CrashReportFiles::MapsSuffix, CrashReportFiles::LogSuffix})
        QFile::remove(PathOf(id, suffix));
}

void CrashReportFolder::Prune() const {
    const QStringList ids = Ids();
    for (qsizetype index = 0; index < ids.size() - MaxReports; ++index)
        Remove(ids[index]);
    for (const QString& name : QDir(folder_).entryList({u"crash-*"_s}, QDir::Files)) {
        const QString id = name.section(u'.', 0, 0);
        if (!QFile::exists(PathOf(id, CrashReportFiles::FactsSuffix)))
            QFile::remove(folder_ + u'/' + name);
    }
}

} // namespace Korvid
