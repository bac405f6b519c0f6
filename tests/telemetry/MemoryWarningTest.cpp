#include "platform/PrivateBus.h"
#include "platform/desktop/MemoryWarnings.h"
#include "platform/desktop/PlatformServiceProvider.h"
#include "platform/desktop/PortalMemoryMonitor.h"
#include "support/core/Await.h"
#include "support/desktop/FakeLauncher.h"
#include "telemetry/TelemetryRig.h"

#include <QDBusMessage>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// The desktop portal's memory monitor, as far as it speaks, over a real client of the telemetry service.
class MemoryWarningTest : public testing::Test {
protected:
    MemoryWarningTest() {
        EXPECT_TRUE(bus.Server.registerService(u"org.freedesktop.portal.Desktop"_s));
        Await(rig.Manager->NotifyUserAnalyticsConfirmationAsync(true));
        rig.Settle();
    }

    /// Sends the portal's signal and waits until the monitor has heard it.
    void Warn(uchar level) {
        bool heard = false;
        const Subscription listening = monitor.UsageIncreased.Subscribe([&](MemoryUsageLevel) { heard = true; });
        auto signal = QDBusMessage::createSignal(u"/org/freedesktop/portal/desktop"_s,
                                                 u"org.freedesktop.portal.MemoryMonitor"_s, u"LowMemoryWarning"_s);
        signal << QVariant::fromValue(level);
        ASSERT_TRUE(bus.Server.send(signal));
        WaitUntil([&] { return heard; });
        rig.Settle();
    }

    PrivateBus bus;
    TelemetryRig rig;
    PortalMemoryMonitor monitor{bus.Client};
    QTemporaryDir temporary;
    std::shared_ptr<PlatformServiceProvider> platform =
        std::make_shared<PlatformServiceProvider>(std::make_shared<FakeLauncher>(), temporary.path());
    MemoryWarnings warnings{monitor.UsageIncreased, platform, rig.Manager};
};

TEST_F(MemoryWarningTest, OnlyAWarningOverTheLimitSendsTheProcesssMemoryFigures) {
    for (const uchar below : {uchar{0}, uchar{50}, uchar{100}, uchar{254}})
        Warn(below);
    EXPECT_TRUE(rig.Channel->Events(u"MemoryWarning"_s).empty());

    Warn(255);
    const auto events = rig.Channel->Events(u"MemoryWarning"_s);
    ASSERT_EQ(events.size(), 1u);
    const auto& properties = events[0].Attributes;
    // Under the address sanitizer the allocator reports no heap in use, which is still a figure.
    const QRegularExpression digits(u"^(0|[1-9][0-9]*)$"_s);
    const QString native = properties.value(u"Memory.Native"_s);
    const QString managed = properties.value(u"Memory.Managed"_s);
    EXPECT_TRUE(digits.match(native).hasMatch()) << native.toStdString();
    EXPECT_TRUE(digits.match(managed).hasMatch()) << managed.toStdString();
    // What the process has in memory holds its heap.
    EXPECT_GT(native.toLongLong(), managed.toLongLong());

    Warn(255);
    EXPECT_EQ(rig.Channel->Events(u"MemoryWarning"_s).size(), 2u);
}

TEST(PortalMemoryMonitor, PlacesThePortalsLevelsOnTheApplicationsScale) {
    struct Case {
        uchar Portal;
        MemoryUsageLevel Level;
    };
    for (const Case& level :
         {Case{0, MemoryUsageLevel::Low}, Case{49, MemoryUsageLevel::Low}, Case{50, MemoryUsageLevel::Medium},
          Case{100, MemoryUsageLevel::High}, Case{254, MemoryUsageLevel::High}, Case{255, MemoryUsageLevel::OverLimit}})
        EXPECT_EQ(PortalMemoryMonitor::LevelOf(level.Portal), level.Level) << int(level.Portal);
}

} // namespace
} // namespace Korvid
