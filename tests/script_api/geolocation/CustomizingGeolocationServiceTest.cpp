#include "script_api/geolocation/CustomizingGeolocationService.h"

#include "foundation/settings/SettingsStorageProvider.h"
#include "foundation/time/DateTimeService.h"
#include "platform/desktop/DevicePermissions.h"
#include "platform/location/GeolocationService.h"
#include "support/scripting/TestEngine.h"
#include "support/ui/TestWindow.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

TEST(GeolocationModule, ReportsThatADesktopHasNoLocation) {
    const TestWindow window; // Permissions are asked in it.
    QTemporaryDir folder;
    const auto service = std::make_shared<GeolocationService>(
        nullptr, std::make_shared<DevicePermissions>(), std::make_shared<SettingsStorageProvider>(folder.path()),
        std::make_shared<DateTimeService>(), [](QString, QString, QString) { return Task<>(); });
    TestEngine js;
    js.Register(std::make_shared<CustomizingGeolocationService>(service));
    js.Load(u"var geolocation = require('geolocation/v1');"_s);

    const Value status = js.Eval(u"await geolocation.getGeolocationStatusAsync()"_s);
    EXPECT_EQ(status["isSupported"], Value(false));
    EXPECT_EQ(status["isTrackingRunning"], Value(false));
    EXPECT_EQ(status["isMonitoringRunning"], Value(false));
    for (const QString& call :
         {u"getCurrentLocationAsync({})"_s, u"startTrackingAsync(() => {}, null, {distance: 5})"_s,
          u"startMonitoringAsync('m', [{regionId: 'r', latitude: 1, longitude: 2, radius: 3}], "
          u"() => {}, null, {})"_s})
        EXPECT_EQ(js.ErrorOf(u"await geolocation."_s + call), "NotSupported") << call.toStdString();
    js.Run(u"geolocation.stopTracking(); geolocation.stopMonitoring('never started')"_s);
}

} // namespace
} // namespace Korvid
