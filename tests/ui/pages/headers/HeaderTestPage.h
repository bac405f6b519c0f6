/*
 * Supplies the smallest tab and page models that a header can be built on. The tab holds an id and
 * a caption; the page holds the list of tabs and the index of the selected one, which a tab strip
 * and a test can both read and write. The other overrides answer with fixed or empty values, drop
 * what they are given or, in the case of the page's asynchronous update, throw.
 */
#pragma once

#include "framework/errors/Exception.h"
#include "framework/observables/ObservableObject.h"
#include "ui/pages/frame/IBasePageModel.h"
#include "ui/pages/segments/tabs/ITabModel.h"

namespace Korvid {

/// A tab that has an id and a caption, which is all that a header's tab strip reads.
class HeaderTestTab : public ObservableObject, public ITabModel {
    STORED_VALUE(QString, Caption)

public:
    // The id has no setter and stays as given here, while the caption goes through its setter and
    // can be changed later.
    explicit HeaderTestTab(QString id, QString caption) : id_(std::move(id)) { SetCaption(std::move(caption)); }

    QString Id() const override { return id_; }
    ObjectList<ISectionModel> Sections() const override { return {}; }
    void SetSections(ObjectList<ISectionModel>) override {}
    ObjectList<ICustomElementModel> CustomModels() const override { return {}; }
    void SetCustomModels(ObjectList<ICustomElementModel>) override {}
    std::shared_ptr<IInfoBarModel> InfoBarModel() const override { return nullptr; }
    std::shared_ptr<IContextActionsModel> TabActions() const override { return nullptr; }
    std::shared_ptr<ElementModelBase> PlaceholderModel() const override { return nullptr; }
    bool SetPlaceholderModel(std::shared_ptr<ElementModelBase>) override { return false; }
    void Update(JsObjectPtr, Task<>, JsObjectPtr) override {}
    void Update(JsObjectPtr, JsObjectPtr, Task<>, JsObjectPtr) override {}
    void UpdateElementSelection(const std::optional<NavigationUri>&) override {}

private:
    QString id_;
};

/// A page that has tabs and nothing else, which is all that its header reads.
class HeaderTestPage : public ObservableObject, public IBasePageModel {
    STORED_VALUE(ObjectList<ITabModel>, Tabs)

public:
    int SelectedTabIndex() const override { return selectedTabIndex_.Get(); }
    // Stores the index as it comes, without comparing it with the number of tabs, so the caller
    // has to pass one that fits.
    void SetSelectedTabIndex(int index) override { selectedTabIndex_.Set(index); }
    QString Id() const override { return u"page"_s; }
    std::shared_ptr<ICustomPageModel> CustomPageModel() const override { return nullptr; }
    void SetCustomPageModel(const std::shared_ptr<ICustomPageModel>&) override {}
    Korvid::ElementStyle ElementStyle() const override { return ElementStyle::Wrapped; }
    std::shared_ptr<IPageHeaderModel> HeaderModel() const override { return nullptr; }
    std::shared_ptr<IBaseFooterModel> FooterModel() const override { return nullptr; }
    // Throws during the call itself and not through the returned task: without a co_await or
    // co_return this body is no coroutine.
    Task<> UpdateAsync(JsObjectPtr, Task<>) override { throw NotSupportedException(u"A header's page"_s); }
    // Selection goes by index alone here, so the id reads as empty and its setter changes nothing.
    QString SelectedTabId() const override { return {}; }
    void SetSelectedTabId(const QString&) override {}
    bool AreTabsSwipeable() const override { return false; }
    QString PageType() const override { return u"detailsPage"_s; }
    Korvid::PageLayout PageLayout() const override { return PageLayout::Stretched; }
    bool ShouldSuppressUpdate() const override { return false; }
    void UpdateElementSelection(const std::optional<NavigationUri>&) override {}
    Korvid::ActionBeforeClose ActionBeforeClose() const override { return {}; }
    Task<bool> GetDoInputsHaveChangedAsync() override { co_return false; }
    PendingDataMessage ExecuteOnCloseWithPendingData() const override { return {}; }

private:
    // Observable, so that a tab strip can follow an index that a test sets on the page. It starts
    // at 0, the first tab.
    Observable<int> selectedTabIndex_{PropertyIdentity(this, "SelectedTabIndex"), 0};
};

} // namespace Korvid
