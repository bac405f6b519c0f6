#pragma once

#include "data/facades/DataEventArgs.h"
#include "foundation/records/IIdentifiable.h"
#include "framework/collections/ObjectList.h"
#include "framework/events/Event.h"
#include "framework/tasks/Task.h"
#include "navigation/uris/NavigationUri.h"
#include "scripting/objects/FromScript.h"
#include "ui/pages/frame/PageLayout.h"

#include <functional>
#include <optional>

namespace Korvid {

class IBaseFooterModel;
class ICustomPageModel;
class IPageHeaderModel;
class ITabModel;

/// The close guard of a page: whether it may be left now. It may ask the user.
using ActionBeforeClose = std::function<Task<bool>()>;
/// Asks the page's script what to tell the user about the data that leaving would discard (business-object type to
/// ids); nothing when the script has nothing to say.
using PendingDataMessage = std::function<Task<std::optional<QString>>(BusinessObjectMap affectedBusinessObjects)>;

/// The model of one script page of any kind, as its host and its views see it: its tabs, header and footer, the
/// selected tab and what the page says about being left. The getters are observable. UI thread.
class IBasePageModel : public IIdentifiable {
public:
    /// The host of the page; null before it is set and once the host is gone.
    virtual std::shared_ptr<ICustomPageModel> CustomPageModel() const = 0;
    /// Held weakly: the host holds the model.
    virtual void SetCustomPageModel(const std::shared_ptr<ICustomPageModel>& host) = 0;

    virtual ElementStyle ElementStyle() const = 0;
    virtual ObjectList<ITabModel> Tabs() const = 0;
    /// Null without a header.
    virtual std::shared_ptr<IPageHeaderModel> HeaderModel() const = 0;
    /// Never null: a page without a footer has the empty one.
    virtual std::shared_ptr<IBaseFooterModel> FooterModel() const = 0;

    /// Applies a new structure of the same kind (`{type, props, children}`, a snapshot). `pageInitialized` ends once
    /// the page's view has settled after it. Wrong input throws JsApiInvalidUsageException.
    virtual Task<> UpdateAsync(JsObjectPtr intrinsicPageStructure, Task<> pageInitialized) = 0;

    virtual int SelectedTabIndex() const = 0;
    virtual void SetSelectedTabIndex(int index) = 0;
    /// The id of the selected tab; empty while there is no tab at the index.
    virtual QString SelectedTabId() const = 0;
    /// Selects the first tab of that id, or the first tab when none has it.
    virtual void SetSelectedTabId(const QString& id) = 0;
    virtual bool AreTabsSwipeable() const = 0;
    /// "detailsPage", "listPage", "editPage" or "wizardPage": the keyword that the structure's `type` gives.
    virtual QString PageType() const = 0;
    virtual Korvid::PageLayout PageLayout() const = 0;
    /// While true, the host holds requested updates back until a later request finds it false.
    virtual bool ShouldSuppressUpdate() const = 0;

    /// Marks the element whose page `childPageUri` is open above this one; none marks nothing.
    virtual void UpdateElementSelection(const std::optional<NavigationUri>& childPageUri) = 0;
    /// The page kind's own close guard; empty when it has none.
    virtual Korvid::ActionBeforeClose ActionBeforeClose() const = 0;
    /// Whether the user changed any input of the page.
    virtual Task<bool> GetDoInputsHaveChangedAsync() = 0;
    /// Whether an element on the page holds what the user entered since its definition gave it, such as an inline
    /// edit's typed text, which a page kind without inputs of its own has as well. A run that fails keeps such a page.
    virtual bool HoldsUserInput() const { return false; }
    /// Empty when the script gave no `onCloseWithPendingData`.
    virtual PendingDataMessage ExecuteOnCloseWithPendingData() const = 0;

    /// Raised by a page kind that leaves the page of its own accord, such as an edit page after saving; the host then
    /// treats the page as hidden.
    Event<> OnNotifyGetHidden;
    /// Raised when such a page stays on show after all (a save whose closing action keeps it): the host takes up the
    /// runs that it held meanwhile.
    Event<> OnNotifyShownAgain;
};

} // namespace Korvid
