/*
 * Runs a whole order page against stored customer data, with real popup menus and a fake launcher.
 * The page script loads the customer record and feeds it to an overview card and a contact card,
 * so a saved change has to travel from the data through a new render into both. The tests then
 * open menus from these cards, on a desktop and on a phone, and check the script action or the
 * opened link at the end.
 */
#include "platform/desktop/PlatformServiceProvider.h"
#include "support/desktop/FakeLauncher.h"
#include "ui/elements/ElementsPageTest.h"

#include <QTemporaryDir>

namespace Korvid {
namespace {

/// A work order's page: its summary with the customer as its contact, and the customer in full, both read from the
/// device's customer record.
constexpr auto OrderPage = R"(async () => {
    const customer = await load('Customer', 'c1');
    const actions = { call: customer.Phone, route: [customer.Street, customer.City].join(', ') };
    return { type: 'detailsPage', props: { id: 'order', header: { type: 'detailed', titles: ['Order 4711'] } },
        children: [{ type: 'tab', props: { id: 'overview', caption: 'Overview' }, children: [
            { type: 'overviewElement', id: 'summary', props: {
                title1: 'Order 4711', title2: 'Replace the pump seal', tags: [{ id: 'prio', caption: 'High' }],
                status: { caption: 'In progress', colorStyle: 'attention' },
                contact: { caption: customer.Name, text1: customer.ContactName, actions },
                menuItems: [{ id: 'cancel', caption: 'Cancel order', actionAsync: () => { taps.push('cancel') } }],
                actionAsync: () => { taps.push('summary') } } },
            { type: 'contactElement', id: 'customer', props: {
                title: customer.Name, caption: customer.ContactName, text1: customer.Phone, actions } }] }] };
})";

/// Opens native menus and those with an element in the real popup menus.
class RecordPageViews : public MenuPageViews {
public:
    // Records the request for the tests and then opens the actual menu, so that its entries can be
    // found and clicked in the window.
    Task<> DisplayPopupMenuWithElementUiAsync(QList<std::shared_ptr<PopupMenuItemModelBase>> items,
                                              std::shared_ptr<ObservableObject> element, QQuickItem* anchor,
                                              QList<MenuPositioning> positionings) override {
        Menus.push_back({nullptr, anchor, positionings, items, element});
        return PopupMenus->ShowMenuItemsWithElementUiAsync(items, element, MenuAnchor::Of(anchor), positionings);
    }
};

class RecordPageTest : public ElementsPageTest {
protected:
    // The order matters: the record has to be stored before the page is shown, because the page
    // script loads it and builds both cards from its fields. The constructor returns only when
    // both cards are there. The members declared further down are initialised before this body
    // runs, so the platform service is already registered.
    RecordPageTest() : ElementsPageTest(std::make_shared<RecordPageViews>()) {
        data.Insert(u"Customer"_s, u"c1"_s,
                    {{u"Name"_s, u"Pump House Ltd."_s},
                     {u"ContactName"_s, u"Ada Lovelace"_s},
                     {u"Phone"_s, u"+49 30 1234"_s},
                     {u"Street"_s, u"Main St 5"_s},
                     {u"City"_s, u"Springfield"_s}});
        Show(QString::fromUtf8(OrderPage));
        WaitForCards({u"overviewElement:summary"_s, u"contactElement:customer"_s});
    }

    QTemporaryDir folder;
    // Kept as a member beside the service that uses it, so that a test can read which links were
    // opened. It has to be declared before that service, which takes it on construction.
    std::shared_ptr<FakeLauncher> launcher = std::make_shared<FakeLauncher>();
    ScopedService platform{Service::PlatformServices,
                           std::make_shared<PlatformServiceProvider>(launcher, folder.filePath(u"tmp"_s))};
};

TEST_P(RecordPageTest, TheMoreButtonOpensTheMenuWithTheFullOverviewWhereTheScreenShowsOne) {
    SaveForm(u"record-page"_s);
    window.Click(u"overviewElementMenuButton"_s);
    // A bottom sheet slides up from below the window.
    WaitUntil([&] { return window.BoundsOf(window.FindText(u"Cancel order"_s)).bottom() <= window.Window().height(); });
    window.Settle();
    SaveForm(u"record-page-menu"_s);
    // On the phone two items carry the same name, the card on the page and the one in the sheet,
    // so the last one found is checked. On the desktop exactly one may exist, as the menu there
    // has no overview.
    if (GetParam().Name == "phone") {
        // The bottom sheet shows the overview above its entries: the full contact with all its buttons, no tags.
        QQuickItem* const sheetOverview = window.FindAll(u"overviewElement:summary"_s).last();
        EXPECT_TRUE(window.IsShown(u"actions.call"_s, sheetOverview));
        EXPECT_TRUE(window.IsShown(u"actions.route"_s, sheetOverview));
        EXPECT_FALSE(window.IsShown(u"tags"_s, sheetOverview));
        EXPECT_FALSE(window.IsShown(u"overviewElementMenuButton"_s, sheetOverview));
    } else {
        // A context menu beside the button, with the entries alone.
        EXPECT_EQ(window.FindAll(u"overviewElement:summary"_s).size(), 1);
    }
    window.Click(window.FindText(u"Cancel order"_s));
    // The action runs in the script engine some time after the click, so the result is awaited.
    // Opening the menu must not have added 'summary', the card's own action.
    WaitUntil([&] { return data.Js.Eval(u"taps.join()"_s).AsString() == "cancel"; });
}

TEST_P(RecordPageTest, ANewNumberOfTheCustomerShowsOnTheOpenPageAndCallDialsIt) {
    // The change goes through the data layer only. Nothing tells the page to reload, so the new
    // number can appear just because the open page follows the record.
    data.Save(u"await api.updateAsync(await load('Customer', 'c1'), { Phone: '+49 30 9999' })"_s);
    WaitUntil([&] {
        return window.TextOf(window.Find(u"text1"_s, window.Find(u"contactElement:customer"_s))) == "+49 30 9999";
    });
    // The search is limited to the customer's card, since the summary shows the same customer as
    // its contact.
    window.Click(window.Find(u"actions.call"_s, window.Find(u"contactElement:customer"_s)));
    QQuickItem* const entry = window.Find(u"menuItem.call"_s);
    WaitUntil([&] { return window.BoundsOf(entry).bottom() <= window.Window().height(); });
    EXPECT_EQ(window.TextOf(entry), "+49 30 9999");
    // Looks at all texts in the window, so an old menu or card that still held the first number
    // would be noticed.
    EXPECT_FALSE(window.TextsIn().contains(u"+49 30 1234"_s)) << "no menu of the first render";
    window.Click(entry);
    WaitUntil([&] { return !launcher->Opened.isEmpty(); });
    // The number is turned into a tel link with its spaces encoded and its plus sign kept: '+49 30
    // 9999' becomes 'tel:+49%2030%209999'.
    EXPECT_EQ(launcher->Opened, QList<QUrl>{QUrl(u"tel:+49%2030%209999"_s)});
}

// The names matter beyond the output: the menu test compares them with 'phone' to choose its
// expectations. Only that form sets the phone idiom, along with the narrow width of 400.
INSTANTIATE_TEST_SUITE_P(, RecordPageTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {1100, 800}}},
                                         WindowForm{u"phone"_s, {.Size = {400, 800}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
