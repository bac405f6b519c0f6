#pragma once

#include <QList>
#include <QStringList>

#include <mutex>

namespace Korvid {

/// The most recent samples of the working set. Thread-safe.
class MemoryHistory {
public:
    /// Adds a sample and answers those that are kept, oldest first.
    QList<qint64> Add(qint64 bytes);

    /// A graph for the log, one column for each value (at least one) in units of `resolution`, the highest on top.
    static QStringList DrawGraph(QList<qint64> values, int numberOfLines, qint64 resolution);

private:
    std::mutex mutex_;
    QList<qint64> samples_;
};

} // namespace Korvid
