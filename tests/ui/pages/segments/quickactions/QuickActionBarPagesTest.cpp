/*
 * Checks which objects on screen count as pages for the quick action bar, and which actions each
 * one brings. PageContainer hands out its TabbedPage, whose public Tab the test sets to choose the
 * current tab. PagesOf reads that tab when it is called, so the test calls it again after each
 * change.
 */
#include "navigation/views/IPageView.h"
#include "navigation/views/IPageWithTabsView.h"
#include "ui/pages/frame/IBasePageContainer.h"
#include "ui/pages/frame/PageHostTest.h"
#include "ui/pages/segments/quickactions/QuickActionBarViewModel.h"
#include "ui/pages/segments/tabs/ITabModel.h"
#include "ui/pages/segments/tabs/TabViewModel.h"

namespace Korvid {
namespace {

/// A page's view that shows one of its page's tabs.
class TabbedPage : public IPageWithTabsView, public IPageView {
public:
    explicit TabbedPage(std::shared_ptr<BasePageModel> page) : page_(std::move(page)) {}

    int TabCount() const override { return int(page_->Tabs().size()); }
    std::shared_ptr<IPageTab> CurrentTab() const override { return Tab; }
    std::shared_ptr<IPageViewModelWithTabs> TabsViewModel() const override { return nullptr; }
    std::shared_ptr<IIdentifiable> Model() const override { return page_; }

    // Null until a test sets it; a container whose page has no current tab is left out of the
    // result.
    std::shared_ptr<ITabViewModel> Tab;

private:
    const std::shared_ptr<BasePageModel> page_;
};

/// What the root frame shows a page in.
class PageContainer : public QObject, public IBasePageContainer {
public:
    explicit PageContainer(std::shared_ptr<IPageWithTabsView> page) : page_(std::move(page)) {}

    std::shared_ptr<IPageWithTabsView> BasePage() const override { return page_; }

private:
    const std::shared_ptr<IPageWithTabsView> page_;
};

class QuickActionBarPagesTest : public PageHostTest {};

TEST_F(QuickActionBarPagesTest, EachContainerGivesItsPagesCurrentTabWithItsActions) {
    const auto order = Make<NotePageModel>(*data.Js.Snapshot(u"({ props: { id: 'order' } })"_s), PageUri({}));
    // Awaited because the tabs come from these children, and the test indexes them below.
    Await(order->UpdateAsync(data.Js.Snapshot(uR"(({ children: [
        { type: 'tab', props: { id: 'work', actions: { title: 'Work', actions: [] } } },
        { type: 'tab', props: { id: 'notes' } }] }))"_s),
                             {}));
    const auto view = std::make_shared<TabbedPage>(order);
    const auto container = std::make_shared<PageContainer>(view);
    const auto withoutTab = std::make_shared<PageContainer>(std::make_shared<TabbedPage>(order));
    // A plain object, a container without a current tab and one with a tab: only the last gives an
    // entry.
    const QList<std::shared_ptr<QObject>> views{std::make_shared<QObject>(), withoutTab, container};

    view->Tab = TabViewModel::Create(order->Tabs()[0]);
    auto pages = QuickActionBarViewModel::PagesOf(views);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].Page, container);
    EXPECT_EQ(pages[0].PageId, "order");
    EXPECT_EQ(pages[0].Actions, order->Tabs()[0]->TabActions());
    EXPECT_EQ(pages[0].Actions->Title(), "Work");

    view->Tab = TabViewModel::Create(order->Tabs()[1]);
    pages = QuickActionBarViewModel::PagesOf(views);
    // A tab without actions still yields its page, with null actions, so the caller can tell it
    // from a page that is not there.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].Actions, nullptr);
}

} // namespace
} // namespace Korvid
