#pragma once

#include "framework/events/Subscription.h"
#include "framework/observables/ObservableObject.h"
#include "ui/pages/frame/IBasePageModel.h"
#include "ui/pages/frame/ICustomPageOwner.h"

namespace Korvid {

/// The base of the models of every kind of script page (details, list, edit, wizard): the page's id and layout, its
/// element style, tabs, header and footer, the selected tab, the script's pending-data callback and the link to the
/// host. Its update turns the structure's children into tabs, reusing each tab by its id, so that its slots and their
/// state survive. UI thread.
class BasePageModel : public ObservableObject, public IBasePageModel, public ICustomPageOwner {
    STORED_VALUE(QString, Id)
    STORED_VALUE(bool, AreTabsSwipeable, false)
    STORED_VALUE(std::shared_ptr<IPageHeaderModel>, HeaderModel)
    STORED_VALUE(Korvid::ElementStyle, ElementStyle, Korvid::ElementStyle::Wrapped)

public:
    /// Reads the id and the page layout of the structure's props; the tabs come with the first update.
    BasePageModel(const IJsObject& intrinsicPageStructure, Korvid::NavigationUri navigationUri);
    ~BasePageModel() override;

    const Korvid::NavigationUri& NavigationUri() const { return navigationUri_; }
    Korvid::PageLayout PageLayout() const override { return pageLayout_; }

    std::shared_ptr<ICustomPageModel> CustomPageModel() const override { return customPageModel_.lock(); }
    void SetCustomPageModel(const std::shared_ptr<ICustomPageModel>& host) override { customPageModel_ = host; }

    /// Reads `onCloseWithPendingData`, lets the kind apply the rest (DoUpdateAsync), and takes the callback only when
    /// the kind has taken the run.
    Task<> UpdateAsync(JsObjectPtr intrinsicPageStructure, Task<> pageInitialized) final;

    ObjectList<ITabModel> Tabs() const override { return tabs_.Get(); }
    /// Keeps the selected index inside the tabs.
    void SetTabs(ObjectList<ITabModel> tabs);
    int SelectedTabIndex() const override { return selectedTabIndex_.Get(); }
    void SetSelectedTabIndex(int index) override;
    QString SelectedTabId() const override;
    void SetSelectedTabId(const QString& id) override;
    std::shared_ptr<IBaseFooterModel> FooterModel() const override { return footerModel_.Get(); }
    /// Also makes this page the footer's owner.
    void SetFooterModel(std::shared_ptr<IBaseFooterModel> footer);

    bool ShouldSuppressUpdate() const override { return false; }
    void UpdateElementSelection(const std::optional<Korvid::NavigationUri>& childPageUri) override;
    Korvid::ActionBeforeClose ActionBeforeClose() const override { return actionBeforeClose_; }
    PendingDataMessage ExecuteOnCloseWithPendingData() const override { return executeOnCloseWithPendingData_; }
    Task<bool> GetDoInputsHaveChangedAsync() override;
    bool HoldsUserInput() const override;

    // ICustomPageOwner
    void SetPageOptions(ValueMap options, bool merge) override;
    void UpdatePage() override;

    /// Shows the info bar and the context actions of `tab` in `footer`; nothing without a footer.
    static void SetTabSpecificFooterOptions(const std::shared_ptr<IBaseFooterModel>& footer,
                                            const std::shared_ptr<ITabModel>& tab);

protected:
    /// The kind's own steps; the base turns the children into tabs. Kinds read their own props and then call it.
    virtual Task<> DoUpdateAsync(JsObjectPtr intrinsicPageStructure, Task<> pageInitialized);
    /// What the kind hands the script's `onCloseWithPendingData` after the affected business objects; nothing by
    /// default.
    virtual std::optional<Value> PendingDataValues() const { return std::nullopt; }

    /// For the kind that has a close guard of its own (the wizard).
    void SetActionBeforeClose(Korvid::ActionBeforeClose guard) { actionBeforeClose_ = std::move(guard); }
    /// For a kind that leaves its page of its own accord.
    void InvokeNotifyGetHidden() { OnNotifyGetHidden.Raise(); }
    void InvokeNotifyShownAgain() { OnNotifyShownAgain.Raise(); }
    /// Drops every tab and goes back to the first place (the wizard).
    void ClearTabs();
    /// Removes the tab if it is one of the page's (the wizard).
    void RemoveTab(const std::shared_ptr<ITabModel>& tab);

    /// Calls the script's `onCloseWithPendingData` with the affected business objects and the kind's values, and
    /// gives its result. A kind that hands the script more than values replaces it.
    virtual Task<Value> ExecuteOnCloseWithPendingDataInternalAsync(JsObjectPtr onCloseWithPendingData,
                                                                   BusinessObjectMap affectedBusinessObjects);
    /// The affected business objects as the script sees them.
    static Value AffectedBusinessObjectsValue(const BusinessObjectMap& affectedBusinessObjects);

public:
    /// The longest that the script's `onCloseWithPendingData` may take: the user waits on the back button meanwhile.
    static constexpr std::chrono::seconds PendingDataMessageLimit{5};

private:
    Task<std::optional<QString>> AskForPendingDataMessageAsync(JsObjectPtr onCloseWithPendingData,
                                                               BusinessObjectMap affectedBusinessObjects);
    void ShowFooterOptionsOfSelectedTab();
    /// The tab at the selected index, or null when the index is outside the tabs (a view may report -1).
    std::shared_ptr<ITabModel> SelectedTab() const;

    Observable<ObjectList<ITabModel>> tabs_{PropertyIdentity(this, "Tabs")};
    Observable<int> selectedTabIndex_{PropertyIdentity(this, "SelectedTabIndex"), 0};
    Observable<std::shared_ptr<IBaseFooterModel>> footerModel_{PropertyIdentity(this, "FooterModel")};
    const Korvid::NavigationUri navigationUri_;
    const Korvid::PageLayout pageLayout_;
    std::weak_ptr<ICustomPageModel> customPageModel_;
    Korvid::ActionBeforeClose actionBeforeClose_;
    /// Not observable: the close guard reads it when it asks, and functions never compare equal, so that an
    /// observable one would announce a change on every update.
    PendingDataMessage executeOnCloseWithPendingData_;
    /// The navigation's input block while an update runs.
    Subscription inputBlocker_;
};

} // namespace Korvid
