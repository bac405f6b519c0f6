#pragma once

#include "framework/support/Prelude.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace Korvid {

/// A crash of an earlier run as its handlers left it. A plain value.
struct CrashDump {
    QString Id;
    int Signal = 0;
    QString SignalName;
    /// Seconds since 1970.
    qint64 Time = 0;
    QString Version;
    /// The process that sent the signal, for a signal that did not come from a fault.
    std::optional<qint64> Sender;
    std::optional<quintptr> FaultAddress;
    /// The mangled type of the exception that nobody handled, for a crash in `std::terminate`.
    std::optional<QString> ExceptionType;
    /// Innermost first.
    std::vector<quintptr> Frames;
    QByteArray MemoryMap;
    /// Absent until the next start has kept it.
    std::optional<QString> LogText;
};

/// The folder where the crash handlers leave their reports (see `CrashReportFiles`), at most `MaxReports` of them.
/// Any thread, one at a time: the calls read and write the disk.
class CrashReportFolder {
public:
    /// Beyond these, the oldest reports are dropped: a client that crashes at every start says it with the newest.
    static constexpr qsizetype MaxReports = 10;

    explicit CrashReportFolder(QString folder) : folder_(std::move(folder)) {}

    /// The stems of the complete reports, oldest first.
    QStringList Ids() const;
    /// Nothing for a report that cannot be read, which is best removed.
    std::optional<CrashDump> Read(const QString& id) const;
    void KeepLog(const QString& id, const QString& text) const;
    bool HasLog(const QString& id) const;
    void Remove(const QString& id) const;
    /// Removes the oldest complete reports beyond `MaxReports`, and the leftovers of reports never completed.
    void Prune() const;

private:
    QString PathOf(const QString& id, const char* suffix) const;

    const QString folder_;
};

} // namespace Korvid
