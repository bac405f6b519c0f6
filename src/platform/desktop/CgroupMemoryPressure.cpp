#include "platform/desktop/CgroupMemoryPressure.h"

#include "foundation/logging/Log.h"

#include <QFile>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Korvid {
namespace {

/// Every task of the group waiting on memory for 150 ms of 2 s is what the portal calls critical. The kernel takes
/// windows from half a second; from unprivileged processes only whole multiples of two seconds.
constexpr char Trigger[] = "full 150000 2000000";

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A mount table field, whose blanks and backslashes the kernel writes as octal escapes.
QString Unescaped(const QByteArray& field) {
    QByteArray plain;
    for (qsizetype at = 0; at < field.size(); ++at) {
        if (field[at] == '\\' && at + 3 < field.size()) {
            bool octal = false;
            const int code = field.mid(at + 1, 3).toInt(&octal, 8);
            if (octal) {
                plain.append(char(code));
                at += 3;
                continue;
            }
        }
        plain.append(field[at]);
    }
    return QString::fromUtf8(plain);
}

} // namespace

CgroupMemoryPressure::CgroupMemoryPressure(const CgroupSources& sources) {
    if (const std::optional<QString> reason = Watch(sources))
        Log::LogInfo("The memory pressure of the process's group is not followed: {}", *reason);
}

CgroupMemoryPressure::~CgroupMemoryPressure() {
    notifier_.reset();
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

std::optional<QString> CgroupMemoryPressure::PressureFileOf(const QByteArray& groups, const QByteArray& mounts) {
    std::optional<QString> group;
    for (const QByteArray& line : groups.split('\n')) {
        // The unified hierarchy is the one with number 0 and no controllers named.
        if (line.startsWith("0::"))
            group = QString::fromUtf8(line.mid(3));
    }
    if (!group || !group->startsWith(u'/'))
        return std::nullopt;
    for (const QByteArray& line : mounts.split('\n')) {
        const qsizetype separator = line.indexOf(" - ");
        if (separator < 0 || !line.mid(separator + 3).startsWith("cgroup2 "))
            continue;
        const QList<QByteArray> fields = line.left(separator).split(' ');
        if (fields.size() < 5)
            continue;
        // Inside a group namespace the mount's root is the namespace's; the group's path is seen from the same root.
        QString root = Unescaped(fields[3]);
        if (root.endsWith(u'/'))
            root.chop(1);
        if (*group != root && !group->startsWith(root + u'/'))
            continue;
        QString folder = Unescaped(fields[4]) + group->mid(root.size());
        if (!folder.endsWith(u'/'))
            folder += u'/';
        return folder + u"memory.pressure"_s;
    }
    return std::nullopt;
}

std::optional<QString> CgroupMemoryPressure::Watch(const CgroupSources& sources) {
    const std::optional<QString> file = PressureFileOf(ReadAll(sources.Groups), ReadAll(sources.Mounts));
    if (!file)
        return u"the process is in no cgroup v2 group"_s;
    descriptor_ = ::open(QFile::encodeName(*file).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    // The kernel ends the trigger's text at its last byte, so the closing zero goes with it.
    if (descriptor_ < 0 || ::write(descriptor_, Trigger, sizeof Trigger) < 0) {
        const QString reason = Format("{}: {}", *file, QString::fromLocal8Bit(std::strerror(errno)));
        if (descriptor_ >= 0)
            ::close(std::exchange(descriptor_, -1));
        return reason;
    }
    notifier_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Exception);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        thread_.Check();
        UsageIncreased.Raise(MemoryUsageLevel::OverLimit);
    });
    return std::nullopt;
}

} // namespace Korvid
