/*
 * Decides when a page must update, by comparing data changes with the queries of its latest run.
 * While a QueryTracker lives, performed queries are recorded by type and uid in Tracked, which the
 * helper, the tracker and the event handlers share. Later changes from saves or synchronization
 * are matched against that record, and a hit calls the page's callback; a hot reload calls it
 * without a match. Events can arrive on other threads, so Tracked's Lock guards the record and the
 * flags.
 */
#include "ui/elements/tracking/UiUpdateEventsHelper.h"

#include "data/facades/IDataManager.h"
#include "foundation/logging/Log.h"
#include "sync/facades/ISynchronizationManager.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Korvid {

namespace {

QString ToJson(const BusinessObjectMap& map) {
    QJsonObject object;
    for (auto entry = map.begin(); entry != map.end(); ++entry)
        object.insert(entry.key(), QJsonValue::fromVariant(entry.value()));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

UiUpdateEventsHelper::QueryTracker::QueryTracker(QString id, Subscription subscription,
                                                 std::shared_ptr<Tracked> tracked)
    : id_(std::move(id)), subscription_(std::move(subscription)), tracked_(std::move(tracked)) {
    Log::LogTrace("'{}': Starting tracking of queries", id_);
}

// Ends the run: queries are no longer recorded and saves count as foreign again. The record itself
// stays, as later changes are matched against it.
UiUpdateEventsHelper::QueryTracker::~QueryTracker() {
    subscription_.Reset();
    {
        const std::scoped_lock lock(tracked_->Lock);
        tracked_->SavesAreOwn = false;
    }
    Log::LogTrace("'{}': Done tracking of queries", id_);
}

UiUpdateEventsHelper::UiUpdateEventsHelper(Sources sources, std::function<void()> updatePage)
    : sources_(sources), tracked_(std::make_shared<Tracked>()) {
    // Set before the first subscription, as a handler may run as soon as it is subscribed.
    tracked_->UpdatePage = std::move(updatePage);
    // The handlers hold a weak pointer, so a subscription does not keep the state alive, and one
    // that fires after the helper is gone does nothing.
    const std::weak_ptr<Tracked> tracked = tracked_;
    if (sources_.SavedData) {
        subscriptions_ += sources_.SavedData->Subscribe([tracked](const DataChangedEventArgs& change) {
            if (const auto alive = tracked.lock())
                alive->OnDataChanged("data manager", true, change);
        });
    }
    if (sources_.SynchronizedData) {
        subscriptions_ += sources_.SynchronizedData->Subscribe([tracked](const DataChangedEventArgs& change) {
            if (const auto alive = tracked.lock())
                alive->OnDataChanged("synchronization manager", false, change);
        });
    }
    if (sources_.HotReload) {
        subscriptions_ += sources_.HotReload->Subscribe([tracked] {
            if (const auto alive = tracked.lock())
                alive->OnHotReload();
        });
    }
}

std::unique_ptr<UiUpdateEventsHelper> UiUpdateEventsHelper::ForManagers(const Event<>* hotReload,
                                                                        const IDataManager& data,
                                                                        const ISynchronizationManager* synchronization,
                                                                        std::function<void()> updatePage) {
    // Sources holds plain pointers to these events, and TrackQueries subscribes through one of
    // them later, so the data manager must outlive the helper.
    return std::make_unique<UiUpdateEventsHelper>(
        Sources{.QueryPerformed = &data.QueryPerformed,
                .SavedData = &data.DataChanged,
                .SynchronizedData = synchronization ? &synchronization->DataChanged : nullptr,
                .HotReload = hotReload},
        std::move(updatePage));
}

UiUpdateEventsHelper::~UiUpdateEventsHelper() {
    subscriptions_.Clear();
    // A handler that runs on another thread and has not yet reached the page does not call it now.
    const std::scoped_lock lock(tracked_->Lock);
    tracked_->IsEnded = true;
}

// The caller keeps the returned tracker for as long as the run lasts; destroying it ends the
// recording.
std::unique_ptr<UiUpdateEventsHelper::QueryTracker> UiUpdateEventsHelper::TrackQueries(const QString& id) {
    {
        // Cleared before the subscription starts, so the new run's first query is not lost and
        // nothing of the previous run remains.
        const std::scoped_lock lock(tracked_->Lock);
        tracked_->BusinessObjects.clear();
        tracked_->SavesAreOwn = true;
    }
    Subscription subscription;
    if (sources_.QueryPerformed) {
        subscription = sources_.QueryPerformed->Subscribe(
            [tracked = tracked_](const QueryPerformedEventArgs& query) { tracked->Record(query); });
    }
    return std::unique_ptr<QueryTracker>(new QueryTracker(id, std::move(subscription), tracked_));
}

bool UiUpdateEventsHelper::IsUpdateNeeded(const BusinessObjectMap& changed) const {
    const std::scoped_lock lock(tracked_->Lock);
    return tracked_->IsUpdateNeeded(changed);
}

// An empty uid list stands for the whole type. For "Order", the uids {a} and then {a, b} give {a,
// b}; a query without uids then empties the list, and it stays empty until the next TrackQueries.
void UiUpdateEventsHelper::Tracked::Record(const QueryPerformedEventArgs& query) {
    const std::scoped_lock lock(Lock);
    const QStringList uids = query.Uids.value_or(QStringList());
    const auto entry = BusinessObjects.find(query.BusinessObjectType);
    if (entry == BusinessObjects.end()) {
        BusinessObjects.insert(query.BusinessObjectType, uids);
        return;
    }
    if (entry->isEmpty())
        return;
    if (uids.isEmpty()) {
        entry->clear();
        return;
    }
    for (const QString& uid : uids) {
        if (!entry->contains(uid))
            entry->append(uid);
    }
}

// The caller must hold Lock. With "Order" tracked for {a}, a change of {b} gives false, and one of
// {a, b} or without uids gives true.
bool UiUpdateEventsHelper::Tracked::IsUpdateNeeded(const BusinessObjectMap& changed) const {
    if (changed.isEmpty() || BusinessObjects.isEmpty())
        return false;
    // A view such as "Order_Open" is read from its type, so a change of "Order" concerns it too.
    QSet<QString> candidates;
    for (auto entry = BusinessObjects.begin(); entry != BusinessObjects.end(); ++entry) {
        candidates.insert(entry.key());
        if (const qsizetype underscore = entry.key().indexOf(u'_'); underscore >= 0)
            candidates.insert(entry.key().left(underscore));
    }
    for (auto change = changed.begin(); change != changed.end(); ++change) {
        if (!candidates.contains(change.key()))
            continue;
        // A type that is a candidate just through a view's prefix has no entry of its own. With
        // "Order_Open" tracked alone, any change of "Order" therefore counts, whatever its uids.
        const auto tracked = BusinessObjects.find(change.key());
        if (tracked == BusinessObjects.end() || tracked->isEmpty() || change->isEmpty())
            return true;
        for (const QString& uid : *change) {
            if (tracked->contains(uid))
                return true;
        }
    }
    return false;
}

void UiUpdateEventsHelper::Tracked::OnDataChanged(const char* source, bool isSave, const DataChangedEventArgs& change) {
    std::function<void()> update;
    {
        const std::scoped_lock lock(Lock);
        if (IsEnded || !IsUpdateNeeded(change.BusinessObjectMap))
            return;
        // Without this, a run that saves what it has queried would trigger its own update again
        // and again. The save is dropped, not put off until the run ends; synchronization changes
        // are not held back.
        if (isSave && SavesAreOwn) {
            Log::LogDebug("{} notified of a save during a run, which counts as its own; no update", source);
            return;
        }
        // Copied here and called once the lock is released, because the page's update may come
        // back into TrackQueries, which takes the same lock.
        update = UpdatePage;
    }
    Log::LogDebug("{} notified of data change that is relevant for this page, Triggering page update", source);
    Log::LogTrace("Changed data:\n{}", [&] { return ToJson(change.BusinessObjectMap); });
    update();
}

// Skips the match with the record, as new code can change the page without any change of data.
void UiUpdateEventsHelper::Tracked::OnHotReload() {
    std::function<void()> update;
    {
        const std::scoped_lock lock(Lock);
        if (IsEnded)
            return;
        update = UpdatePage;
    }
    Log::LogDebug("hot reload was done, Triggering page update");
    update();
}

} // namespace Korvid
