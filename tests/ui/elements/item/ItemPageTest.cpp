/*
 * Shows item elements on a list page in a real window and operates them by mouse, keyboard order
 * and accessibility queries. A test passes a script to Show, waits for the cards, looks up parts
 * by name inside a card and clicks them. The script functions push words into the `taps` array,
 * and the Taps method reads it back, while addresses end in the navigation fake. Some tests then
 * replace the script through Change and check that the page follows. The suite runs in a desktop
 * and in a phone window.
 */
#include "ui/elements/ElementsPageTest.h"
#include "ui/theme/colors/ApplicationStyleManager.h"

#include <QAccessible>

namespace Korvid {
namespace {

/// The technician's day: an order that opens, a part used, a call to make, an order with a menu, one that leads to a
/// web page, and a suggested part. Scripts record what ran in `taps`.
constexpr auto WorkOrders = R"((props, options) => ({ type: 'listPage',
    props: { id: 'orders', title: 'Today' },
    children: [
        { type: 'itemElement', id: 'order', props: {
            heading: '08:30  Replace the pump seal', description: 'Bakery Roth · Hauptstraße 4, Ulm',
            icon: 'stock-ClipboardList',
            tags: [{ id: 'status', caption: 'In progress', colorStyle: 'attention' },
                   { id: 'urgent', caption: 'Urgent', colorStyle: 'danger', icon: 'stock-Clock',
                     actionAsync: () => taps.push('tag') }],
            properties: [{ caption: 'Equipment', value: 'Pump P-200' }],
            footer: { type: 'actionFooter', rightAction: { caption: 'Start work', actionAsync: () => taps.push('start') } },
            actionAsync: () => taps.push('order') } },
        { type: 'itemElement', id: 'part', props: {
            heading: 'Seal kit', description: 'Both seals replaced', quantity: '2', unit: 'pcs' } },
        { type: 'itemElement', id: 'call', props: {
            heading: 'Call the customer',
            description: 'Before arriving, ask whether the back door is open: the shop front is closed for ' +
                         'renovation until March, and the van cannot stop in the pedestrian zone before ten. The caretaker, ' +
                         'Mr Brenner, has the key to the cellar, where the pump stands behind the old boiler.',
            iconAction: { icon: 'stock-Phone', colorStyle: 'positive', actionAsync: () => taps.push('call') },
            actionAsync: () => taps.push('card') } },
        { type: 'itemElement', id: 'more', props: {
            title: 'Order 4711', subTitle: 'Weekly check',
            menuItems: [{ id: 'remove', caption: 'Remove', actionAsync: () => taps.push('remove') }] } },
        { type: 'itemElement', id: 'link', props: {
            heading: 'Service manual', actionUri: 'https://host/applicationInfoPage',
            actionAsync: () => taps.push('link') } },
        { type: 'suggestedItemElement', id: 'suggested', props: {
            heading: 'O-ring set', description: 'Often used with this pump', quantity: '5', unit: 'm',
            iconAction: { icon: 'stock-Phone' }, actionAsync: () => taps.push('suggested') } },
    ] }))";

/// Opens the script's menus in the real popup menus.
class ItemPageViews : public MenuPageViews {
public:
    // The menu and the positionings are received by value and moved on. Returning the popup's own
    // task means that the caller waits for exactly that task.
    Task<> DisplayPopupMenuFromJsObjectAsync(JsObjectPtr menu, QQuickItem* anchor,
                                             QList<MenuPositioning> positionings) override {
        return PopupMenus->ShowMenuItemsFromJsObjectAsync(std::move(menu), MenuAnchor::Of(anchor),
                                                          std::move(positionings));
    }
};

class ItemPageTest : public ElementsPageTest {
protected:
    // The base fixture receives these views, so a tap on a more button opens a menu that the test
    // can see and click.
    ItemPageTest() : ElementsPageTest(std::make_shared<ItemPageViews>()) {}

