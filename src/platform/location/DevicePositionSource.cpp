/*
 * Feeds one Qt position source into single requests, a tracking and geofence transitions. A valid
 * position enters at OnPosition, which answers the waiting requests and then hands it to Track and
 * Watch; an error enters at OnError, which fails the requests and may have the listener check its
 * state. The start and stop calls only record what is wanted in tracking_ and isMonitoring_, and
 * FollowNeeds then starts or stops the shared stream to match. Source makes the Qt object at its
 * first use, whereas the search for the bus service begins at creation and ends later, when the
 * replies arrive.
 */
#include "platform/location/DevicePositionSource.h"

#include "foundation/logging/Log.h"
#include "platform/location/GeolocationException.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QGeoPositionInfo>

#include <cmath>

namespace Korvid {
namespace {

/// A receiver that cannot tell a figure, such as the accuracy without its range error, may still give it as NaN.
std::optional<double> Attribute(const QGeoPositionInfo& info, QGeoPositionInfo::Attribute attribute) {
    // An absent attribute is turned into NaN first, so that one test covers both ways of having no
    // value.
    const double value = info.hasAttribute(attribute) ? info.attribute(attribute) : NAN;
    return std::isnan(value) ? std::nullopt : std::optional(value);
}

Location LocationOf(const QGeoPositionInfo& info) {
    const QGeoCoordinate coordinate = info.coordinate();
    // Qt gives a coordinate without a height NaN as its altitude; it becomes an empty optional, so
    // that no NaN reaches a comparison or a script.
    const double altitude = coordinate.altitude();
    return {.Timestamp = DateTime::FromQDateTime(info.timestamp()),
            .Coordinates = {.Latitude = coordinate.latitude(),
                            .Longitude = coordinate.longitude(),
                            .Altitude = std::isnan(altitude) ? std::nullopt : std::optional(altitude),
                            .Accuracy = Attribute(info, QGeoPositionInfo::HorizontalAccuracy),
                            .AltitudeAccuracy = Attribute(info, QGeoPositionInfo::VerticalAccuracy),
                            .Speed = Attribute(info, QGeoPositionInfo::GroundSpeed),
                            .Heading = Attribute(info, QGeoPositionInfo::Direction)}};
}

GeolocationServiceErrorCode CodeOf(QGeoPositionInfoSource::Error error) {
    switch (error) {
    case QGeoPositionInfoSource::AccessError:
        return GeolocationServiceErrorCode::MissingPermission;
    case QGeoPositionInfoSource::ClosedError:
        return GeolocationServiceErrorCode::LocationSettingDisabled;
    // This includes UpdateTimeoutError: a request that ran out of time fails with Unknown.
    default:
        return GeolocationServiceErrorCode::Unknown;
    }
}

// Takes a function instead of a finished task, so that an exception thrown while the task is being
// made is caught here too and does not escape into the Qt signal that led here.
template <class Work>
void Tell(const char* what, Work work) {
    try {
        Detach(work());
    } catch (...) {
        Log::LogErrorException(std::current_exception(), QString::fromLatin1(what));
    }
}

} // namespace

std::shared_ptr<DevicePositionSource> DevicePositionSource::Create(const Options& options) {
    const QStringList installed = QGeoPositionInfoSource::availableSources();
    // Without a name one installed plugin of whatever kind is enough; with a name that very plugin
    // must be there. If "nmea" is asked for and only "geoclue2" is installed, the result is null.
    if (options.Plugin.isEmpty() ? installed.isEmpty() : !installed.contains(options.Plugin)) {
        Log::LogInfo("No source of positions{}.", options.Plugin.isEmpty() ? QString() : " named " + options.Plugin);
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<DevicePositionSource> positions(new DevicePositionSource(options));
    if (!options.BusService.isEmpty())
        positions->LookForBusService(options.BusService);
    return positions;
}

void DevicePositionSource::LookForBusService(const QString& name) {
    // Without a bus there is nobody to ask, so the service counts as missing at once.
    if (!QDBusConnection::systemBus().isConnected()) {
        isServiceMissing_ = true;
        Log::LogInfo("There is no system bus, so no location service.");
        return;
    }
    // Set before the questions go out, because each reply counts it down. One yes is enough, but
    // only two noes prove the service missing: if NameHasOwner says false and ListActivatableNames
    // holds the name, the count goes from 2 to 0 with isServiceFound_ set, and the source stays
    // supported.
    unansweredBusQuestions_ = 2;
    AskBus(u"NameHasOwner"_s, {name}, [](const QDBusMessage& reply) { return reply.arguments().value(0).toBool(); });
    AskBus(u"ListActivatableNames"_s, {},
           [name](const QDBusMessage& reply) { return reply.arguments().value(0).toStringList().contains(name); });
}

void DevicePositionSource::AskBus(const QString& method, const QVariantList& arguments,
                                  std::function<bool(const QDBusMessage&)> finds) {
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s,
                                                       u"org.freedesktop.DBus"_s, method);
    call.setArguments(arguments);
    // The watcher is a child of this object, which is also the context of the connection, so a
    // reply that comes after the destruction calls nothing.
    auto* const watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, finds = std::move(finds)] {
        watcher->deleteLater();
        // A failed call counts as a no, yet still counts down; otherwise the last question would
        // stay open. The answer must be merged before the countdown, which reads it.
        isServiceFound_ = isServiceFound_ || (!watcher->isError() && finds(watcher->reply()));
        if (--unansweredBusQuestions_ == 0 && !isServiceFound_) {
            isServiceMissing_ = true;
            Log::LogInfo("The desktop has no location service.");
        }
    });
}

