#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/desktop/MemoryUsageLevel.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QSocketNotifier;

namespace Korvid {

/// Where the process's control groups and mounts are read; tests give files of their own.
struct CgroupSources {
    QString Groups = u"/proc/self/cgroup"_s;
    QString Mounts = u"/proc/self/mountinfo"_s;
};

/// Tells when the process's own control group stalls on memory, through a pressure trigger on its cgroup v2
/// memory.pressure file. Where there is no such file, or it takes no trigger, it logs that once and tells nothing.
/// UI thread.
class CgroupMemoryPressure final : public QObject {
    Q_OBJECT

public:
    explicit CgroupMemoryPressure(const CgroupSources& sources = {});
    ~CgroupMemoryPressure() override;

    /// The memory.pressure file of the group that `groups` (as /proc/self/cgroup reads) names in the unified
    /// hierarchy, under its mount in `mounts` (as /proc/self/mountinfo reads); none without a unified hierarchy.
    static std::optional<QString> PressureFileOf(const QByteArray& groups, const QByteArray& mounts);

    bool IsWatching() const { return notifier_ != nullptr; }

    Event<MemoryUsageLevel> UsageIncreased;

private:
    /// The reason it cannot watch, or nothing when it watches.
    std::optional<QString> Watch(const CgroupSources& sources);

    ThreadAffinity thread_;
    int descriptor_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace Korvid