    // Queued work is run first so that a function started by the last click has had its turn. The
    // array is not cleared, so expectations accumulate: "order" becomes "order,tag" after the next
    // tap. With nothing recorded the result is an empty text.
    QString Taps() {
        RunQueuedWork();
        return data.Js.Eval(u"taps.join()"_s).AsString();
    }

    // Finds the frame around a card, such as container_itemElement:order; the plain id without the
    // prefix finds the card inside it.
    QQuickItem* Card(const QString& id) { return window.Find(u"container_"_s + id); }
    // Names such as title occur in several cards, so the search is confined to the given element.
    QString TextIn(const QString& element, const QString& id) {
        return window.TextOf(window.Find(id, window.Find(element)));
    }
};

TEST_P(ItemPageTest, AScreenReaderMeetsATappableCardAsTheButtonThatTheKeyboardReaches) {
    Show(QString::fromUtf8(WorkOrders));
    WaitForCards({u"itemElement:order"_s, u"itemElement:part"_s});
    // The frame takes the focus and the tap, so it is the button, named by its heading; the card inside is no second
    // one, and the frame of a card that does nothing is passed by.
    const QAccessibleInterface* order = QAccessible::queryAccessibleInterface(Card(u"itemElement:order"_s));
    // Stops the test before the pointer is used if the frame has no accessible interface.
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->role(), QAccessible::Button);
    EXPECT_EQ(order->text(QAccessible::Name), "08:30  Replace the pump seal");
    EXPECT_TRUE(window.Property(Card(u"itemElement:order"_s), "activeFocusOnTab").toBool());
    // The attached role is read as a number, so the enum value is cast for the comparison.
    EXPECT_EQ(window.Property(u"itemElement:order"_s, "Accessible.role").toInt(), int(QAccessible::Grouping));
    EXPECT_TRUE(window.Property(Card(u"itemElement:part"_s), "Accessible.ignored").toBool());
}

