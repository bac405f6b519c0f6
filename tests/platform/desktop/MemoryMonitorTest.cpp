/*
 * Checks where warnings about scarce memory come from. CgroupMemoryPressure works out the pressure
 * file of the process's cgroup from two process files and writes a trigger to it; MemoryMonitor
 * listens to the desktop portal on D-Bus and falls back to that file where the portal offers no
 * memory monitor. StandInGroup lays out such files in a temporary folder and PrivateBus supplies a
 * separate bus, so only one test needs the machine's real cgroup.
 */
#include "platform/desktop/MemoryMonitor.h"

#include "platform/PrivateBus.h"
#include "platform/desktop/CgroupMemoryPressure.h"
#include "support/core/Await.h"
#include "support/logging/LogCapture.h"

#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

TEST(CgroupMemoryPressure, FindsThePressureFileOfTheProcesssGroupInTheUnifiedHierarchy) {
    // In a mount line the fourth field is the mount's root and the fifth the mount point; the file
    // system type follows the lone dash.
    const QByteArray unified = "36 25 0:30 / /sys/fs/cgroup rw,nosuid shared:9 - cgroup2 cgroup2 rw,nsdelegate\n";
    const QByteArray hybrid = "30 25 0:26 / /sys/fs/cgroup/memory rw shared:12 - cgroup cgroup rw,memory\n"
                              "46 36 0:42 / /sys/fs/cgroup/unified rw,relatime - cgroup2 cgroup2 rw\n";
    struct Case {
        const char* Name;
        QByteArray Groups;
        QByteArray Mounts;
        std::optional<QString> File;
    };
    // The group comes from the line that starts with 0::, and the mount's root is cut from its
    // front: /ns/app with root /ns, mounted on /sys/fs/cgroup, gives /sys/fs/cgroup/app. A group
    // outside that root has no file, and \040 is the octal escape of a blank.
    const Case cases[] = {
        {"unified", "0::/user.slice/user-1000.slice/app.scope\n", unified,
         u"/sys/fs/cgroup/user.slice/user-1000.slice/app.scope/memory.pressure"_s},
        {"hybrid, beside the first version's controllers", "4:memory:/jobs/7\n0::/jobs/7\n", hybrid,
         u"/sys/fs/cgroup/unified/jobs/7/memory.pressure"_s},
        {"the root group", "0::/\n", unified, u"/sys/fs/cgroup/memory.pressure"_s},
        {"a group namespace's mount", "0::/ns/app\n", "50 40 0:30 /ns /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n",
         u"/sys/fs/cgroup/app/memory.pressure"_s},
        {"an escaped blank in the mount", "0::/a\n", "50 40 0:30 / /mnt/my\\040groups rw - cgroup2 none rw\n",
         u"/mnt/my groups/a/memory.pressure"_s},
        {"the first version only", "4:memory:/jobs/7\n1:name=systemd:/\n", hybrid, std::nullopt},
        {"no unified mount", "0::/jobs/7\n", "30 25 0:26 / /sys/fs/cgroup/memory rw - cgroup cgroup rw\n",
         std::nullopt},
        {"a group outside the mount's root", "0::/other\n", "50 40 0:30 /ns /sys/fs/cgroup rw - cgroup2 c rw\n",
         std::nullopt},
        {"nothing readable", "", "", std::nullopt},
    };
    for (const Case& example : cases)
        EXPECT_EQ(CgroupMemoryPressure::PressureFileOf(example.Groups, example.Mounts), example.File) << example.Name;
}

/// A group's folder and the two process files that lead to it, with a plain file standing for memory.pressure.
class StandInGroup {
public:
    explicit StandInGroup(bool withPressureFile = true, const QByteArray& groups = "0::/app.scope\n") {
        // The folder named groups plays the mount point and app.scope the process's group, so by
        // default Sources leads to PressureFile.
        QDir(folder_.path()).mkpath(u"groups/app.scope"_s);
        Write(Sources.Groups, groups);
        Write(Sources.Mounts, "46 36 0:42 / " + QFile::encodeName(folder_.filePath(u"groups"_s)) +
                                  " rw,relatime - cgroup2 cgroup2 rw\n");
        if (withPressureFile)
            Write(PressureFile, {});
    }

