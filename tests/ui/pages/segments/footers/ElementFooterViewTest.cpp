/*
 * Builds footers from script objects, shows each in a card of a QML column, and checks their taps,
 * texts and geometry in a desktop and a phone window. ShowCards resets the script's global list,
 * turns each props string into a model and a view model through the factory, and hands the view
 * models to QML. The actions in the props push a word to that list, so a test clicks and then
 * compares Runs() with the words it expects. Cards are found by position, so the order of the
 * strings passed in fixes the indices the tests use.
 */
#include "ui/pages/segments/actions/SegmentExtrasTest.h"
#include "ui/pages/segments/footers/ElementFooterFactory.h"
#include "ui/theme/menu_containers/MenuPlacement.h"

#include <QQuickItem>

namespace Korvid {
namespace {

/// Cards as a list shows them, each with a title and the footer of one script object.
class ElementFooterViewTest : public SegmentExtrasTest {
protected:
    explicit ElementFooterViewTest(const TestWindowOptions& options = {.Size = {800, 960}})
        : SegmentExtrasTest(options) {}

    // Each string must evaluate to an object with a `type`, because that value picks the kind of
    // footer in the factory. In the page below, a card's MouseArea is declared before its content
    // and so lies under it: a tap that the footer does not take is counted in cardTaps.
    void ShowCards(const QStringList& footers) {
        // The actions push to this global, so it has to exist before the first tap. A new array
        // also drops the words of cards shown earlier.
        js.Run("globalThis.runs = []");
        QVariantList shown;
        for (const QString& footer : footers) {
            const JsObjectPtr props = js.Snapshot(footer);
            const auto model = factory->CreateOrUpdate(nullptr, props->Get<QString>("type"), *props);
            const auto viewModel = factory->GetViewModel(model);
            // Model and view model go in as a pair, so in a test that has kept nothing else the
            // model of card n is kept[2 * n].
            kept.push_back(model);
            kept.push_back(viewModel);
            // The variant carries a bare pointer and owns nothing; the entry in `kept` is what
            // holds the view model for QML.
            shown.append(QVariant::fromValue(static_cast<QObject*>(viewModel.get())));
        }
        root = window.ShowQml(R"(
            import Tambrel.Theme
            Rectangle {
                id: root
                property var footers
                property int cardTaps
                color: Theme.Neutral_Intensity100
                Column {
                    x: 16; y: 16; width: root.width - 32; spacing: 16
                    Repeater {
                        model: root.footers
                        Rectangle {
                            id: card
                            required property var modelData
                            required property int index
                            objectName: "card" + index
                            width: parent.width
                            height: content.height + 32
                            radius: 8
                            color: Theme.General_IntensityWhiteX1
                            border.color: Theme.General_IntensityOutline
                            MouseArea { anchors.fill: parent; onClicked: ++root.cardTaps }
                            Column {
                                id: content
                                x: 16; y: 16; width: parent.width - 32
                                AppLabel { text: "Pump station " + (card.index + 1); font.family: Fonts.Bold }
                                AppLabel { text: "Inspection due on 12 March"; color: Theme.Neutral_Intensity600 }
                                ViewHost { objectName: "host"; width: parent.width; viewModel: card.modelData }
                            }
                        }
                    }
                }
            })",
                              {{"footers", shown}});
    }

    // Null until ShowCards has run; the tests read cardTaps from it.
    QQuickItem* root = nullptr;

    // Looks inside one card, because footers of the same kind repeat their object names:
    // "leftAction" and "rightAction" belong to both action footers.
    QQuickItem* InCard(int index, const QString& id) { return window.Find(id, window.Find(Format("card{}", index))); }

    QStringList Runs() {
        QStringList runs;
        for (const Value& run : FromScript<ValueList>(js.Run("return runs")))
            runs.append(run.ToString());
        return runs;
    }