TEST_P(ItemPageTest, ShowsWorkOrdersAndRunsWhatTheTappedPartAsksFor) {
    Show(QString::fromUtf8(WorkOrders));
    // All six cards are awaited because the checks below read texts and positions from each of
    // them.
    WaitForCards({u"itemElement:order"_s, u"itemElement:part"_s, u"itemElement:call"_s, u"itemElement:more"_s,
                  u"itemElement:link"_s, u"suggestedItemElement:suggested"_s});
    EXPECT_EQ(TextIn(u"itemElement:order"_s, u"title"_s), "08:30  Replace the pump seal");
    EXPECT_EQ(TextIn(u"itemElement:order"_s, u"description"_s), "Bakery Roth · Hauptstraße 4, Ulm");
    EXPECT_EQ(TextIn(u"itemElement:part"_s, u"quantity"_s), "2");
    EXPECT_EQ(TextIn(u"itemElement:part"_s, u"unit"_s), "pcs");
    EXPECT_FALSE(window.IsShown(u"roundAction"_s, window.Find(u"itemElement:part"_s)));
    // A suggested item shows quantity and unit as one text, where an ordinary item has separate
    // quantity and unit labels.
    EXPECT_EQ(TextIn(u"suggestedItemElement:suggested"_s, u"quantityAndUnit"_s), "5 m");
    // The heading takes the width that the right-hand side leaves it.
    const auto bounds = [&](const QString& element, const QString& id) {
        return window.BoundsOf(window.Find(id, window.Find(element)));
    };
    // The link card has nothing on its right-hand side, so its heading must span the whole card.
    // In the part card the heading must end before the quantity box, which itself ends flush with
    // the card.
    EXPECT_EQ(bounds(u"itemElement:link"_s, u"titleAndIcon"_s).width(), window.BoundsOf(u"itemElement:link"_s).width());
    EXPECT_LT(bounds(u"itemElement:part"_s, u"titleAndIcon"_s).right(),
              bounds(u"itemElement:part"_s, u"quantityBox"_s).left());
    EXPECT_EQ(bounds(u"itemElement:part"_s, u"quantityBox"_s).right(), window.BoundsOf(u"itemElement:part"_s).right());
    // The heading of a suggested item gets four fifths of the card: at a width of 500 it would be
    // 400.
    EXPECT_EQ(bounds(u"suggestedItemElement:suggested"_s, u"titleAndIcon"_s).width(),
              window.BoundsOf(u"suggestedItemElement:suggested"_s).width() * 4 / 5);
    // A long description takes two lines at most.
    QQuickItem* description = window.Find(u"description"_s, window.Find(u"itemElement:call"_s));
    // The text in the script must stay long enough to overflow two lines in the 900 wide window
    // too, or this check fails there.
    EXPECT_TRUE(window.Property(description, "truncated").toBool());
    EXPECT_EQ(window.Property(description, "lineCount").toInt(), 2);
    EXPECT_EQ(window.Property(window.Find(u"roundAction"_s, window.Find(u"itemElement:call"_s)), "svgFillColor"),
              window.Styles().Colors()[ApplicationStyle::Positive_Intensity600]);
    SaveForm(u"items"_s);

    // Each tap runs one thing once: the card's action, the tag's, the round button's, or the link.
    window.Click(window.Find(u"title"_s, window.Find(u"itemElement:order"_s)));
    EXPECT_EQ(Taps(), "order");
    // The tag lies inside the card, so "order" must not appear a second time: the tag keeps the
    // click for itself.
    window.Click(window.Find(u"urgent"_s, window.Find(u"itemElement:order"_s)));
    EXPECT_EQ(Taps(), "order,tag");
    window.Click(window.Find(u"rightAction"_s, window.Find(u"itemElement:order"_s)));
    EXPECT_EQ(Taps(), "order,tag,start");
    window.Click(window.Find(u"roundAction"_s, window.Find(u"itemElement:call"_s)));
    EXPECT_EQ(Taps(), "order,tag,start,call");
    // The same card has a round button and an action of its own; a click on its text runs "card",
    // not "call".
    window.Click(window.Find(u"description"_s, window.Find(u"itemElement:call"_s)));
    EXPECT_EQ(Taps(), "order,tag,start,call,card");
    // This card also has a function that would push "link". The address takes precedence, so the
    // word is missing from the next reading of the taps.
    window.Click(Card(u"itemElement:link"_s));
    // Asserted before the first entry is read, and it shows that one tap navigates once.
    ASSERT_EQ(navigation->Navigations.size(), 1);
    EXPECT_EQ(navigation->Navigations[0], NavigationUri(u"https://host/applicationInfoPage"_s));
    window.Click(Card(u"suggestedItemElement:suggested"_s));
    EXPECT_EQ(Taps(), "order,tag,start,call,card,suggested");
    // A part without an action reacts to nothing.
    window.Click(Card(u"itemElement:part"_s));
    EXPECT_EQ(Taps(), "order,tag,start,call,card,suggested");

    // The more button opens the script's menu at itself.
    window.Click(window.Find(u"roundAction"_s, window.Find(u"itemElement:more"_s)));
    // The size is tested first, so indexing the list is valid. Waiting for progress 1 keeps the
    // click and the saved picture away from a menu that is still opening.
    WaitUntil([&] {
        const auto menus = window.FindAll(u"popupMenu"_s);
        return menus.size() == 1 && menus[0]->property("progress").toDouble() == 1;
    });
    SaveForm(u"items-menu"_s);
    window.Click(window.FindText(u"Remove"_s));
    // The menu has to be gone before the record is read, and the words from the earlier taps are
    // still in front of "remove".
    window.WaitUntilGone(u"popupMenu"_s);
    EXPECT_EQ(Taps(), "order,tag,start,call,card,suggested,remove");
}

