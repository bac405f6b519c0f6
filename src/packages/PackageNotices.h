#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"

#include <functional>

namespace Korvid {

class PackageStateRecord;

/// The one-line notice that the shell shows about the package: an update that did not start, or what the
/// synchronization reports. A data-model mismatch also flags a newer package in the record, so that the next sign-in
/// fetches it. UI thread.
class PackageNotices : public LifetimeBound {
public:
    /// By priority.
    enum class Notice { None, UpdateRefused, DataModelMismatch, SyncDelayed };

    /// `recordLoaded` gives what the record's first load waits for; the flag is saved only after it.
    PackageNotices(PackageStateRecord& record, std::function<Task<>()> recordLoaded);

    Notice Current() const;
    Event<> Changed;

    /// The installed package runs on, because the update did not start for `cause`.
    void OnUpdateRefused(QString cause);
    /// Why the last update did not start, while that is the notice.
    const QString& UpdateRefusal() const { return updateRefusal_; }
    void OnDataModelMismatch();
    void OnSyncWorks(bool works);
    void HideDataModelMismatch();
    /// An update has been installed: neither its mismatch nor an earlier refusal holds any more.
    void OnUpdated();
    /// Forgets mismatch and refusal without touching the record, which goes with the logout.
    void Forget();

private:
    Task<> SetNewVersionAvailableAsync(bool value);

    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
    PackageStateRecord& record_;
    const std::function<Task<>()> recordLoaded_;
    QString updateRefusal_;
    bool hasVersionErrorActive_ = false;
    bool hasSyncDelayIssueActive_ = false;
};

} // namespace Korvid
