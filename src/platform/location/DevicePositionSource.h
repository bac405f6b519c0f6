#pragma once

#include "framework/tasks/TaskCompletionSource.h"
#include "framework/tasks/ThreadAffinity.h"
#include "platform/location/IPositionSource.h"
#include "platform/location/RegionCrossings.h"

#include <QGeoPositionInfoSource>
#include <QObject>
#include <QVariantMap>

class QDBusMessage;

namespace Korvid {

/// The positions of the device from Qt Positioning: the desktop's location service (GeoClue on Linux, which also asks
/// the user), or the plugin that the options name, such as "nmea" replaying a log. A tracking and the geofences share
/// one stream of updates, which runs while either needs it. The plugin is loaded and its source made when a position,
/// a tracking or the geofences are first asked for, not when the client starts. Belongs to the UI thread.
class DevicePositionSource final : public QObject, public IPositionSource {
public:
    /// The desktop's location service, where it has one, and its name on the system bus.
    static constexpr QStringView DesktopPlugin = u"geoclue2";
    static constexpr QStringView DesktopService = u"org.freedesktop.GeoClue2";

    struct Options {
        /// Empty for the system's default.
        QString Plugin;
        QVariantMap Parameters;
        /// The system bus service that the plugin needs, if any: running or startable, or the source is unsupported.
        QString BusService;
    };

    /// Null where no plugin of that name, or none at all, is installed; that is read from the plugins' descriptions
    /// without loading one. Whether the bus service is there is asked without waiting for the answer, which comes long
    /// before a script asks for a position.
    static std::shared_ptr<DevicePositionSource> Create(const Options& options);
    ~DevicePositionSource() override;

    /// False once the location service has refused this application, until a position comes again or access is
    /// asked for.
    bool IsAccessGranted() const { return !isAccessRefused_; }
    /// The service's last answer; the next use asks the service itself again, which may ask the user.
    bool AskForAccess() { return !std::exchange(isAccessRefused_, false); }

    /// False once the bus service that the plugin needs has turned out to be missing, as on a desktop without GeoClue,
    /// or once the plugin has made no source.
    bool IsSupported() const override { return !isServiceMissing_ && !isSourceMissing_; }
    void SetListener(IGeolocationServiceInternal* listener) override { listener_ = listener; }
    /// False once the location service has been switched off, until a position comes again.
    bool IsLocationSettingEnabled() const override { return !isServiceOff_; }
    Task<Location> GetLocationAsync(GeolocationOptions options) override;

    Task<> StartTrackingAsync(GeolocationOptions options) override;
    void AdaptOptions(const GeolocationOptions& options) override;
    void StopTracking() override;

    Task<> StartMonitoringAsync() override;
    Task<> AddRegionsToMonitoringAsync(QList<MonitoringRegion> regions) override;
    void RemoveRegions(const QStringList& uniqueIds) override;
    void StopMonitoring() override;

private:
    explicit DevicePositionSource(Options options);

    /// Makes the source at its first use; fails with NotSupported, then and from then on, where the plugin makes none.
    QGeoPositionInfoSource& Source();

    /// A service may start only when it is first used, so one that is startable counts as there.
    void LookForBusService(const QString& name);
    void AskBus(const QString& method, const QVariantList& arguments, std::function<bool(const QDBusMessage&)> finds);
    void OnPosition(const QGeoPositionInfo& info);
    void OnError(QGeoPositionInfoSource::Error error);
    void Track(const QGeoPositionInfo& info);
    void Watch(const QGeoPositionInfo& info);
    void UsePriority(GeolocationServicePriority priority);
    /// Runs the updates while a tracking or the geofences need them.
    void FollowNeeds();

    const Options options_;
    /// Null until first used.
    QGeoPositionInfoSource* source_ = nullptr;
    bool isSourceMissing_ = false;
    IGeolocationServiceInternal* listener_ = nullptr;
    int unansweredBusQuestions_ = 0;
    bool isServiceFound_ = false;
    bool isServiceMissing_ = false;
    bool isAccessRefused_ = false;
    bool isServiceOff_ = false;
    std::vector<TaskCompletionSource<Location>> requests_;
    std::optional<GeolocationOptions> tracking_;
    /// Where the tracking last told of, for its least distance.
    QGeoCoordinate lastTracked_;
    bool isMonitoring_ = false;
    RegionCrossings regions_;
    bool isUpdating_ = false;
    const ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