// A status tag only says something: the keyboard passes it by, as it passes a part that runs nothing.
TEST_P(ItemPageTest, TheKeyboardStopsAtWhatRunsSomethingAndPassesTheTagsThatDoNot) {
    Show(QString::fromUtf8(WorkOrders));
    WaitForCards({u"itemElement:order"_s, u"itemElement:part"_s});
    // The urgent tag and the status tag sit in the same card, so reaching the one in these 24
    // steps gives weight to the absence of the other.
    const QStringList reached = window.TabOrder(24);
    EXPECT_TRUE(reached.contains(u"urgent"_s)) << reached.join(u", "_s).toStdString();
    EXPECT_TRUE(reached.contains(u"rightAction"_s)) << reached.join(u", "_s).toStdString();
    EXPECT_FALSE(reached.contains(u"status"_s)) << reached.join(u", "_s).toStdString();
}

TEST_P(ItemPageTest, ARoundButtonWithNothingToRunShowsItsIconFadedAndTakesNoTap) {
    Show(uR"((props, options) => ({ type: 'listPage', props: { id: 'orders', title: 'Today' }, children: [
        { type: 'itemElement', id: 'call', props: { heading: 'Call the customer', description: 'No number yet',
          iconAction: { icon: 'stock-Phone', colorStyle: 'positive' }, actionAsync: () => taps.push('card') } }] }))"_s);
    // The pointer is used again after the script changes, so the update has to keep this very item
    // instead of building a new button.
    QQuickItem* const button = window.Find(u"roundAction"_s, window.Find(u"itemElement:call"_s));
    const auto colors = window.Styles().Colors();
    // The script asks for the positive style, but without a function the neutral colours must win.
    EXPECT_EQ(window.Property(button, "fillColor"), colors[ApplicationStyle::Neutral_Intensity400]);
    EXPECT_EQ(window.Property(button, "currentBackgroundColor"), colors[ApplicationStyle::Neutral_Intensity100]);
    SaveForm(u"item-idle-action"_s);
    window.Click(button);
    // The card around the button does have an action. An empty record shows that the click was not
    // passed on to it, which would have added "card".
    EXPECT_EQ(Taps(), "");
    EXPECT_TRUE(views->ErrorPages.isEmpty());

    // Given a function, the same button shows its colour and runs it.
    Change(host, uR"((props, options) => ({ type: 'listPage', props: { id: 'orders', title: 'Today' }, children: [
        { type: 'itemElement', id: 'call', props: { heading: 'Call the customer', description: '+49 731 55 20',
          iconAction: { icon: 'stock-Phone', colorStyle: 'positive', actionAsync: () => taps.push('call') } } }] }))"_s);
    // The colour is awaited because the changed script need not have reached the button when
    // Change returns. Clicking earlier could hit it while it still has nothing to run.
    WaitUntil([&] { return window.Property(button, "fillColor") == colors[ApplicationStyle::Positive_Intensity600]; });
    window.Click(button);
    EXPECT_EQ(Taps(), "call");
}

