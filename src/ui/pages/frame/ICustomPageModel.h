#pragma once

#include "foundation/records/IIdentifiable.h"
#include "foundation/values/Value.h"
#include "framework/tasks/Task.h"
#include "navigation/uris/NavigationUri.h"
#include "navigation/views/IViewEvents.h"
#include "ui/pages/frame/IBasePageModel.h"

namespace Korvid {

class CustomizationPackageManager;
class IDataManager;
class ISynchronizationManager;

/// The services that a script page works with; the wizard reads all three. The package manager may be null (tests,
/// and before a package runs).
struct PageServices {
    std::shared_ptr<IDataManager> Data;
    std::shared_ptr<ISynchronizationManager> Synchronization;
    std::shared_ptr<CustomizationPackageManager> Packages;
};

/// The host of one script page as its models and views see it: it runs the page's generator, holds the page model
/// that the last structure made, keeps the page's props and options in its navigation URI, and guards leaving the
/// page. The getters are observable. UI thread.
class ICustomPageModel : public IIdentifiable, public IViewEvents {
public:
    /// Keeps the options that `options` does not name when `merge` is true. Builds the page's new navigation URI and
    /// tells the navigation; does not run the generator.
    virtual void SetOptions(ValueMap options, bool merge) = 0;
    /// Replaces the props of the navigation URI, or adds to the current ones when `merge` is true, and runs the
    /// generator again. Props that the preprocessing gave still win.
    virtual void SetProps(ValueMap props, bool merge) = 0;
    /// The props that the generator gets: those of the URI, overridden by those of the preprocessing.
    virtual ValueMap Props() const = 0;
    virtual ValueMap Options() const = 0;

    /// The tab to select and the element to bring into view, from the options; empty for none.
    virtual QString TargetTabId() const = 0;
    virtual QString TargetElementId() const = 0;
    virtual bool RunsInTransientSession() const = 0;
    /// Keeps what the page's editing session holds, as a close that commits does, so that leaving discards none of
    /// it. A page kind calls it before it leaves after the user's own save; nothing happens without an open session.
    virtual Task<> CommitSessionAsync() = 0;

    /// The model that the last structure made, or the error page's; null before the first run has ended.
    virtual std::shared_ptr<IBasePageModel> Model() const = 0;
    /// Runs the generator again, now or, while the page is hidden, once it is shown. `caller` is for the log.
    virtual void UpdatePage(const QString& caller) = 0;
    /// True while the generator runs and its structure is applied.
    virtual bool IsUpdatingLayoutData() const = 0;
    /// True from a request that may run until its run has ended, also while the request waits for the page to show:
    /// what the page shows as it comes back may still change.
    virtual bool IsUpdateDue() const = 0;

    virtual Korvid::NavigationUri NavigationUri() const = 0;
    virtual const PageServices& Services() const = 0;

    /// Stores the tab of this id as the page's target tab, in its options and its preserved state.
    virtual void SetSelectedTabIndex(const QString& tabId) = 0;

    /// The page's close guard. It asks the page model that is current when it is called, so one guard serves for
    /// the page's whole life, whatever models its updates make.
    virtual Korvid::ActionBeforeClose ActionBeforeClose() = 0;

    /// The script's `getData`: the data of an editable page, null for other kinds.
    virtual Task<Value> GetDataAsync() = 0;
    /// The script's `updateData`. A page kind without data shows an invalid-usage error on the error page.
    virtual Task<> UpdateDataAsync(ValueMap values) = 0;
};

} // namespace Korvid
