#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <mutex>
#include <vector>

namespace Korvid {

/// The records that wait for the crash and usage service, one file each in a folder, oldest first, at most
/// `capacity` (one at least): beyond it the oldest usage event goes, or the oldest error or crash when only those
/// wait, so that a flood of usage events never pushes out a crash report. A file that cannot be removed is logged once
/// and set aside for the rest of the run, so that it is neither sent again nor counted. Any thread; the calls block on
/// the disk, so callers use the pool.
class TelemetryDiskQueue {
public:
    struct Entry {
        QString FileName;
        QByteArray Content;
    };

    TelemetryDiskQueue(QString folder, qsizetype capacity);

    /// Throws IOException when the record cannot be written; what was queued before then stays.
    void Push(const QByteArray& record, bool isUsageEvent);
    /// The oldest `count` records.
    std::vector<Entry> Peek(qsizetype count) const;
    void Remove(const std::vector<Entry>& entries);
    /// Forgets the usage events; errors and crashes stay.
    void DropUsageEvents();
    qsizetype Size() const;

private:
    QStringList FileNames() const;
    void Discard(const QString& name);

    const QString folder_;
    const qsizetype capacity_;
    mutable std::mutex mutex_;
    quint64 nextNumber_ = 0;
    QSet<QString> setAside_;
};

} // namespace Korvid