TEST_P(ItemPageTest, AnItemThatAsksForTwoRightHandSidesIsAnErrorCardUntilTheScriptMendsIt) {
    Show(uR"((props, options) => ({ type: 'listPage', props: { id: 'orders', title: 'Today' }, children: [
        { type: 'itemElement', id: 'call', props: { heading: '<b>x</b>', description: '<i>Bakery</i> & Co',
          quantity: '<u>2</u>', iconAction: { icon: 'stock-Phone', actionAsync: () => taps.push('call') } } }] }))"_s);
    // The quantity together with the iconAction triggers the refusal, and its text must appear on
    // the page itself.
    WaitUntil([&] { return window.IsShown(u"errorMessage"_s); });
    EXPECT_EQ(window.TextOf(u"errorMessage"_s), "Should contain either 'Quantity and Unit' or MenuItems or Action");
    // The error card stands under the element's id, in place of the item.
    EXPECT_TRUE(window.IsShown(u"errorMessage"_s, window.Find(u"itemElement:call"_s)));
    // Neither of the two competing parts may remain visible; the error replaces the item as a
    // whole.
    EXPECT_FALSE(window.IsShown(u"quantity"_s));
    EXPECT_FALSE(window.IsShown(u"roundAction"_s));
    SaveForm(u"item-error"_s);

    // The id stays the same and the iconAction is dropped, which leaves a valid quantity, so the
    // item must come back in the place of the error.
    Change(host, uR"((props, options) => ({ type: 'listPage', props: { id: 'orders', title: 'Today' }, children: [
        { type: 'itemElement', id: 'call', props: { heading: '<b>x</b>', description: '<i>Bakery</i> & Co',
          quantity: '<u>2</u>' } }] }))"_s);
    WaitUntil([&] { return !window.IsShown(u"errorMessage"_s); });
    EXPECT_TRUE(window.IsShown(u"itemElement:call"_s));
    // Record data is never markup.
    for (const auto& [id, text] : {std::pair{u"title"_s, u"<b>x</b>"_s},
                                   {u"description"_s, u"<i>Bakery</i> & Co"_s},
                                   {u"quantity"_s, u"<u>2</u>"_s}}) {
        SCOPED_TRACE(id.toStdString());
        QQuickItem* label = window.Find(id, window.Find(u"itemElement:call"_s));
        EXPECT_EQ(window.TextOf(label), text);
        // The format is checked beside the text because a label's text property holds the same
        // string whether it is drawn as plain or as rich text.
        EXPECT_EQ(window.Property(label, "textFormat").toInt(), int(Qt::PlainText));
    }
    SaveForm(u"item-mended"_s);
}

TEST_P(ItemPageTest, AnOptionOfTheWrongKindCostsItsCardAloneAndTheCardSaysWhichAndWhy) {
    // The object looped contains itself through its footer, so following its references without a
    // check would not end. The literal 2n is a BigInt, which is neither an array nor an object.
    Show(uR"((props, options) => {
        const looped = { heading: 'Looped' };
        looped.footer = looped;
        return { type: 'listPage', props: { id: 'orders', title: 'Today' }, children: [
            { type: 'itemElement', id: 'good', props: { heading: 'Replace the pump seal' } },
            { type: 'itemElement', id: 'footer', props: { heading: 'Seal kit', footer: () => 1 } },
            { type: 'itemElement', id: 'rows', props: { heading: 'Pump', properties: 2n } },
            { type: 'itemElement', id: 'looped', props: looped },
        ] };
    })"_s);
    // The three faulty elements are awaited under their own ids too: a bad option must not stop
    // the page or the good card from appearing.
    WaitForCards({u"itemElement:good"_s, u"itemElement:footer"_s, u"itemElement:rows"_s, u"itemElement:looped"_s});
    EXPECT_EQ(TextIn(u"itemElement:good"_s, u"title"_s), "Replace the pump seal");
    // Each message names the option, the element type, the kinds accepted and the kind found.
    // Functions and cyclic objects are told apart from ordinary objects, although a script can
    // treat both as objects.
    const struct {
        const char* Id;
        const char* Message;
    } cases[] = {
        {"itemElement:footer", "The option 'footer' of 'itemElement' must be an object; it is a function."},
        {"itemElement:rows", "The option 'properties' of 'itemElement' must be an array or an object; it is a BigInt."},
        {"itemElement:looped",
         "The option 'footer' of 'itemElement' must be an object; it is an object that contains itself."},
    };
    // The id is added to the failure output because this loop sets no trace to name the failing
    // row.
    for (const auto& [id, message] : cases)
        EXPECT_EQ(TextIn(QString::fromUtf8(id), u"errorMessage"_s), message) << id;
    SaveForm(u"item-wrong-kinds"_s);
}

// Both windows are 900 high, so the forms differ in width and idiom alone. The empty prefix leaves
// the suite name bare, and WindowFormName supplies the suffix for each form.
INSTANTIATE_TEST_SUITE_P(, ItemPageTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 900}}},
                                         WindowForm{u"phone"_s, {.Size = {400, 900}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
