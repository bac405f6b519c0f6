#pragma once

#include "framework/tasks/Task.h"
#include "navigation/uris/NavigationUri.h"
#include "script_api/views/JsPageDescription.h"

#include <optional>

namespace Korvid {

class INavigationView;

/// Builds the views of script pages and of the error page. The user interface implements it, and start-up sets it as
/// `Service::UiFactory`. Called on the UI thread.
class IUiFactory {
public:
    virtual ~IUiFactory() = default;

    /// The host of a script page, which calls the page's generator.
    virtual Task<std::shared_ptr<INavigationView>> GetViewAsync(NavigationUri uri, JsPageDescription page) = 0;
    virtual Task<std::shared_ptr<INavigationView>> GetErrorPageAsync(QString title, std::optional<QString> description,
                                                                     std::optional<QString> code,
                                                                     std::exception_ptr error) = 0;
};

} // namespace Korvid
