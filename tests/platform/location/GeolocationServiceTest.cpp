/*
 * Drives the geolocation service against one fake device that plays both the position source and
 * the permission desk. Calls go in through the service and leave their trace in the device's call
 * list; reports come back through the listener that the service registered, and end in callbacks
 * that append to a shared list of heard lines. Most tests run a whole sequence and then compare
 * both lists, so the order of the steps is part of what they check. Settings live in the fixture's
 * folder and outlast a single service, which lets a test replace the service and see what was
 * remembered.
 */
#include "platform/location/GeolocationService.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/settings/SettingsStorageProvider.h"
#include "foundation/values/Json.h"
#include "framework/tasks/Executor.h"
#include "platform/TestFolder.h"
#include "platform/desktop/IDevicePermissions.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"
#include "support/time/ManualClock.h"

namespace Korvid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A device with a receiver. It writes down what it is told, and its user refuses every permission prompt.
struct Device final : IPositionSource, IDevicePermissions {
    void SetListener(IGeolocationServiceInternal* listener) override { Listener = listener; }
    bool IsLocationSettingEnabled() const override {
        // Counted although the method is const, hence the mutable field; the keep-alive test uses
        // the count to see that an operation got as far as this question.
        ++SettingReads;
        return IsEnabled;
    }
    // Stays pending until a test sets the result, which is how a receiver without a fix is played.
    Task<Location> GetLocationAsync(GeolocationOptions) override { return Position.GetTask(); }
    Task<> StartTrackingAsync(GeolocationOptions options) override { return NoteAsync("track " + Describe(options)); }
    void AdaptOptions(const GeolocationOptions& options) override { Calls << "adapt " + Describe(options); }
    void StopTracking() override { Calls << "stop tracking"; }
    Task<> StartMonitoringAsync() override { return NoteAsync("monitor"); }
    void RemoveRegions(const QStringList& ids) override { Calls << Format("remove {}", ids.size()); }
    void StopMonitoring() override { Calls << "stop monitoring"; }

    Task<> AddRegionsToMonitoringAsync(QList<MonitoringRegion> regions) override {
        return NoteAsync(Format("add {}", regions.size()));
    }

    Task<bool> GetIsGpsTrackingAllowedAsync(bool) override {
        // Only the question about background tracking can be held back; the one about use in the
        // foreground is answered at once.
        if (HeldAnswer)
            co_return co_await HeldAnswer->GetTask();
        co_return Granted == PermissionStatus::always;
    }
    // Relies on the order of the permission levels: denied is lowest and always is highest, so a
    // device that grants always also passes here.
    Task<bool> GetIsLocationAllowedAsync(bool) override { co_return Granted >= PermissionStatus::whenInUse; }
    Task<bool> GetIsCameraAllowedAsync() override { co_return false; }
    Task<bool> GetIsStorageReadAllowedAsync() override { co_return false; }
    Task<bool> IsNotificationAllowedAsync() override { co_return false; }

    static QString Describe(const GeolocationOptions& options) {
        return Format("{}/{}", options.DistanceInMeter, int(options.Priority));
    }

    Task<> NoteAsync(QString call) {
        // Noted before the failure is thrown, so a refused call still appears in the list.
        Calls << call;
        if (Failure)
            throw GeolocationException(*Failure);
        co_return;
    }

    IGeolocationServiceInternal* Listener = nullptr;
    PermissionStatus Granted = PermissionStatus::always;
    bool IsEnabled = true;
    std::optional<GeolocationServiceErrorCode> Failure;
    TaskCompletionSource<Location> Position;
    /// Where set, the answer about the permission comes only once the test gives it.
    std::optional<TaskCompletionSource<bool>> HeldAnswer;
    mutable int SettingReads = 0;
    QStringList Calls;
};

class GeolocationServiceTest : public testing::Test {
protected:
    // Reports to callbacks are held until an injection has finished successfully. Without this
    // call the tests that expect to hear something would wait for ever.
    GeolocationServiceTest() { service->OnCustomizingInjectionFinished(true); }

    std::shared_ptr<GeolocationService> Create(std::shared_ptr<IPositionSource> source) {
        // The device answers for permissions even where the source is null, so a missing source
        // can be tested apart from a missing permission.
        return std::make_shared<GeolocationService>(
            source, device, std::make_shared<SettingsStorageProvider>(folder()), std::make_shared<ManualClock>(),
            [this](QString title, QString message, DialogOption option) {
                return HearAsync(Format("{}|{}|{} {} {} {}", title, message, option.Caption, option.Id,
                                        NameOf(*option.Color), option.IsCancel));
            });
    }

