#include "navigation/views/IPageTab.h"
#include "ui/pages/kinds/PageKindsTest.h"
#include "ui/shell/remote/RemoteControlActions.h"

namespace Korvid {
namespace {

/// A details page with the tabs "overview" and "parts".
constexpr auto TabbedOrder = R"(() => ({ type: 'detailsPage',
    props: { id: 'order', header: { type: 'simple', title: 'Order' } },
    children: [{ type: 'tab', props: { id: 'overview', caption: 'Overview' }, children: [] },
               { type: 'tab', props: { id: 'parts', caption: 'Parts' }, children: [] }] }))";

/// The navigation with the one page that the test shows.
class OnePageStack final : public FakeNavigation {
public:
    QList<std::shared_ptr<NavigationStackEntry>> GetNavigationStackEntries() const override { return Entries; }

    QList<std::shared_ptr<NavigationStackEntry>> Entries;
};

class RemoteControlPageTest : public PageKindsTest {
protected:
    RemoteControlPageTest() {
        Service::Navigation.Reset();
        Service::Navigation.Set(stack);
        host = OpenPage(QString::fromUtf8(TabbedOrder));
        page = ShowInWindow(host);
        stack->Entries = {
            std::make_shared<NavigationStackEntry>([view = page] { return view; }, host->NavigationUri())};
    }

    HostRequest SelectTab(const QString& tabId) const {
        return {.Id = 1,
                .ActionType = int(RemoteControl::ActionType::SelectTab),
                .Path = {.NavigationLevelId = page->NavigationLevel(), .PageId = u"order"_s, .TabId = tabId}};
    }

    const std::shared_ptr<OnePageStack> stack = std::make_shared<OnePageStack>();
    std::shared_ptr<CustomPageModel> host;
    std::shared_ptr<CustomPage> page;
};

TEST_F(RemoteControlPageTest, SelectsATabOfAScriptPageByTheIdOfItsList) {
    const HostResponse selected = RemoteControlActions::ActionSelectTab(SelectTab(u"tabContent:parts"_s));
    EXPECT_EQ(selected.StatusCode, HostResponseStatusCode::Success);
    EXPECT_EQ(selected.Message, "Selected a Tab with Id : 'tabContent:parts'");
    EXPECT_EQ(host->Model()->SelectedTabId(), "parts");
    EXPECT_EQ(page->CurrentTab()->Id(), "tabContent:parts");

    const HostResponse missing = RemoteControlActions::ActionSelectTab(SelectTab(u"parts"_s));
    EXPECT_EQ(missing.StatusCode, HostResponseStatusCode::TabWithCurrentIdNotFound);
    EXPECT_TRUE(missing.Message.endsWith(u"(tabContent:overview,tabContent:parts)"_s)) << missing.Message.toStdString();
    EXPECT_EQ(host->Model()->SelectedTabId(), "parts");
}

} // namespace
} // namespace Korvid
