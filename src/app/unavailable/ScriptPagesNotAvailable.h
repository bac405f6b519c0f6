#pragma once

#include "framework/errors/Exception.h"
#include "script_api/views/IUiFactory.h"

namespace Korvid {

/// Stands in for the views of script pages until the user interface builds them: opening such a page fails rather
/// than show an empty page. UI thread.
class ScriptPagesNotAvailable final : public IUiFactory {
public:
    static constexpr auto Message = "Script pages are not available in this version.";

    Task<std::shared_ptr<INavigationView>> GetViewAsync(NavigationUri, JsPageDescription) override { return Fail(); }
    Task<std::shared_ptr<INavigationView>> GetErrorPageAsync(QString, std::optional<QString>, std::optional<QString>,
                                                             std::exception_ptr) override {
        return Fail();
    }

private:
    static Task<std::shared_ptr<INavigationView>> Fail() {
        return Task<std::shared_ptr<INavigationView>>::FromException(
            std::make_exception_ptr(NotSupportedException(Message)));
    }
};

} // namespace Korvid