    Task<> HearAsync(QString what) {
        // Recorded before the throw, so a callback named "throwing" proves both that it was
        // reached and that its failure was contained.
        heard << what;
        if (what.startsWith(u"throwing"))
            throw Exception("The script failed.");
        co_return;
    }

    // Returns nothing when tracking started, or the name of the error code when it was refused.
    // The callbacks copy the name because they live on in the service after this function has
    // returned.
    std::optional<QString> Track(const char* options, const QString& name = "a") {
        return Await(service->StartTrackingAsync(
            [=, this](Location location) { return HearAsync(Format("{} at {}", name, location.Coordinates.Latitude)); },
            [this](GeolocationServiceErrorCode code, GeolocationStatus) { return HearAsync(NameOf(code)); },
            ParseJson(options)));
    }

    static Value Region(const char* id, double latitude = 1, double radius = 100) {
        return ValueMap{{"regionId", id}, {"latitude", latitude}, {"longitude", 2}, {"radius", radius}};
    }

    void Monitor(const QString& id, const ValueList& regions, const QString& name = "a") {
        const auto callback = [=, this](MonitoringRegionTransition transition) {
            return HearAsync(name + ' ' + ToJsonString(transition.ToValue()));
        };
        EXPECT_EQ(Await(service->StartMonitoringAsync(MonitoringRegionList::Create(id, regions, callback), {})),
                  std::nullopt);
    }

    /// From another thread, as a receiver would.
    Task<> MoveAsync(double latitude) {
        // The listener is read here, on the calling thread, and captured; the pool thread then
        // touches only the listener and not the device's field.
        return Executor::Pool()->RunAsync([=, listener = device->Listener] {
            return listener->TrackingNotifyLocationChangedAsync({{}, {latitude, 11.57}});
        });
    }

    TestFolder folder;
    LogCapture log;
    QStringList heard;
    // Declared before the service because Create reads both this field and the folder while the
    // fixture's members are being initialised.
    std::shared_ptr<Device> device = std::make_shared<Device>();
    std::shared_ptr<GeolocationService> service = Create(device);
};

TEST_F(GeolocationServiceTest, WithoutASourceNothingIsSupported) {
    service = Create(nullptr);
    device->Granted = PermissionStatus::deniedOrUnknown;

    EXPECT_THROWS(Await(service->GetLocationAsync({})), GeolocationException, "NotSupported");
    EXPECT_THROWS(Track("null"), GeolocationException, "NotSupported");
    EXPECT_THROWS(Monitor("m", {}), GeolocationException, "NotSupported");
    service->StopTracking();
    service->StopMonitoring("m");
    service->OnLogoutRequested();
    service->OnCustomizingInjectionStarted();

    EXPECT_THAT(log.Messages(), ElementsAre("StopTracking was called while tracking was not running.",
                                            "StopMonitoring was called while monitoring was not running."));
    // The setting is reported as off although the device has it on: without a source there is
    // nothing to ask.
    EXPECT_EQ(ToJsonString(Await(service->GetGeolocationStatusAsync()).ToValue()),
              R"({"isSupported":false,"isTrackingRunning":false,"isMonitoringRunning":false,)"
              R"("permissionStatus":"deniedOrUnknown","isLocationSettingEnabled":false})");
}

TEST_F(GeolocationServiceTest, FindsOnePositionOrSaysWhyNot) {
    ManualTimers timers;
    const auto slow = service->GetLocationAsync({});
    // The position is still unset, so only the service's own time limit can end the call, and it
    // ends as "Unknown".
    timers.Advance(10s);
    EXPECT_THROWS(Await(slow), GeolocationException, "Unknown");

    device->Granted = PermissionStatus::whenInUse;
    device->Position.SetResult({{}, {.Latitude = 48.5, .Longitude = 11, .Speed = 2}});
    EXPECT_EQ(Await(service->GetLocationAsync({})).Coordinates.ToString(),
              "Latitude: 48.5, Longitude: 11, Altitude: , Accuracy: , AltitudeAccuracy: , Speed: 2, Heading: , ");

    device->IsEnabled = false;
    EXPECT_THROWS(Await(service->GetLocationAsync({})), GeolocationException, "LocationSettingDisabled");
    // The location setting is still off at this point, yet the missing permission is what gets
    // reported: the permission is checked first.
    device->Granted = PermissionStatus::deniedOrUnknown;
    EXPECT_THROWS(Await(service->GetLocationAsync({})), GeolocationException, "MissingPermission");
}