DevicePositionSource::DevicePositionSource(Options options) : options_(std::move(options)) {}

DevicePositionSource::~DevicePositionSource() {
    // The source is a child and is deleted only later, by the QObject destructor. Disconnecting it
    // first keeps its signals away from members that are already gone.
    if (source_)
        source_->disconnect(this);
    for (const auto& request : std::exchange(requests_, {}))
        request.TrySetCanceled();
}

QGeoPositionInfoSource& DevicePositionSource::Source() {
    if (source_)
        return *source_;
    // A failure is remembered, so the plugin is tried once and later calls go straight to the
    // exception. The early return above also means that the signals are connected only once.
    if (!isSourceMissing_) {
        source_ = options_.Plugin.isEmpty()
                      ? QGeoPositionInfoSource::createDefaultSource(options_.Parameters, this)
                      : QGeoPositionInfoSource::createSource(options_.Plugin, options_.Parameters, this);
        isSourceMissing_ = !source_;
    }
    if (!source_) {
        Log::LogInfo("The plugin {} made no source of positions.", options_.Plugin);
        throw GeolocationException(GeolocationServiceErrorCode::NotSupported);
    }
    Log::LogInfo("Positions come from {}.", source_->sourceName());
    connect(source_, &QGeoPositionInfoSource::positionUpdated, this, &DevicePositionSource::OnPosition);
    connect(source_, &QGeoPositionInfoSource::errorOccurred, this, &DevicePositionSource::OnError);
    return *source_;
}

Task<Location> DevicePositionSource::GetLocationAsync(GeolocationOptions options) {
    thread_.Check();
    QGeoPositionInfoSource& source = Source();
    // A single request must not change the positioning methods that a running tracking has chosen.
    if (!tracking_)
        UsePriority(options.Priority);
    const TaskCompletionSource<Location> request;
    // Stored before the update is requested, so that an error reported within that call already
    // finds it. Requests that wait together are all answered by the same next position.
    requests_.push_back(request);
    source.requestUpdate(int(std::chrono::milliseconds(GetLocationTimeout).count()));
    return request.GetTask();
}

Task<> DevicePositionSource::StartTrackingAsync(GeolocationOptions options) {
    thread_.Check();
    // An invalid coordinate makes Track tell the first position whatever the distance.
    // AdaptOptions on its own keeps the old one, so a changed distance is measured from the
    // position told last.
    lastTracked_ = {};
    AdaptOptions(options);
    FollowNeeds();
    co_return;
}

void DevicePositionSource::AdaptOptions(const GeolocationOptions& options) {
    thread_.Check();
    tracking_ = options;
    UsePriority(options.Priority);
}

void DevicePositionSource::StopTracking() {
    thread_.Check();
    tracking_.reset();
    // The stream goes on if the geofences still need it.
    FollowNeeds();
}

Task<> DevicePositionSource::StartMonitoringAsync() {
    thread_.Check();
    isMonitoring_ = true;
    FollowNeeds();
    co_return;
}

Task<> DevicePositionSource::AddRegionsToMonitoringAsync(QList<MonitoringRegion> regions) {
    thread_.Check();
    // The regions must be in place before Watch compares them with the last position. Watch also
    // does nothing until StartMonitoringAsync has set isMonitoring_, so that call has to come
    // first.
    regions_.Add(regions);
    // The device may be inside already. The monitoring has made the source.
    const QGeoPositionInfo last = source_ ? source_->lastKnownPosition() : QGeoPositionInfo();
    if (last.isValid())
        Watch(last);
    co_return;
}

