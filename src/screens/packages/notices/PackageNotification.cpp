/*
 * Turns the package manager's current notice into the view for the notification strip. The
 * constructor takes over the notice and then follows NoticeChanged, posting each change to the UI
 * thread. View is derived from the stored notice through ViewFor, which falls back to the
 * development server's bar and finally to null.
 */
#include "screens/packages/notices/PackageNotification.h"

#include "foundation/logging/Log.h"
#include "framework/tasks/Executor.h"
#include "packages/hotreload/HotReloadClient.h"
#include "screens/packages/PackageViews.h"
#include "screens/packages/notices/PackageNoticeViewModel.h"

namespace Korvid {

PackageNotification::PackageNotification(std::shared_ptr<CustomizationPackageManager> packages)
    : packages_(std::move(packages)) {
    SetNotice(packages_->CurrentNotice());
    // The synchronization reports on its own threads.
    subscriptions_ += packages_->NoticeChanged.Subscribe([this, lifetime = Lifetime()] {
        // The lifetime is tested on the UI thread, when the posted work runs, because this object
        // may be gone by then. The notice is read there too, so a late post stores the current
        // one, not an outdated one.
        Executor::Ui()->Post([this, lifetime] {
            if (!lifetime.expired())
                SetNotice(packages_->CurrentNotice());
        });
    });
}

std::shared_ptr<ObservableObject> PackageNotification::ViewFor(CustomizationPackageManager::Notice notice) {
    using enum CustomizationPackageManager::Notice;
    switch (notice) {
    case UpdateRefused:
        Log::LogInfo("CustomizationPackageManager returns UpdateRefusedView as View");
        return Make<PackageNoticeViewModel>(u"UpdateNotStarted"_s, u"PackageUpdateNotStarted"_s,
                                            packages_->UpdateRefusal());
    case DataModelMismatch:
        Log::LogInfo("CustomizationPackageManager returns DataModelMismatchView as View");
        return Make<PackageNoticeViewModel>(u"DataModelMismatch"_s, u"DatamodelMismatchError"_s);
    case SyncDelayed:
        Log::LogInfo("CustomizationPackageManager returns SyncDelayedIssueView as View");
        return Make<PackageNoticeViewModel>(u"SyncDelayedIssue"_s, u"SyncDelayedIssue"_s);
    case None:
        break;
    }
    // Reached only for None, as the other notices return above. Without a client, or without a bar
    // from it, the strip stays empty.
    const std::shared_ptr<HotReloadClient>& hotReload = packages_->HotReload();
    if (auto bar = hotReload ? PackageViews::HotReloadStatusBar(hotReload->Status()) : nullptr) {
        Log::LogInfo("CustomizationPackageManager returns HotReloadStatusView as View");
        return bar;
    }
    Log::LogInfo("CustomizationPackageManager returns [null] as View");
    return nullptr;
}

} // namespace Korvid