TEST_F(GeolocationServiceTest, ASecondStartChangesTheRunningTracking) {
    Track(R"({"distance": 9.6, "priority": "lowpower"})");
    // The same options in another spelling: 9.6 rounds to 10, and "lowpower" and "2" are the same
    // priority. The device therefore hears no "adapt", but the callback changes from "a" to "b".
    Track(R"({"distance": 10, "priority": "2"})", "b");
    Await(MoveAsync(48.137));
    // An unknown priority falls back to 1, so the device is told "adapt 20/1".
    Track(R"({"distance": 20, "priority": "nonsense"})", "throwing");
    device->Granted = PermissionStatus::whenInUse;
    // Tracking needs the permission at all times, so this start is refused, and the refusal comes
    // back as the return value. The running tracking keeps its earlier callback, which is why the
    // next move is heard by "throwing".
    EXPECT_EQ(Track(R"({"distance": 30})", "denied"), "MissingPermission");
    Await(MoveAsync(2));
    device->IsEnabled = false;
    Await(device->Listener->CheckAndNotifyIfFailedAsync());
    service->StopTracking();
    // Arrives after the stop, so it must reach no callback.
    Await(MoveAsync(3));

    EXPECT_THAT(device->Calls, ElementsAre("track 10/2", "adapt 20/1", "stop tracking"));
    EXPECT_THAT(heard, ElementsAre("b at 48.137", "throwing at 2", "MissingPermission", "LocationSettingDisabled"));
    // The log holds the position with one decimal only: 48.137 and 11.57 become 48.1 and 11.6.
    EXPECT_TRUE(log.Contains("Latitude: 48.1, Longitude: 11.6"));
    EXPECT_TRUE(log.Contains("location changed callback threw exception."));
}

TEST_F(GeolocationServiceTest, BadOptionsEndTheTracking) {
    EXPECT_THROWS(Track("null"), JsApiInvalidUsageException, "locationCallbackAsync and options are mandatory.");
    for (const char* options : {"{}", R"({"distance": 0})", R"({"distance": 1e12})", R"({"distance": "5"})"}) {
        // Each round starts a good tracking again, because the bad options of the previous round
        // have ended it. Clearing the log ties the message to the current round.
        Track(R"({"distance": 5})");
        log.Clear();
        EXPECT_THROWS(Track(options), GeolocationException, "Unknown");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Distance could not be parsed.")) << options;
        EXPECT_FALSE(Await(service->GetGeolocationStatusAsync()).IsTrackingRunning);
    }
}

// Its owner may let it go while an operation waits for the device; the operation then goes on with it to its end.
TEST_F(GeolocationServiceTest, AnOperationKeepsTheServiceAliveThatItsOwnerLetGo) {
    device->HeldAnswer.emplace();
    const Task<> checking = service->CheckAndNotifyIfFailedAsync();
    // Brings the check up to the held permission answer, so that the service is let go in the
    // middle of the operation.
    RunQueuedWork();
    const std::weak_ptr<GeolocationService> watched = service;
    service.reset();
    EXPECT_FALSE(watched.expired());

    device->HeldAnswer->SetResult(true);
    Await(checking);
    // The setting is asked for after the permission, so one read shows that the operation went on
    // after its owner had let go. Its end then releases the last reference.
    EXPECT_EQ(device->SettingReads, 1);
    EXPECT_TRUE(watched.expired());
}

TEST_F(GeolocationServiceTest, ReportsWaitForASuccessfulInjection) {
    Track(R"({"distance": 5})", "old");
    service->OnCustomizingInjectionStarted();
    EXPECT_THAT(device->Calls, ElementsAre("track 5/1", "stop tracking", "stop monitoring"));
    Track(R"({"distance": 5})", "new");

    // The report arrives while "new" is registered, but it is not tied to that callback. It waits
    // through the failed injection and goes to whoever is registered when one succeeds, here
    // "newer".
    const Task<> report = device->Listener->TrackingNotifyLocationChangedAsync({{}, {1, 2}});
    service->OnCustomizingInjectionFinished(false);
    RunQueuedWork();
    EXPECT_THAT(heard, IsEmpty());

    service->OnCustomizingInjectionStarted();
    Track(R"({"distance": 5})", "newer");
    service->OnCustomizingInjectionFinished(true);
    Await(report);
    EXPECT_THAT(heard, ElementsAre("newer at 1"));
}

