#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "script_api/views/ISearchStarter.h"

namespace Korvid {

/// The searches that scripts start without an element: a search input element model of the script's props, which
/// the search page then keeps. UI thread.
class ScriptSearchStarter : public ISearchStarter {
public:
    Task<> StartSearchAsync(JsSnapshot props) override;
    Task<> StartSearchWithBarcodeScannerAsync(JsSnapshot props) override;

private:
    const ThreadAffinity thread_;
};

} // namespace Korvid
