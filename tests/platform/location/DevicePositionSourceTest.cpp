#include "platform/location/DevicePositionSource.h"

#include "platform/PrivateBus.h"
#include "support/core/Await.h"

#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryFile>

namespace Korvid {
namespace {

/// The location service is looked for on the system bus, here one of the test's own.
TEST(DevicePositionSource, IsUnsupportedOnlyOnceTheBusAnswersThatItsServiceIsMissing) {
    PrivateBus bus;
    ASSERT_TRUE(qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.Address.toUtf8()));
    ASSERT_TRUE(bus.Server.registerService(u"org.example.Positions"_s));
    QTemporaryFile silence;
    ASSERT_TRUE(silence.open());
    const auto over = [&](const QString& service) {
        return DevicePositionSource::Create(
            {.Plugin = u"nmea"_s, .Parameters = {{u"nmea.source"_s, silence.fileName()}}, .BusService = service});
    };
    const auto running = over(u"org.example.Positions"_s);
    const auto missing = over(u"org.example.NoPositions"_s);
    ASSERT_TRUE(running && missing);

    // Nothing waits for the bus, so nothing is known yet.
    EXPECT_TRUE(missing->IsSupported());
    WaitUntil([&] { return !missing->IsSupported(); });
    // The bus answers in order: the running service's answers came first.
    EXPECT_TRUE(running->IsSupported());
    qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
}

/// Whether this process has loaded any plugin of Qt Positioning.
bool IsPositionPluginLoaded() {
    QFile maps(u"/proc/self/maps"_s);
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    return maps.readAll().contains((QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/position/"_s).toUtf8());
}

/// The client makes its source at start, but loads the plugin only when a position is first asked for.
TEST(DevicePositionSource, LoadsItsPluginOnlyAtItsFirstUse) {
    EXPECT_FALSE(DevicePositionSource::Create({.Plugin = u"noSuchPlugin"_s}));
    QTemporaryFile silence;
    ASSERT_TRUE(silence.open());
    const auto positions =
        DevicePositionSource::Create({.Plugin = u"nmea"_s, .Parameters = {{u"nmea.source"_s, silence.fileName()}}});
    ASSERT_TRUE(positions);
    positions->StopTracking();
    positions->StopMonitoring();
    EXPECT_FALSE(IsPositionPluginLoaded());

    const Task<Location> location = positions->GetLocationAsync({});
    EXPECT_TRUE(IsPositionPluginLoaded());
    EXPECT_TRUE(positions->IsSupported());
}

} // namespace
} // namespace Korvid