TEST_F(GeolocationServiceTest, TheExplanationIsShownOnceForEachLevelUntilLogout) {
    device->Granted = PermissionStatus::deniedOrUnknown;
    const char* options = R"({"distance": 5, "permissionRequestMessage": "Why"})";
    const auto locate = [&] {
        EXPECT_THROW(Await(service->GetLocationAsync(ParseJson(options))), GeolocationException);
    };

    // Without a message there is nothing to explain, so no dialog appears and the count stays at
    // zero.
    Track(R"({"distance": 5})");
    locate();
    locate();
    EXPECT_THAT(heard, ElementsAre("Permission Request|Why|Got It gotIt Primary true"));
    // Tracking needs a higher level than a single position, so the explanation appears a second
    // time. The new service below reads the stored record and shows neither level again, which
    // leaves the count at two.
    Track(options);
    service.reset();
    service = Create(device);
    Track(options);
    locate();
    EXPECT_EQ(heard.size(), 2);

    // Logging out forgets what was shown, so the next request explains itself again and makes
    // three.
    service->OnLogoutRequested();
    locate();
    EXPECT_EQ(heard.size(), 3);
}

TEST_F(GeolocationServiceTest, WatchedRegionsFollowTheLists) {
    const auto enter = [&](const char* id) {
        Await(device->Listener->MonitoringNotifyTransitionChangedAsync(
            Format(R"({{"MonitoringId":"{}","RegionId":"x"}})", id), RegionTransition::enter));
    };

    Monitor("m", {});
    Monitor("m", {Region("x"), Region("y")});
    // The tiny differences in latitude and radius, and the changed order, count as the same
    // regions. The device hears nothing, but transitions now go to "b".
    Monitor("m", {Region("y", 1.000001, 100.4), Region("x")}, "b");
    enter("m");
    // x has moved and y is gone, so both are removed and only the new x is added: "remove 2", "add
    // 1".
    Monitor("m", {Region("x", 1.1)});
    // Lists are kept apart: x is added again for "n" although "m" already watches a region of that
    // id.
    Monitor("n", {Region("x"), Region("y"), Region("z")});
    service->StopMonitoring("m");
    // The list is gone by now, so no callback hears this crossing and it is only logged.
    enter("m");
    // The last list takes its three regions with it, and only then is the device's monitoring
    // stopped.
    service->StopMonitoring("n");

    EXPECT_THAT(device->Calls, ElementsAre("monitor", "add 2", "remove 2", "add 1", "add 3", "remove 1", "remove 3",
                                           "stop monitoring"));
    EXPECT_THAT(heard, ElementsAre(R"(b {"regionId":"x","timestamp":"2024-03-02T09:05:07+00:00","transition":1})"));
    EXPECT_TRUE(log.Contains("transition changed callback threw exception."));
}

TEST_F(GeolocationServiceTest, BadRegionsAreRefusedAndAFailedStartResetsTheMonitoring) {
    EXPECT_THROWS(Monitor("m", {Region("x", 1, 0)}), JsApiInvalidUsageException, "The radius must have a positive");
    // The second x lies elsewhere, but ids must be unique within a list whatever the position.
    EXPECT_THROWS(Monitor("m", {Region("x"), Region("x", 5)}), JsApiInvalidUsageException, "Duplicated region Ids");
    Monitor("m", {Region("x")});
    device->Failure = GeolocationServiceErrorCode::GeofenceTooManyGeofences;

    // The failure of "n" also ends the monitoring that "m" had running; the status below no longer
    // reports any.
    EXPECT_THROWS(Monitor("n", {Region("x")}), GeolocationException, "GeofenceTooManyGeofences");

    EXPECT_EQ(device->Calls.last(), "stop monitoring");
    EXPECT_FALSE(Await(service->GetGeolocationStatusAsync()).IsMonitoringRunning);
}

} // namespace
} // namespace Korvid