    std::shared_ptr<ElementFooterFactory> factory = std::make_shared<ElementFooterFactory>();
    // Must stay below `factory`: members are initialised in the order of their declaration, and
    // this one takes the factory's value.
    ScopedService factoryService{Service::UiElementFooterFactory, factory};
};

// The place in the list is the card's index: 0 details, 1 two buttons, 2 a blank left caption with
// a menu, 3 caption and value, 4 tags. Adjacent literals without a comma between them join into
// one string, so a comma lost between two entries would shift every card after it.
const QStringList AllKinds{
    "({ type: 'showDetailsFooter', caption: 'Show details', actionAsync: async () => runs.push('details') })",
    "({ type: 'actionFooter', leftAction: { caption: 'Call', actionAsync: async () => runs.push('call') },"
    "   rightAction: { caption: 'Cancel visit', colorStyle: 'danger', actionAsync: async () => runs.push('cancel') } "
    "})",
    "({ type: 'actionFooter', leftAction: { caption: '  ', actionAsync: async () => runs.push('blank') },"
    "   menuItems: [{ id: 'a', caption: 'Archive' }] })",
    "({ type: 'captionValueFooter', caption: 'Total', value: '1,240.00 €' })",
    "({ type: 'tagFooter', tags: [{ id: 'open', caption: 'Open', colorStyle: 'positive' },"
    "   { id: 'late', caption: 'Late', colorStyle: 'danger', icon: 'Korvid.svg.icons.Attention.svg',"
    "     actionAsync: async () => runs.push('tag') }] })",
};

TEST_F(ElementFooterViewTest, EachKindActsOnRealClicksOnADesktop) {
    ShowCards(AllKinds);

    window.Click(InCard(0, "showDetailsFooterButton"));
    // A tap while the action still runs is ignored, so the second waits for the first to end.
    WaitUntil([&] { return Runs().size() == 1; });
    // The word in `runs` shows that the script got that far, not that the button is ready for its
    // next tap, so the window settles first.
    window.Settle();
    window.Click(InCard(0, "showDetailsFooterButton"));
    // The two sides of one footer are tapped without a wait between them, and both run in the
    // order of the taps.
    window.Click(InCard(1, "leftAction"));
    window.Click(InCard(1, "rightAction"));
    js.Run("");
    // "details" stands twice, once for each tap of card 0. The "blank" action of card 2 is not
    // among the words.
    EXPECT_EQ(Runs(), QStringList({"details", "details", "call", "cancel"}));
    // Each action's block ends on the UI thread after its script has returned.
    WaitUntil([&] { return navigation->InputBlocks == 0; });
    EXPECT_EQ(window.TextsIn(InCard(0, "showDetailsFooterButton")), QStringList({"Show details"}));

    // A blank left side leaves the whole row to "More", which opens the menu at itself.
    QQuickItem* more = InCard(2, "rightAction");
    EXPECT_FALSE(window.IsShown("leftAction", window.Find("card2")));
    EXPECT_EQ(window.TextOf(more), "More");
    window.Click(more);
    // Stops the test when no menu was opened, since the next lines index the list.
    ASSERT_EQ(views->Menus.size(), 1);
    EXPECT_EQ(views->Menus[0].Anchor, more);
    EXPECT_EQ(views->Menus[0].Positionings, PositioningConstants::RightAlignedBottomPreferred);

    // Two buttons share the row evenly, and the footer reaches the card's edges.
    const QRectF card = window.BoundsOf("card1");
    const QRectF left = window.BoundsOf(InCard(1, "leftAction"));
    const QRectF right = window.BoundsOf(InCard(1, "rightAction"));
    // With a root 800 wide the card is 800 - 32 = 768, so each button gets 384.
    EXPECT_DOUBLE_EQ(left.width(), right.width());
    // The host of the footer is inset by 16 on both sides of the card, so these edges match only
    // if the footer extends past its host by that much.
    EXPECT_DOUBLE_EQ(left.left(), card.left());
    EXPECT_DOUBLE_EQ(right.right(), card.right());
    EXPECT_DOUBLE_EQ(right.bottom(), card.bottom());
    EXPECT_DOUBLE_EQ(window.BoundsOf(InCard(2, "rightAction")).width(), card.width());

    // Caption and value are two font runs of one rich text, with a space, U+FEFF and another space
    // between them. The value has to end the text.
    const QString line = window.TextOf(InCard(3, "captionValuePair"));
    EXPECT_TRUE(line.contains(u">Total</font> \uFEFF <font"_s) && line.endsWith(u">1,240.00 €</font>"_s)) << line;
    // A tag of the footer lets the tap through to its card, and never runs its own action.
    window.ClickAt(window.BoundsOf(InCard(4, "late")).center());
    js.Run("");
    // One tap in total also shows that none of the earlier clicks on footer buttons reached the
    // card below them.
    EXPECT_EQ(root->property("cardTaps").toInt(), 1);
    // Still the four words from above; the action of the tag would have added "tag" as a fifth.
    EXPECT_EQ(Runs().size(), 4);
    SaveInBothThemes("element-footers-desktop");
}

TEST_F(ElementFooterViewTest, ACaptionAndValueLineFollowsTheUpdatesOfItsFooter) {
    ShowCards({"({ type: 'captionValueFooter', caption: 'Total', value: '1,240.00 €' })"});
    // The first entry that ShowCards kept is the model, not the view model. It is cast to the
    // interface so that it can be passed back as the current model.
    const auto model = std::dynamic_pointer_cast<IFooterModel>(kept[0]);
    // Each step starts from the state the one before it left: first the value alone changes, then
    // the caption alone, then the caption is missing.
    for (const auto& [props, caption, value] : {
             std::tuple{"({ type: 'captionValueFooter', caption: 'Total', value: '980.00 €' })", "Total", "980.00 €"},
             std::tuple{"({ type: 'captionValueFooter', caption: 'Net', value: '980.00 €' })", "Net", "980.00 €"},
             std::tuple{"({ type: 'captionValueFooter', value: '12' })", "", "12"},
         }) {
        // Passing the current model with its own type updates it in place and returns the same
        // pointer. The cards are not shown again, so the label has to follow the model by itself.
        EXPECT_EQ(factory->CreateOrUpdate(model, u"captionValueFooter"_s, *js.Snapshot(props)), model);
        window.Settle();
        const QString line = window.TextOf(InCard(0, "captionValuePair"));
        // A line that starts with the gap keeps its first space as a no-break one, which the label does not drop.
        const QString gap = QString::fromUtf8(*caption ? " " : "&nbsp;");
        // For the last step the pattern becomes "></font>&nbsp;", U+FEFF and " <font", followed at
        // the end by ">12</font>".
        EXPECT_TRUE(line.contains(u">%1</font>%2\uFEFF <font"_s.arg(caption, gap)) &&
                    line.endsWith(u">%1</font>"_s.arg(value)))
            << line;
    }
}

class ElementFooterPhoneTest : public ElementFooterViewTest {
protected:
    // The size only narrows the window; the idiom is what makes the device a phone.
    ElementFooterPhoneTest() : ElementFooterViewTest({.Size = {390, 960}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(ElementFooterPhoneTest, KeepsItsLayoutOnAPhone) {
    ShowCards(AllKinds);
    const QRectF card = window.BoundsOf("card1");
    // With a root 390 wide the card is 358 and the left button 179.
    EXPECT_DOUBLE_EQ(window.BoundsOf(InCard(1, "leftAction")).width(), card.width() / 2);
    window.Click(InCard(1, "rightAction"));
    js.Run("");
    EXPECT_EQ(Runs(), QStringList({"cancel"}));
    SaveInBothThemes("element-footers-phone");
}

} // namespace
} // namespace Korvid
