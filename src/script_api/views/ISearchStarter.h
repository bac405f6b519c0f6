#pragma once

#include "framework/tasks/Task.h"
#include "scripting/objects/FromScript.h"

namespace Korvid {

/// Opens the search page for a script that gives a search input element's props without showing the element. The
/// user interface implements it, and start-up hands it to "views/v1". Called on the UI thread.
class ISearchStarter {
public:
    virtual ~ISearchStarter() = default;

    /// Ends with the navigation; wrong props and a failed navigation reach the script.
    virtual Task<> StartSearchAsync(JsSnapshot props) = 0;
    /// Scans one code first and opens the page with it; a cancelled scan opens nothing.
    virtual Task<> StartSearchWithBarcodeScannerAsync(JsSnapshot props) = 0;
};

} // namespace Korvid
