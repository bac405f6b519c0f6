#pragma once

#include "framework/components/ComponentConstructor.h"
#include "script_api/views/IUiFactory.h"

namespace Korvid {

class CustomizationPackageManager;
class IDataManager;
class ISynchronizationManager;

/// Builds what the navigation shows for a script page: its host, once the host's first update has ended, inside the
/// view of script pages; and the error page. A page that cannot be built gives the error page, never a failure. UI
/// thread.
class ScriptPageViews : public IUiFactory {
public:
    /// The package manager is asked for each page, since it comes after this in the start-up order.
    ScriptPageViews(Deferred<CustomizationPackageManager> packages, std::shared_ptr<IDataManager> data,
                    std::shared_ptr<ISynchronizationManager> synchronization);

    Task<std::shared_ptr<INavigationView>> GetViewAsync(NavigationUri uri, JsPageDescription page) override;
    /// The error page with these texts; the general ones where none are given.
    Task<std::shared_ptr<INavigationView>> GetErrorPageAsync(QString title, std::optional<QString> description,
                                                             std::optional<QString> code,
                                                             std::exception_ptr error) override;

private:
    Deferred<CustomizationPackageManager> packages_;
    std::shared_ptr<IDataManager> data_;
    std::shared_ptr<ISynchronizationManager> synchronization_;
};

} // namespace Korvid
