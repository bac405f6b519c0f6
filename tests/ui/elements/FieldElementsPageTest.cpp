#include "ui/elements/ElementsPageTest.h"

namespace Korvid {
namespace {

/// A work order's details as a script writes them: the site's rows with a button on one, the meter readings in a
/// compact table that leads to a web page, the customer's notes, and the visit's buttons. Scripts record what ran in
/// `taps`.
constexpr auto WorkOrder = R"((props, options) => ({ type: 'detailsPage',
    props: { id: 'order', header: { type: 'simple', title: 'Order 4711' } },
    children: [
        { type: 'propertyListElement', id: 'site', props: { title: 'Site', icon: 'stock-Location',
            properties: [
                { id: 'address', caption: 'Address', value: 'Hauptstraße 4\n89073 Ulm' },
                { id: 'contact', caption: 'Contact', value: 'Jana <b>Novak</b>',
                  actions: [{ id: 'call', type: 'action', icon: 'stock-Phone', actionAsync: () => taps.push('call') }] }],
            footer: { type: 'actionFooter', rightAction: { caption: 'Route', actionAsync: () => taps.push('route') } },
            actionAsync: () => taps.push('site') } },
        { type: 'propertyTableElement', id: 'meter', props: { title: 'Meter readings', compact: true,
            actionUri: 'https://host/applicationInfoPage', actionAsync: () => taps.push('meter'),
            properties: [
                { id: 'pressure', caption: 'Pressure', value: '2.4 bar' },
                { id: 'flow', caption: 'Flow', value: '12 m³/h' }] } },
        { type: 'descriptionElement', id: 'notes', props: { heading: 'Customer notes', title: 'Before you start',
            icon: 'stock-Information', description: 'Ring twice.\nThe dog in the yard is friendly.' } },
        { type: 'buttonElement', id: 'start', props: { caption: 'Start work',
            actionAsync: () => new Promise(resolve => { taps.push('start'); globalThis.finishStart = resolve; }) } },
        { type: 'buttonElement', id: 'more', props: { caption: 'More actions', colorStyle: 'neutral',
            menuItems: [{ id: 'report', caption: 'Send report', actionAsync: () => taps.push('report') }] } },
    ] }))";

/// Opens the script's menus in the real popup menus.
class FieldPageViews : public MenuPageViews {
public:
    Task<> DisplayPopupMenuFromJsArrayAsync(QList<JsObjectPtr> items, QQuickItem* anchor,
                                            QList<MenuPositioning> positionings) override {
        return PopupMenus->ShowMenuItemsFromJsArrayAsync(std::move(items), MenuAnchor::Of(anchor),
                                                         std::move(positionings));
    }
};

class FieldElementsPageTest : public ElementsPageTest {
protected:
    FieldElementsPageTest() : ElementsPageTest(std::make_shared<FieldPageViews>()) {}

    void Show(const QString& page) {
        ElementsPageTest::Show(page);
        WaitForCards({u"propertyListElement:site"_s, u"propertyTableElement:meter"_s, u"descriptionElement:notes"_s,
                      u"buttonElement:start"_s});
    }

    QString Taps() {
        window.Settle();
        return data.Js.Eval(u"taps.join()"_s).AsString();
    }

    QQuickItem* In(const QString& element, const QString& id) { return window.Find(id, window.Find(element)); }
};

TEST_P(FieldElementsPageTest, AWorkOrdersFieldsShowInThePageAndEachTapRunsWhatItsPartAsksFor) {
    Show(QString::fromUtf8(WorkOrder));
    EXPECT_EQ(window.TextOf(In(u"propertyListElement:site"_s, u"address.value"_s)), "Hauptstraße 4\n89073 Ulm");
    QQuickItem* const contact = In(u"propertyListElement:site"_s, u"contact.value"_s);
    EXPECT_EQ(window.TextOf(contact), "Jana <b>Novak</b>");
    EXPECT_EQ(window.Property(contact, "textFormat").toInt(), int(Qt::PlainText));
    EXPECT_EQ(window.TextOf(In(u"propertyTableElement:meter"_s, u"flow.value"_s)), "12 m³/h");
    EXPECT_EQ(window.TextOf(In(u"descriptionElement:notes"_s, u"description"_s)),
              "Ring twice.\nThe dog in the yard is friendly.");
    // The buttons stand on the page's ground, in line with the cards' contents.
    EXPECT_FALSE(window.IsShown(u"card"_s, window.Find(u"container_buttonElement:start"_s)));
    EXPECT_EQ(window.BoundsOf(In(u"buttonElement:start"_s, u"button"_s)).left(),
              window.BoundsOf(In(u"propertyListElement:site"_s, u"address.value"_s)).left());
    SaveForm(u"field-page"_s);

    // A row's button, the footer's action and the card itself each run their own function once.
    window.Click(In(u"propertyListElement:site"_s, u"call"_s));
    EXPECT_EQ(Taps(), "call");
    window.Click(In(u"propertyListElement:site"_s, u"rightAction"_s));
    EXPECT_EQ(Taps(), "call,route");
    window.Click(In(u"propertyListElement:site"_s, u"address.value"_s));
    EXPECT_EQ(Taps(), "call,route,site");
    // The table leads to its target and never runs its function.
    window.Click(In(u"propertyTableElement:meter"_s, u"pressure.value"_s));
    ASSERT_EQ(navigation->Navigations.size(), 1);
    EXPECT_EQ(navigation->Navigations[0], NavigationUri(u"https://host/applicationInfoPage"_s));
    EXPECT_EQ(Taps(), "call,route,site");
    // The notes react to nothing.
    window.Click(In(u"descriptionElement:notes"_s, u"description"_s));
    EXPECT_EQ(Taps(), "call,route,site");

    // A second tap while the first run goes on starts nothing.
    window.Click(In(u"buttonElement:start"_s, u"button"_s));
    window.Click(In(u"buttonElement:start"_s, u"button"_s));
    EXPECT_EQ(Taps(), "call,route,site,start");
    data.Js.Eval(u"finishStart()"_s);

    // The menu button opens its entries at itself.
    window.Click(In(u"buttonElement:more"_s, u"button"_s));
    WaitUntil([&] {
        const auto menus = window.FindAll(u"popupMenu"_s);
        return menus.size() == 1 && menus[0]->property("progress").toDouble() == 1;
    });
    // One entry fits its card without a scroll bar.
    EXPECT_FALSE(window.IsShown(u"verticalScrollBar"_s, window.Find(u"popupMenu"_s)));
    SaveForm(u"field-page-menu"_s);
    window.Click(window.FindText(u"Send report"_s));
    window.WaitUntilGone(u"popupMenu"_s);
    EXPECT_EQ(Taps(), "call,route,site,start,report");
    EXPECT_TRUE(views->ErrorPages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(, FieldElementsPageTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 900}}},
                                         WindowForm{u"phone"_s, {.Size = {400, 900}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
