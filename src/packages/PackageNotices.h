#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"

#include <functional>

namespace Korvid {

class PackageStateRecord;

/// The one-line notice that the shell shows about the package, from what the synchronization reports. A data-model
/// mismatch also flags a newer package in the record, so that the next sign-in fetches it. UI thread.
class PackageNotices : public LifetimeBound {
public:
    /// By priority.
    enum class Notice { None, DataModelMismatch, SyncDelayed };

    /// `recordLoaded` gives what the record's first load waits for; the flag is saved only after it.
    PackageNotices(PackageStateRecord& record, std::function<Task<>()> recordLoaded);

    Notice Current() const;
    Event<> Changed;

    void OnDataModelMismatch();
    void OnSyncWorks(bool works);
    void HideDataModelMismatch();
    /// Forgets the mismatch without touching the record, which goes with the logout.
    void ForgetDataModelMismatch();

private:
    Task<> SetNewVersionAvailableAsync(bool value);

    PackageStateRecord& record_;
    const std::function<Task<>()> recordLoaded_;
    bool hasVersionErrorActive_ = false;
    bool hasSyncDelayIssueActive_ = false;
};

} // namespace Korvid
