#pragma once

#include "data/facades/DataEventArgs.h"
#include "data/facades/QueryEvent.h"
#include "framework/events/Event.h"
#include "framework/events/Subscription.h"

#include <functional>
#include <mutex>

namespace Korvid {

class IDataManager;
class ISynchronizationManager;

/// Decides when a page must run its generator again: it records which business objects the generator's queries
/// returned, and calls the page's update when a save, a synchronization or a hot reload touches them. Events arrive on
/// their sources' threads, and so does the call of the update; ending the helper ends them all.
class UiUpdateEventsHelper {
    struct Tracked;

public:
    /// The events that it follows; each may be missing.
    struct Sources {
        const QueryEvent<QueryPerformedEventArgs>* QueryPerformed = nullptr;
        const Event<DataChangedEventArgs>* SavedData = nullptr;
        const Event<DataChangedEventArgs>* SynchronizedData = nullptr;
        const Event<>* HotReload = nullptr;
    };

    /// Records what is queried for as long as it lives, which is one run of a generator.
    class QueryTracker {
    public:
        ~QueryTracker();
        QueryTracker(const QueryTracker&) = delete;
        QueryTracker& operator=(const QueryTracker&) = delete;

    private:
        friend class UiUpdateEventsHelper;
        QueryTracker(QString id, Subscription subscription, std::shared_ptr<Tracked> tracked);

        QString id_;
        Subscription subscription_;
        std::shared_ptr<Tracked> tracked_;
    };

    UiUpdateEventsHelper(Sources sources, std::function<void()> updatePage);
    /// The events of the managers; the hot reload is that of the package's development server, when there is one.
    static std::unique_ptr<UiUpdateEventsHelper> ForManagers(const Event<>* hotReload, const IDataManager& data,
                                                             const ISynchronizationManager* synchronization,
                                                             std::function<void()> updatePage);
    ~UiUpdateEventsHelper();

    /// Forgets what was recorded before, and records from now on what the queries of the data manager return (those of
    /// the whole application) until the tracker ends. `id` names the page in the log. The saves that the data manager
    /// reports meanwhile count as the run's own and call no update: a run that writes what it reads, as a page that
    /// marks the order it shows as seen, would otherwise start itself again for ever. Like the queries, the saves of
    /// the whole application count; synchronizations and hot reloads still call the update.
    std::unique_ptr<QueryTracker> TrackQueries(const QString& id);

    /// Whether a change touches what was recorded.
    bool IsUpdateNeeded(const BusinessObjectMap& changed) const;

private:
    /// What the handlers share; they may still run on another thread while the helper ends.
    struct Tracked {
        mutable std::mutex Lock;
        /// Uids by type; an empty list stands for the whole type.
        BusinessObjectMap BusinessObjects;
        std::function<void()> UpdatePage;
        bool IsEnded = false;
        /// While a run is tracked.
        bool SavesAreOwn = false;

        void Record(const QueryPerformedEventArgs& query);
        bool IsUpdateNeeded(const BusinessObjectMap& changed) const;
        void OnDataChanged(const char* source, bool isSave, const DataChangedEventArgs& change);
        void OnHotReload();
    };

    const Sources sources_;
    const std::shared_ptr<Tracked> tracked_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
