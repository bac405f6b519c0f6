#pragma once

#include "packages/CustomizationPackageManager.h"
#include "ui/shell/frames/IPermanentNotificationProvider.h"

namespace Korvid {

/// The package's line in the shell's notification strip: a data model that is out of date before a synchronization
/// that has failed for long, and either before the bar of a development server. Start-up gives it to the shell.
/// Belongs to the UI thread.
class PackageNotification final : public ObservableObject, public IPermanentNotificationProvider {
    STORED_VALUE(CustomizationPackageManager::Notice, Notice, CustomizationPackageManager::Notice::None)
    DERIVED_VALUE(std::shared_ptr<ObservableObject>, View, ViewFor(Notice()))

public:
    explicit PackageNotification(std::shared_ptr<CustomizationPackageManager> packages);

private:
    std::shared_ptr<ObservableObject> ViewFor(CustomizationPackageManager::Notice notice);

    const std::shared_ptr<CustomizationPackageManager> packages_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