    QByteArray Pressure() const {
        QFile file(PressureFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    // ASSERT_TRUE returns from the function it stands in, which must therefore return void; a
    // constructor cannot hold it.
    static void Write(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir folder_;

public:
    // Both members are made from folder_ and must stay behind it, because members are initialised
    // in the order of their declaration.
    const CgroupSources Sources{.Groups = folder_.filePath(u"cgroup"_s), .Mounts = folder_.filePath(u"mountinfo"_s)};
    const QString PressureFile = folder_.filePath(u"groups/app.scope/memory.pressure"_s);
};

// In a trigger, full means time in which all non-idle tasks of the group stall at once. The
// numbers are microseconds: 150 ms of such stalls within a window of 2 s raise the event.
TEST(CgroupMemoryPressure, ArmsATriggerOfWholeStallsOnTheGroupsPressureFile) {
    const StandInGroup group;
    const CgroupMemoryPressure pressure(group.Sources);
    EXPECT_TRUE(pressure.IsWatching());
    // The kernel cuts the last byte that it is given, which must therefore be the closing zero.
    EXPECT_EQ(group.Pressure(), QByteArray("full 150000 2000000", sizeof "full 150000 2000000"));
}

TEST(CgroupMemoryPressure, WithoutAGroupOrItsPressureFileLogsOnceAndWatchesNothing) {
    struct Case {
        const char* Name;
        StandInGroup Group;
        const char* Logged;
    };
    Case cases[] = {{"first version only", StandInGroup(true, "4:memory:/app.scope\n"), "no cgroup v2 group"},
                    {"no pressure file", StandInGroup(false), "memory.pressure: No such file or directory"}};
    for (Case& example : cases) {
        const LogCapture log;
        const CgroupMemoryPressure pressure(example.Group.Sources);
        EXPECT_FALSE(pressure.IsWatching()) << example.Name;
        const QStringList lines = log.Messages().filter(u"memory pressure of the process's group is not followed"_s);
        ASSERT_EQ(lines.size(), 1) << example.Name << log.Text().toStdString();
        EXPECT_TRUE(lines[0].contains(QString::fromUtf8(example.Logged))) << lines[0].toStdString();
    }
}

TEST(CgroupMemoryPressure, TheKernelTakesTheTriggerOnTheProcesssOwnGroup) {
    QFile groups(u"/proc/self/cgroup"_s), mounts(u"/proc/self/mountinfo"_s);
    ASSERT_TRUE(groups.open(QIODevice::ReadOnly) && mounts.open(QIODevice::ReadOnly));
    const std::optional<QString> file = CgroupMemoryPressure::PressureFileOf(groups.readAll(), mounts.readAll());
    // Only the real kernel can judge the trigger's text, since a plain file takes whatever is
    // written. Where the file is missing or not writable, there is nothing to try.
    if (!file || !QFileInfo(*file).isWritable())
        GTEST_SKIP() << "this machine gives the process no writable memory.pressure";
    const LogCapture log;
    const CgroupMemoryPressure pressure;
    EXPECT_TRUE(pressure.IsWatching()) << log.Text().toStdString();
}

/// The portal's memory monitor, as far as it tells its version.
class FakeMemoryMonitor : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.MemoryMonitor")
    Q_PROPERTY(uint version READ Version)

public:
    uint Version() const { return 1; }
};

TEST(MemoryMonitor, FollowsTheGroupsPressureOnlyWhereThePortalHasNoMemoryMonitor) {
    const StandInGroup group;
    {
        PrivateBus bus;
        const MemoryMonitor monitor(bus.Client, group.Sources);
        // The monitor learns from the bus that there is no portal, so the fallback may come later
        // than the constructor.
        WaitUntil([&] { return monitor.FollowsGroupPressure(); });
    }
    {
        PrivateBus bus;
        FakeMemoryMonitor portal;
        // The object is registered before the name is taken, so whoever sees the name also finds
        // the version property.
        ASSERT_TRUE(bus.Server.registerObject(u"/org/freedesktop/portal/desktop"_s, &portal,
                                              QDBusConnection::ExportAllProperties));
        ASSERT_TRUE(bus.Server.registerService(u"org.freedesktop.portal.Desktop"_s));
        const MemoryMonitor monitor(bus.Client, group.Sources);
        std::optional<MemoryUsageLevel> heard;
        const Subscription listening = monitor.UsageIncreased.Subscribe([&](MemoryUsageLevel level) { heard = level; });
        // The fake has no signal of its own, so the message is built by hand. Its argument must be
        // a D-Bus byte, hence uchar; 255 arrives as OverLimit.
        auto signal = QDBusMessage::createSignal(u"/org/freedesktop/portal/desktop"_s,
                                                 u"org.freedesktop.portal.MemoryMonitor"_s, u"LowMemoryWarning"_s);
        signal << QVariant::fromValue(uchar{255});
        ASSERT_TRUE(bus.Server.send(signal));
        WaitUntil([&] { return heard.has_value(); });
        EXPECT_EQ(heard, MemoryUsageLevel::OverLimit);
        // Asked only after the signal was heard, since right after construction false could mean
        // that the answer is still due.
        EXPECT_FALSE(monitor.FollowsGroupPressure());
    }
    {
        const MemoryMonitor monitor(QDBusConnection(u"no bus"_s), group.Sources);
        // Without a connection there is no answer to wait for, and the fallback is in place at
        // once.
        EXPECT_TRUE(monitor.FollowsGroupPressure());
    }
}

} // namespace
} // namespace Korvid

#include "MemoryMonitorTest.moc"
