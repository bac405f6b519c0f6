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

/// Keeps the tracking's error callback, so that a test can report a failure through it.
class FailingTracking final : public IGeolocationService {
public:
    Task<Location> GetLocationAsync(Value) override {
        throw GeolocationException(GeolocationServiceErrorCode::Unknown);
    }
    Task<GeolocationStatus> GetGeolocationStatusAsync() override { co_return {}; }
    Task<std::optional<QString>> StartTrackingAsync(LocationCallback, ErrorCallback onError, Value) override {
        OnError = std::move(onError);
        co_return std::nullopt;
    }
    void StopTracking() override {}
    Task<std::optional<QString>> StartMonitoringAsync(MonitoringRegionList, Value) override { co_return std::nullopt; }
    void StopMonitoring(const QString&) override {}

    ErrorCallback OnError;
};

TEST(GeolocationModule, HandsATrackingFailureToTheScriptAsTheCodesNumberAndTheStatus) {
    const auto service = std::make_shared<FailingTracking>();
    TestEngine js;
    js.Register(std::make_shared<CustomizingGeolocationService>(service));
    js.Run(u"globalThis.failures = []; await require('geolocation/v1').startTrackingAsync(() => {}, "
           u"async (code, status) => { failures.push([code, status.isSupported]); }, {distance: 5})"_s);
    ASSERT_TRUE(service->OnError);
    Await(service->OnError(GeolocationServiceErrorCode::MissingPermission, {}));
    EXPECT_EQ(js.Eval(u"JSON.stringify(failures)"_s), Value("[[2,false]]"));
}

} // namespace
} // namespace Korvid
