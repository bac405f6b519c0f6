#pragma once

#include "framework/tasks/Task.h"

#include <QString>
#include <QUrl>

namespace Korvid {

/// Opens web pages of the signed-in backend, inside the application or in the desktop's browser. A relative address
/// is completed against the backend's base address for pages. Called on the UI thread.
class IOnlinePageProvider {
public:
    virtual ~IOnlinePageProvider() = default;

    /// Pushes the page, or makes it the only one with `showAsRoot`. An address that cannot be completed ends on the
    /// error page; any other failure of the navigation reaches the caller.
    virtual Task<> ShowOnlinePageAsync(QUrl uri, QString title, bool showAsRoot) = 0;
    /// Hands the page to the browser, signed in when it is the backend's. Failures to resolve or open it end on the
    /// error page.
    virtual Task<> ShowOnlinePageInSystemBrowserAsync(QUrl uri) = 0;
};

} // namespace Korvid