void DevicePositionSource::RemoveRegions(const QStringList& uniqueIds) {
    thread_.Check();
    regions_.Remove(uniqueIds);
}

void DevicePositionSource::StopMonitoring() {
    thread_.Check();
    isMonitoring_ = false;
    regions_.Clear();
    FollowNeeds();
}

void DevicePositionSource::OnPosition(const QGeoPositionInfo& info) {
    if (!info.isValid())
        return;
    // A valid position proves that the service answers again, so both earlier refusals are lifted.
    isAccessRefused_ = isServiceOff_ = false;
    const Location location = LocationOf(info);
    // The list is emptied before the loop: a request made while these are being answered joins the
    // new list and waits for the next position, and the list being walked cannot change.
    for (const auto& request : std::exchange(requests_, {}))
        request.TrySetResult(location);
    Track(info);
    Watch(info);
}

void DevicePositionSource::OnError(QGeoPositionInfoSource::Error error) {
    Log::LogWarn("The source of positions failed: {}.", int(error));
    // A tracking that waits a while for its next position goes on; only an answer that is due fails.
    if (error == QGeoPositionInfoSource::UpdateTimeoutError && requests_.empty())
        return;
    // Both flags must be set before the listener is called, because its check reads them through
    // IsLocationSettingEnabled and the like. They are only ever raised here; a position lowers
    // them.
    isAccessRefused_ = isAccessRefused_ || error == QGeoPositionInfoSource::AccessError;
    isServiceOff_ = isServiceOff_ || error == QGeoPositionInfoSource::ClosedError;
    for (const auto& request : std::exchange(requests_, {}))
        request.TrySetException(std::make_exception_ptr(GeolocationException(CodeOf(error))));
    // A timeout says nothing about permission or setting, so it fails the waiting requests but
    // does not make the listener check.
    if (listener_ && (tracking_ || isMonitoring_) && error != QGeoPositionInfoSource::UpdateTimeoutError)
        Tell("The failure of the positions could not be told.",
             [this] { return listener_->CheckAndNotifyIfFailedAsync(); });
}

void DevicePositionSource::Track(const QGeoPositionInfo& info) {
    if (!tracking_ || !listener_)
        return;
    const QGeoCoordinate position = info.coordinate();
    // The distance counts from the last position told, not the last received, so slow movement
    // adds up. With 100 metres, a position 60 metres away is dropped and the next, 120 metres
    // away, is told. The default of -1 lets each position through, as no distance is below it.
    if (lastTracked_.isValid() && position.distanceTo(lastTracked_) < tracking_->DistanceInMeter)
        return;
    lastTracked_ = position;
    Tell("A position could not be told.",
         [this, location = LocationOf(info)] { return listener_->TrackingNotifyLocationChangedAsync(location); });
}

void DevicePositionSource::Watch(const QGeoPositionInfo& info) {
    if (!isMonitoring_ || !listener_)
        return;
    // Each crossing is told by itself, so a failure with one does not hold back the others.
    for (const RegionCrossings::Crossing& crossing : regions_.Move(info.coordinate()))
        Tell("A geofence transition could not be told.", [this, crossing] {
            return listener_->MonitoringNotifyTransitionChangedAsync(crossing.UniqueId, crossing.Transition);
        });
}

// Only LowPower leaves the satellites out; the other two priorities are treated alike. Goes
// through Source, so it can throw NotSupported.
void DevicePositionSource::UsePriority(GeolocationServicePriority priority) {
    Source().setPreferredPositioningMethods(priority == GeolocationServicePriority::LowPower
                                                ? QGeoPositionInfoSource::NonSatellitePositioningMethods
                                                : QGeoPositionInfoSource::AllPositioningMethods);
}

void DevicePositionSource::FollowNeeds() {
    const bool needed = tracking_ || isMonitoring_;
    // Keeps a second start or stop from reaching the source. It also makes the bare source_ below
    // valid: updates can be running only after Source has made the object.
    if (needed == isUpdating_)
        return;
    if (needed)
        Source().startUpdates();
    else
        source_->stopUpdates();
    // Set last, so that it stays false if Source throws.
    isUpdating_ = needed;
}

} // namespace Korvid
