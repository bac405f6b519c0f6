#include "packages/PackageNotices.h"

#include "foundation/logging/Log.h"
#include "packages/PackageStateRecord.h"

namespace Korvid {

PackageNotices::PackageNotices(PackageStateRecord& record, std::function<Task<>()> recordLoaded)
    : record_(record), recordLoaded_(std::move(recordLoaded)) {}

PackageNotices::Notice PackageNotices::Current() const {
    thread_.Check();
    // The refusal comes first: it says why the update that a mismatch asks for has not come.
    return !updateRefusal_.isEmpty()  ? Notice::UpdateRefused
           : hasVersionErrorActive_   ? Notice::DataModelMismatch
           : hasSyncDelayIssueActive_ ? Notice::SyncDelayed
                                      : Notice::None;
}

void PackageNotices::OnUpdateRefused(QString cause) {
    thread_.Check();
    updateRefusal_ = cause.isEmpty() ? u"?"_s : std::move(cause);
    Changed.Raise();
}

void PackageNotices::OnDataModelMismatch() {
    thread_.Check();
    Log::LogError("Synchronization failed due to datamodel version mismatch. Restart required!");
    hasVersionErrorActive_ = true;
    Detach(SetNewVersionAvailableAsync(true));
    Changed.Raise();
}

void PackageNotices::OnSyncWorks(bool works) {
    thread_.Check();
    if (works != hasSyncDelayIssueActive_)
        return;
    if (works)
        Log::LogInfo("Sync reverted back to normal operation");
    else
        Log::LogWarn("Sync reported that it could not work for a long period of time");
    hasSyncDelayIssueActive_ = !works;
    Changed.Raise();
}

void PackageNotices::HideDataModelMismatch() {
    thread_.Check();
    Log::LogInfo("Hide DataModelMismatchView");
    hasVersionErrorActive_ = false;
    Detach(SetNewVersionAvailableAsync(false));
    Changed.Raise();
}

void PackageNotices::OnUpdated() {
    thread_.Check();
    updateRefusal_.clear();
    HideDataModelMismatch();
}

void PackageNotices::Forget() {
    thread_.Check();
    hasVersionErrorActive_ = false;
    updateRefusal_.clear();
    Changed.Raise();
}

Task<> PackageNotices::SetNewVersionAvailableAsync(bool value) {
    co_await recordLoaded_();
    if (record_.Current().NewVersionAvailable == value)
        co_return;
    // Set at once, so that a later call sees it; the saves take effect in their order.
    record_.Current().NewVersionAvailable = value;
    co_await record_.SaveAsync();
}

} // namespace Korvid
