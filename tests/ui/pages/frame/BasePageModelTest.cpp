/*
 * Exercises how a page model reads script structures: its own props when it is built, and its
 * tabs, elements, callback and footer content when it is updated. Each test builds a page from one
 * snapshot and then runs updates with others, comparing object identity to see what is kept from
 * run to run. Structures that can't be used must fail the update with a definite message and leave
 * the previous state standing, while a few wrong values are only logged. The selected tab ties the
 * parts together, since the footer takes its info bar and actions from it.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "scripting/objects/AuthorWarnings.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"
#include "ui/pages/footers/base/IBaseFooterModel.h"
#include "ui/pages/frame/PageHostTest.h"
#include "ui/pages/segments/tabs/ITabModel.h"

namespace Korvid {
namespace {

class BasePageModelTest : public PageHostTest {
protected:
    // Only constructs the page, so what the tests see after this alone comes from the props; tabs
    // and callbacks need an Update().
    std::shared_ptr<NotePageModel> PageOf(const QString& structure) {
        return Make<NotePageModel>(*data.Js.Snapshot(structure), PageUri({}));
    }

    // Waits until the run is over, so a failure inside it surfaces here as an exception that
    // EXPECT_THROWS can catch.
    void Update(const std::shared_ptr<BasePageModel>& page, const QString& structure) {
        Await(page->UpdateAsync(data.Js.Snapshot(structure), {}));
    }

    static QStringList TabIds(const std::shared_ptr<BasePageModel>& page) {
        QStringList ids;
        for (const auto& tab : page->Tabs())
            ids.append(tab->Id());
        return ids;
    }
};

// Layout names are matched without regard to case, and an unknown or missing one means Boxed. A
// number is read as the value of the enumeration, so 0 gives Stretched and not the fallback.
TEST_F(BasePageModelTest, ReadsItsIdAndLayoutFromTheProps) {
    const struct {
        const char* Structure;
        const char* Id;
        PageLayout Layout;
    } cases[] = {
        {"({ props: { id: 'orders', pageLayout: 'STRETCHED' } })", "orders", PageLayout::Stretched},
        {"({ props: { pageLayout: 'boxed' } })", "", PageLayout::Boxed},
        {"({ props: { pageLayout: 'wide' } })", "", PageLayout::Boxed},
        {"({ props: { pageLayout: 0 } })", "", PageLayout::Stretched},
        {"({})", "", PageLayout::Boxed},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Structure);
        const auto page = PageOf(QString::fromUtf8(each.Structure));
        EXPECT_EQ(page->Id(), each.Id);
        EXPECT_EQ(page->PageLayout(), each.Layout);
    }
}

TEST_F(BasePageModelTest, KeepsEachTabByItsIdAndRefusesTabsMixedWithElements) {
    const auto page = PageOf(u"({ props: { id: 'p' } })"_s);
    Update(page, u"({ children: [{ type: 'tab', props: { id: 'a' } }, { type: 'tab', props: { id: 'b' } }] })"_s);
    // Held to show that later runs reuse the object for the tab with this id, wherever it then
    // stands in the list.
    const auto b = page->Tabs()[1];
    page->SetSelectedTabIndex(1);
    EXPECT_EQ(page->SelectedTabId(), "b");

    // Tab "b" moves from index 1 to index 0. The selection has to follow the id: the old index
    // would now point at "c".
    Update(page, u"({ children: [{ type: 'tab', props: { id: 'b' } }, { type: 'tab', props: { id: 'c' } }] })"_s);
    EXPECT_EQ(TabIds(page), (QStringList{"b", "c"}));
    EXPECT_EQ(page->Tabs()[0], b);
    EXPECT_EQ(page->SelectedTabId(), "b") << "the chosen tab, after the one before it went";
    Update(page, u"({ children: [{ type: 'tab', props: { id: 'x' } }, { type: 'tab', props: { id: 'b' } }, "
                 u"{ type: 'tab', props: { id: 'c' } }] })"_s);
    EXPECT_EQ(page->SelectedTabId(), "b") << "after one came before it";
    Update(page, u"({ children: [{ type: 'tab', props: { id: 'b' } }, { type: 'tab', props: { id: 'c' } }] })"_s);

    // A copy of the list, to be compared after the refused run. The structure starts with a valid
    // tab, so the comparison also shows that nothing was taken over before the mixture was
    // noticed.
    const auto before = page->Tabs();
    EXPECT_THROWS(Update(page, u"({ children: [{ type: 'tab', props: { id: 'b' } }, { type: 'labelElement' }] })"_s),
                  JsApiInvalidUsageException, "Cannot mix Tabs and Elements.");
    EXPECT_EQ(page->Tabs(), before);
    // The input block of the update has ended with it, also when it failed.
    EXPECT_EQ(navigation->InputBlocks, 0);

    // Fewer tabs than the index: the last is selected; an id that no tab has selects the first.
    page->SetSelectedTabIndex(3);
    Update(page, u"({ children: [{ type: 'tab', props: { id: 'b' } }, { type: 'tab', props: { id: 'c' } }] })"_s);
    EXPECT_EQ(page->SelectedTabIndex(), 1);
    // The tab "x" existed in an earlier run but is gone by now, so its id counts as unknown.
    page->SetSelectedTabId(u"x"_s);
    EXPECT_EQ(page->SelectedTabIndex(), 0);
}

TEST_F(BasePageModelTest, APropOfTheStructureOfTheWrongKindFailsThePageOrIsToldWhereItsAbsenceIsTolerated) {
    // A tab whose deprecated primary action is a button, so that the secondary one is read too.
    const QString primary =
        u"primary: { icon: 'i', actions: [{ id: 'a', icon: 'i', caption: 'A', actionAsync: () => 0 }] }"_s;
    // Each row sets either Refusal or Warning and leaves the other null. The id of a tab must be
    // text, since a number there fails the page, whereas the id of a section or an element may be
    // missing and is therefore only reported.
    const struct {
        QString Structure;
        const char* Refusal; // what the page fails with, or null where it is built
        const char* Warning; // what the author is told where it is built
    } cases[] = {
        {u"({ children: [{ type: 'tab', props: { id: 't', infoBar: 5 } }] })"_s,
         "Type mismatch of 'infoBar': Value type 'Double'", nullptr},
        {u"({ children: [{ type: 'tab', props: { id: 't', actions: 'x' } }] })"_s,
         "Type mismatch of 'actions': Value type 'String'", nullptr},
        {u"({ props: { actions: 5 }, children: [] })"_s, "Type mismatch of 'actions': Value type 'Double'", nullptr},
        {u"({ children: [{ type: 'tab', props: { id: 't', actions: { primary: 5 } } }] })"_s,
         "Type mismatch of 'primary': Value type 'Double'", nullptr},
        {u"({ children: [{ type: 'tab', props: { id: 't', actions: { "_s + primary + u", secondary: 'x' } } }] })"_s,
         "Type mismatch of 'secondary': Value type 'String'", nullptr},
        {u"({ children: [{ type: 'tab', props: { id: 7 } }] })"_s, "Type mismatch of 'id': Value type 'Double'",
         nullptr},
        {u"({ children: [{ type: 'labelElement', id: 'e', layout: 'wide' }] })"_s,
         "Type mismatch of 'layout': Value type 'String'", nullptr},
        // A child's keyword of another kind is neither a tab nor an element.
        {u"({ children: [{ type: 'tab', props: { id: 't' } }, { type: 5 }] })"_s,
         "Type mismatch of 'type': Value type 'Double'", nullptr},
        {u"({ children: [{ type: true }] })"_s, "Type mismatch of 'type': Value type 'Boolean'", nullptr},
        {u"({ children: [{ type: 'tab', props: { id: 't', actions: { primary: { icon: 'i', actions: 5 } } } }] })"_s,
         "Type mismatch of 'actions': Array value type 'Double'", nullptr},
        // Ids that may be missing stay missing when they are of the wrong kind, and the log says why.
        {u"({ children: [{ type: 'tab', props: { id: 't' }, children: [{ type: 'section', props: { id: 7, title: "
         u"'T', titleStyle: 'small' } }] }] })"_s,
         nullptr,
         "Page 'p': 'id' of a section of the tab 't' is taken for none: Type mismatch of 'id': Value type 'Double' is "
         "not assignable to targetType:String"},
        {u"({ children: [{ type: 'labelElement', id: 7 }] })"_s, nullptr,
         "Page 'p': 'id' of a labelElement is taken for none: Type mismatch of 'id': Value type 'Double'"},
        {u"({ children: [{ type: 'labelElement', props: { id: true } }] })"_s, nullptr,
         "Page 'p': 'id' of a labelElement is taken for none: Type mismatch of 'id': Value type 'Boolean'"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Structure.toStdString());
        // Warnings told for earlier rows are forgotten and the log is captured anew, so a match
        // below belongs to this row alone.
        ForgetAuthorWarnings();
        const LogCapture log(LogLevel::Warn);
        // Built with the id "p" because the expected warnings name the page by it. A new page for
        // each row keeps tabs of an earlier row out of the count.
        const auto page = PageOf(u"({ props: { id: 'p' } })"_s);
        if (each.Refusal) {
            EXPECT_THROWS(Update(page, each.Structure), ArgumentException, each.Refusal);
            continue;
        }
        Update(page, each.Structure);
        // Built all the same, without an id.
        ASSERT_EQ(page->Tabs().size(), 1);
        const auto tab = page->Tabs()[0];
        const auto sections = tab->Sections();
        const auto slots = tab->CustomModels();
        const auto hasNoId = [](const auto& each) { return each->Id().isEmpty(); };
        // The element without an id is a section in one row and a custom model of the page's
        // single tab in the others, so finding it in either list will do.
        EXPECT_TRUE(std::ranges::any_of(sections, hasNoId) || std::ranges::any_of(slots, hasNoId));
        EXPECT_TRUE(log.Contains(LogLevel::Warn, QString::fromUtf8(each.Warning))) << log.Text();
    }
}

// Without tabs in the structure the page makes one of its own. It must be the same object when
// elements arrive later, and these go into it as custom models.
TEST_F(BasePageModelTest, ElementsOrNoChildrenMakeOneTabThatStays) {
    const auto page = PageOf(u"({ props: { id: 'p' } })"_s);
    Update(page, u"({ children: [] })"_s);
    ASSERT_EQ(page->Tabs().size(), 1);
    const auto tab = page->Tabs()[0];
    Update(page, u"({ children: [{ type: 'labelElement', props: { id: 'l' } }] })"_s);
    EXPECT_EQ(page->Tabs(), ObjectList<ITabModel>{tab});
    EXPECT_EQ(tab->CustomModels().size(), 1);
}

// The callback is empty as long as the script gives no function, so callers can test it before
// they call it.
TEST_F(BasePageModelTest, ThePendingDataCallbackComesAndGoesWithTheScriptsFunction) {
    const auto page = PageOf(u"({ props: { id: 'p' } })"_s);
    Update(page, u"({ props: {} })"_s);
    EXPECT_FALSE(page->ExecuteOnCloseWithPendingData());

    // The function gets the changed ids grouped by kind and turns them into a message: Order with
    // o1 and o2 becomes "Orders o1,o2 change".
    Update(page, uR"(({ props: { onCloseWithPendingData: changed =>
        ({ message: 'Orders ' + changed.Order.join(',') + ' change' }) } }))"_s);
    ASSERT_TRUE(page->ExecuteOnCloseWithPendingData());
    EXPECT_EQ(Await(page->ExecuteOnCloseWithPendingData()({{u"Order"_s, {u"o1"_s, u"o2"_s}}})), "Orders o1,o2 change");

    // A refused run leaves the callback of the run before.
    EXPECT_THROWS(Update(page, uR"(({ props: { onCloseWithPendingData: () => ({ message: 'Stale' }) },
                                     children: [{ type: 'tab', props: { id: 'a' } }, { type: 'labelElement' }] }))"_s),
                  JsApiInvalidUsageException, "Cannot mix Tabs and Elements.");
    ASSERT_TRUE(page->ExecuteOnCloseWithPendingData());
    // The old wording and not "Stale" proves that the new function was not taken over ahead of the
    // check on the children.
    EXPECT_EQ(Await(page->ExecuteOnCloseWithPendingData()({{u"Order"_s, {u"o1"_s}}})), "Orders o1 change");

    // A failing callback gives no message, so that the default warning shows.
    Update(page, u"({ props: { onCloseWithPendingData: () => { throw new Error('No.'); } } })"_s);
    EXPECT_EQ(Await(page->ExecuteOnCloseWithPendingData()({})), std::nullopt);

    Update(page, u"({ props: {} })"_s);
    EXPECT_FALSE(page->ExecuteOnCloseWithPendingData());
    // A page without any inputs reports no changes.
    EXPECT_FALSE(Await(page->GetDoInputsHaveChangedAsync()));
}

TEST_F(BasePageModelTest, TheFooterShowsTheInfoBarAndActionsOfTheSelectedTabAndKnowsItsPage) {
    const auto page = PageOf(u"({ props: { id: 'p' } })"_s);
    // The two info bars are described alike but belong to different tabs, so the pointer
    // comparisons below can tell whose bar the footer shows.
    Update(page, uR"(({ children: [
        { type: 'tab', props: { id: 'a', infoBar: { type: 'list', list: [] } } },
        { type: 'tab', props: { id: 'b', infoBar: { type: 'list', list: [] } } }] }))"_s);
    const auto footer = page->FooterModel();
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<BasePageModel>(footer->CustomPageOwner()), page);
    EXPECT_EQ(footer->InfoBarModel(), page->Tabs()[0]->InfoBarModel());
    // The footer object was fetched once; it has to follow the selection without a further update
    // of the page.
    page->SetSelectedTabIndex(1);
    EXPECT_EQ(footer->InfoBarModel(), page->Tabs()[1]->InfoBarModel());
    EXPECT_EQ(footer->ContextActionModel(), page->Tabs()[1]->TabActions());

    // An index of -1 is accepted and gives an empty id. The footer stays with the second tab's
    // info bar, since there is no tab to read a new one from.
    page->SetSelectedTabIndex(-1); // a tab view with nothing selected
    EXPECT_EQ(page->SelectedTabId(), QString());
    EXPECT_EQ(footer->InfoBarModel(), page->Tabs()[1]->InfoBarModel()) << "kept, not read before the first tab";
}

} // namespace
} // namespace Korvid
