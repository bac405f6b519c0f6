/*
 * Runs scripts against the geolocation module and checks what they get back. The module sits on
 * the real service without a position source, on a fake that keeps the error callback, or on the
 * real service over Qt's NMEA plugin, which reads a file the fixture writes. In the last case a
 * fix goes from the file through the source and the service into a script callback, which pushes a
 * text onto the script array `heard`; the C++ side polls that with Heard() inside WaitUntil.
 * Failures are raised by the tests themselves, through the kept callback or the plugin's error
 * signal.
 */
#include "script_api/geolocation/CustomizingGeolocationService.h"

#include "foundation/settings/SettingsStorageProvider.h"
#include "foundation/time/DateTimeService.h"
#include "platform/desktop/DevicePermissions.h"
#include "platform/location/DevicePositionSource.h"
#include "platform/location/GeolocationService.h"
#include "platform/location/PositionPermissions.h"
#include "support/scripting/TestEngine.h"
#include "support/ui/TestWindow.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

TEST(GeolocationModule, ReportsThatADesktopHasNoLocation) {
    const TestWindow window; // Permissions are asked in it.
    QTemporaryDir folder;
    // The null source is what makes the service unsupported here; it is also what
    // DevicePositionSource::Create returns for an unknown plugin.
    const auto service = std::make_shared<GeolocationService>(
        nullptr, std::make_shared<DevicePermissions>(), std::make_shared<SettingsStorageProvider>(folder.path()),
        std::make_shared<DateTimeService>(), [](QString, QString, DialogOption) { return Task<>(); });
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
    // Without co_await or co_return this is no coroutine, so it throws at the call itself and not
    // when the task is awaited.
    Task<Location> GetLocationAsync(Value) override {
        throw GeolocationException(GeolocationServiceErrorCode::Unknown);
    }
    Task<GeolocationStatus> GetGeolocationStatusAsync() override { co_return {}; }
    Task<std::optional<QString>> StartTrackingAsync(LocationCallback, ErrorCallback onError, Value) override {
        // Kept past the end of this call, because the test invokes it only after the script's
        // await has finished.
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
    // The braces make a default status, which the script sees with isSupported false, and
    // MissingPermission arrives as the number 2. Awaiting the callback lets the script's async
    // function push its entry before `failures` is read.
    Await(service->OnError(GeolocationServiceErrorCode::MissingPermission, {}));
    EXPECT_EQ(js.Eval(u"JSON.stringify(failures)"_s), Value("[[2,false]]"));
}

/// One fix as a receiver writes it: where, when (seconds after midnight), at what speed (knots) and course, and how
/// high.
QByteArray NmeaFix(double seconds, double latitude, double longitude) {
    // Writes NMEA's degrees and minutes as one number: 52.5190 gives 52 whole degrees and 0.5190 *
    // 60 = 31.14 minutes, hence 5231.1400, and 13.4050 with width 3 gives 01324.3000. The sign is
    // dropped and the caller writes a fixed N and E, so only northern and eastern positions come
    // out right.
    const auto degrees = [](double value, int width) {
        const double whole = std::floor(std::abs(value));
        return u"%1%2"_s.arg(int(whole), width, 10, QChar(u'0')).arg((std::abs(value) - whole) * 60, 7, 'f', 4, u'0');
    };
    // The clock starts at nine: 0.2 seconds gives 090000.20. fmod keeps the fraction that int()
    // cuts off, without which five of the walk's six fixes would share a time.
    const QString time = u"%1%2%3"_s.arg(int(seconds) / 3600 + 9, 2, 10, QChar(u'0'))
                             .arg(int(seconds) / 60 % 60, 2, 10, QChar(u'0'))
                             .arg(std::fmod(seconds, 60), 5, 'f', 2, QChar(u'0'));
    const QString at = degrees(latitude, 2) + u",N,"_s + degrees(longitude, 3) + u",E"_s;
    const auto sentence = [](const QString& body) {
        char sum = 0;
        for (const char c : body.toLatin1())
            sum ^= c;
        // The bodies are already in upper case, so toUpper changes only the checksum's hexadecimal
        // letters; altering a body here would make its sum wrong.
        return u"$%1*%2\r\n"_s.arg(body).arg(quint8(sum), 2, 16, QChar(u'0')).toUpper().toLatin1();
    };
    // Speed, course and date are only in the first sentence and the altitude only in the second;
    // both carry the same time and place. The test of the current position expects these
    // constants: 1.5 knots, 87 degrees, 2 March 2024 and 34.5 m.
    return sentence(u"GPRMC,%1,A,%2,1.5,87.0,020324,,,A"_s.arg(time, at)) +
           sentence(u"GPGGA,%1,%2,1,08,0.9,34.5,M,46.9,M,,"_s.arg(time, at));
}

/// The geolocation module over the real service and Qt's NMEA plugin, which replays a walk north through Berlin in
/// steps of a fifth of a second: from 111 m south of the Alexanderplatz fountain up to it, and 111 m beyond.
class GeolocationModuleOverNmea : public testing::Test {
protected:
    /// A silent receiver gives no fix at all.
    explicit GeolocationModuleOverNmea(bool walking = true, QString busService = {})
        : walking(walking), busService(std::move(busService)) {
        service->OnCustomizingInjectionFinished(true);
        js.Register(std::make_shared<CustomizingGeolocationService>(service));
        js.Load(u"var geolocation = require('geolocation/v1'); var heard = [];"_s);
    }

    // Static, as it runs while the members are still being initialised and may use only what it is
    // given. The QFile closes on return, so the text is written out before the source gets the
    // path; without walking the file stays empty.
    static QString WriteWalk(const QTemporaryDir& folder, bool walking) {
        QFile log(folder.filePath(u"walk.nmea"_s));
        log.open(QIODevice::WriteOnly);
        // The steps are about 56, 44, 11, 56 and 56 m, as 0.0001 degrees of latitude is about 11
        // m. The least distance and the geofence radius of 30 m in the tests depend on these gaps.
        const double north[] = {52.5190, 52.5195, 52.5199, 52.5200, 52.5205, 52.5210};
        for (int step = 0; step < 6 && walking; ++step)
            log.write(NmeaFix(step * 0.2, north[step], 13.4050));
        return log.fileName();
    }

    /// What the scripts heard so far.
    QStringList Heard() {
        QStringList texts;
        for (const Value& text : js.Eval(u"heard"_s).AsList())
            texts.append(text.AsString());
        return texts;
    }

    // The declaration order matters, because members are initialised in it: `source` reads
    // `walking`, `busService` and `folder`, and `service` reads `source` and `folder`. On
    // destruction the engine goes first, and the folder is removed after the fixture has let go of
    // the service and the source.
    const bool walking;
    const QString busService;
    const TestWindow window; // Permissions are asked in it.
    QTemporaryDir folder;
    const std::shared_ptr<DevicePositionSource> source =
        DevicePositionSource::Create({.Plugin = u"nmea"_s,
                                      .Parameters = {{u"nmea.source"_s, WriteWalk(folder, walking)}},
                                      .BusService = busService});
    const std::shared_ptr<GeolocationService> service = std::make_shared<GeolocationService>(
        source, std::make_shared<PositionPermissions>(std::make_shared<DevicePermissions>(), source),
        std::make_shared<SettingsStorageProvider>(folder.path()), std::make_shared<DateTimeService>(),
        [](QString, QString, DialogOption) { return Task<>(); });
    TestEngine js;
};

TEST_F(GeolocationModuleOverNmea, ReportsTheCurrentPositionAndTracksItByTheLeastDistance) {
    ASSERT_NE(source, nullptr);
    const Value status = js.Eval(u"await geolocation.getGeolocationStatusAsync()"_s);
    EXPECT_EQ(status["isSupported"], Value(true));
    EXPECT_EQ(status["permissionStatus"], Value("always"));
    EXPECT_EQ(status["isLocationSettingEnabled"], Value(true));

    const Value here = js.Eval(u"await geolocation.getCurrentLocationAsync({ priority: 'highAccuracy' })"_s);
    EXPECT_NEAR(here["coordinates"]["latitude"].AsDouble(), 52.5190, 1e-6);
    EXPECT_NEAR(here["coordinates"]["longitude"].AsDouble(), 13.4050, 1e-6);
    EXPECT_DOUBLE_EQ(here["coordinates"]["altitude"].AsDouble(), 34.5);
    // Knots become metres per second: 1.5 * 1852 / 3600 is about 0.772.
    EXPECT_NEAR(here["coordinates"]["speed"].AsDouble(), 1.5 * 1852 / 3600, 1e-3);
    EXPECT_DOUBLE_EQ(here["coordinates"]["heading"].AsDouble(), 87);
    // The receiver gives a dilution but no range error, so the accuracy is not known.
    EXPECT_TRUE(here["coordinates"]["accuracy"].IsNullOrUndefined()) << here["coordinates"]["accuracy"].ToString();
    EXPECT_EQ(here["timestamp"].AsDateTime(), DateTime::FromClockTime(QDate(2024, 3, 2), QTime(9, 0)));
    EXPECT_EQ(here["isFromMockProvider"], Value(false));

    // The tracking goes on from the next fix; the step of 11 m to the fountain is below the least distance.
    js.Run(u"await geolocation.startTrackingAsync(async location => "
           u"heard.push(location.coordinates.latitude.toFixed(4)), null, { distance: 30 })"_s);
    EXPECT_EQ(js.Eval(u"(await geolocation.getGeolocationStatusAsync()).isTrackingRunning"_s), Value(true));
    // The walk's last latitude ends the wait, not a count, so a surplus or missing entry shows in
    // the comparison below. last() needs a list that is not empty, hence the first condition.
    WaitUntil([&] { return !Heard().isEmpty() && Heard().last() == "52.5210"; });
    // 52.5200 is 11 m from the last reported 52.5199 and is left out; 52.5205 is then measured
    // from 52.5199, about 67 m, and is reported.
    EXPECT_EQ(Heard(), QStringList({u"52.5195"_s, u"52.5199"_s, u"52.5205"_s, u"52.5210"_s}));
    js.Run(u"geolocation.stopTracking()"_s);
}

TEST_F(GeolocationModuleOverNmea, TellsAGeofenceThatTheDeviceEntersAndLeavesIt) {
    js.Run(u"await geolocation.startMonitoringAsync('fountains', "
           u"[{ regionId: 'alexanderplatz', latitude: 52.5200, longitude: 13.4050, radius: 30 }, "
           u" { regionId: 'far away', latitude: 48.1, longitude: 11.5, radius: 500 }], "
           u"async t => heard.push(t.regionId + ' ' + t.transition), null, {})"_s);
    EXPECT_EQ(js.Eval(u"(await geolocation.getGeolocationStatusAsync()).isMonitoringRunning"_s), Value(true));
    WaitUntil([&] { return Heard().size() == 2; });
    // 52.5199 is the first fix within 30 m of 52.5200, about 11 m off, and gives 1 for entering;
    // 52.5205, about 56 m off, gives 0 for leaving. The fix in the centre adds no transition.
    EXPECT_EQ(Heard(), QStringList({u"alexanderplatz 1"_s, u"alexanderplatz 0"_s}));
    js.Run(u"geolocation.stopMonitoring('fountains')"_s);
}

TEST_F(GeolocationModuleOverNmea, ACallbackThatIsNoFunctionIsRefusedBeforeAnythingStarts) {
    const std::pair<const char*, const char*> cases[] = {
        {"startTrackingAsync({}, null, { distance: 1 })",
         "Argument 1 of 'startTrackingAsync' must be a function; it is an object."},
        {"startTrackingAsync(async l => {}, 'x', { distance: 1 })",
         "Argument 2 of 'startTrackingAsync' must be a function; it is a text."},
        {"startMonitoringAsync('site', regions, [], null, {})",
         "Argument 3 of 'startMonitoringAsync' must be a function; it is an array."},
        {"startMonitoringAsync('site', regions, async t => {}, 5, {})",
         "Argument 4 of 'startMonitoringAsync' must be a function; it is a number."},
        {"startMonitoringAsync(undefined, regions, async t => {})",
         "Argument 1 of 'startMonitoringAsync' must be the monitoring's id as a text; it is null or undefined."},
        {"stopMonitoring(null)",
         "Argument 1 of 'stopMonitoring' must be the monitoring's id as a text; it is null or undefined."},
    };
    // The calls above name `regions`, so it must exist before the loop; otherwise a ReferenceError
    // would come in place of the refusal.
    js.Load(u"var regions = [{ regionId: 'r', latitude: 52.52, longitude: 13.4, radius: 30 }];"_s);
    for (const auto& [call, message] : cases)
        EXPECT_EQ(js.ErrorOf(u"await geolocation."_s + QString::fromUtf8(call)), message) << call;
    const Value status = js.Eval(u"await geolocation.getGeolocationStatusAsync()"_s);
    EXPECT_EQ(status["isTrackingRunning"], Value(false));
    EXPECT_EQ(status["isMonitoringRunning"], Value(false));
}

class GeolocationModuleOverASilentReceiver : public GeolocationModuleOverNmea {
protected:
    // False leaves the NMEA file empty, so the errors that reach the script are those the test
    // raises.
    GeolocationModuleOverASilentReceiver() : GeolocationModuleOverNmea(false) {}

    /// The plugin's source, which the first request makes once it has come over to this thread.
    QGeoPositionInfoSource* Receiver() const { return source->findChild<QGeoPositionInfoSource*>(); }

    /// As the location service would tell the plugin.
    void Fail(QGeoPositionInfoSource::Error error) {
        // Null until the first request has had the receiver made. ASSERT leaves only this
        // function, so a caller goes on after a failure.
        QGeoPositionInfoSource* const receiver = Receiver();
        ASSERT_NE(receiver, nullptr);
        Q_EMIT receiver->errorOccurred(error);
    }
    QString Status() {
        return js
            .Eval(u"(s => s.permissionStatus + ' ' + s.isLocationSettingEnabled)"
                  u"(await geolocation.getGeolocationStatusAsync())"_s)
            .AsString();
    }
};

TEST_F(GeolocationModuleOverASilentReceiver, ARefusalASwitchedOffServiceAndATimeOutReachTheScriptAsTheirCodes) {
    // Not awaited, because no fix will come: the outcome is stored in `located`, and the test goes
    // on while the request is still pending.
    js.Run(u"globalThis.located = null; geolocation.getCurrentLocationAsync({})"
           u".then(() => located = 'found', error => located = error.message)"_s);
    // The receiver is made as the request reaches it, so a time-out from it always concerns the request.
    WaitUntil([&] { return Receiver() != nullptr; });
    Fail(QGeoPositionInfoSource::UpdateTimeoutError);
    WaitUntil([&] { return !js.Eval(u"located"_s).IsNull(); });
    EXPECT_EQ(js.Eval(u"located"_s), Value("Unknown"));

    js.Run(u"await geolocation.startTrackingAsync(async () => {}, async (code, status) => "
           u"heard.push(code + ' ' + status.isLocationSettingEnabled), { distance: 5 })"_s);
    // AccessError reaches the script as 2 with the location setting still on; ClosedError below
    // arrives as 3 with the setting off.
    Fail(QGeoPositionInfoSource::AccessError);
    WaitUntil([&] { return Heard().size() == 1; });
    EXPECT_EQ(Heard(), QStringList({u"2 true"_s}));
    // A refusal that was told lets the next use ask the service again.
    Fail(QGeoPositionInfoSource::ClosedError);
    WaitUntil([&] { return Heard().size() == 2; });
    EXPECT_EQ(Heard(), QStringList({u"2 true"_s, u"3 false"_s}));
    EXPECT_EQ(Status(), "always false");
    // The start resolves with the name of the error here, unlike a call without support, which
    // rejects.
    EXPECT_EQ(js.Eval(u"await geolocation.startTrackingAsync(async () => {}, null, { distance: 5 })"_s),
              Value("LocationSettingDisabled"));
}

class GeolocationModuleWithoutItsBusService : public GeolocationModuleOverNmea {
protected:
    // The walk is written as usual, so the lack of support comes from the bus name and not from an
    // empty file.
    GeolocationModuleWithoutItsBusService() : GeolocationModuleOverNmea(true, u"org.example.NoLocationServiceHere"_s) {}
};

TEST_F(GeolocationModuleWithoutItsBusService, ReportsNoSupportOnceTheBusHasAnswered) {
    ASSERT_NE(source, nullptr);
    WaitUntil([&] { return !source->IsSupported(); });
    const Value status = js.Eval(u"await geolocation.getGeolocationStatusAsync()"_s);
    EXPECT_EQ(status["isSupported"], Value(false));
    EXPECT_EQ(status["permissionStatus"], Value("deniedOrUnknown"));
    EXPECT_EQ(js.ErrorOf(u"await geolocation.getCurrentLocationAsync({})"_s), "NotSupported");
}

TEST(GeolocationModule, AnUnknownPluginIsNoSourceOfPositions) {
    EXPECT_EQ(DevicePositionSource::Create({.Plugin = u"no such plugin"_s}), nullptr);
}

} // namespace
} // namespace Korvid
