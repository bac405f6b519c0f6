/*
 * Checks the overview card at three levels: the model read from a script definition, its view
 * model with the separate form used above a popup menu, and the rendered card. Most tests build a
 * slot from one full definition, then redefine it and look at which parts are kept, replaced or
 * dropped. Script actions push names into a shared array, while navigation and menus go to fakes
 * that record them, so a test can count what a tap caused.
 */
#include "support/logging/LogCapture.h"
#include "ui/elements/FieldElementsTest.h"
#include "ui/elements/overview/OverviewElementViewModel.h"
#include "ui/elements/overview/OverviewMenuViewModel.h"
#include "ui/pages/segments/footers/ElementFooterFactory.h"
#include "ui/pages/segments/footers/ShowDetailsFooterModel.h"
#include "ui/pages/segments/footers/TagFooterModel.h"

#include <QAccessible>

namespace Korvid {
namespace {

class OverviewElementTest : public ElementsTest {
protected:
    // The array must exist before an action runs, since the actions in the definitions push into
    // it. The window options have a default so that the plain tests need none and the window tests
    // can pass their own.
    explicit OverviewElementTest(const TestWindowOptions& options = {}) : ElementsTest(options) {
        js.Load(u"var runs = [];"_s);
    }

    static QString Definition(const QString& props, const QString& keyword = u"overviewElement"_s) {
        return "({ type: '" + keyword + "', props: " + props + " })";
    }
    // Gives null when the slot does not hold an overview model, for example when a definition was
    // turned into an error card.
    static std::shared_ptr<OverviewElementModel> ModelOf(const std::shared_ptr<CustomElementModel>& slot) {
        return std::dynamic_pointer_cast<OverviewElementModel>(slot->Model());
    }
    std::shared_ptr<OverviewElementViewModel> ViewModelOf(const std::shared_ptr<CustomElementModel>& slot) {
        return std::dynamic_pointer_cast<OverviewElementViewModel>(factory->GetViewModel(slot));
    }
    // Waits until the update is done, so the model can be read right after. The props replace the
    // earlier ones as a whole: what a call leaves out is gone from the card. The keyword is the
    // default one, also for a slot that is being redefined.
    void Redefine(const std::shared_ptr<CustomElementModel>& slot, const QString& props) {
        Await(slot->UpdateAsync(js.Snapshot(Definition(props)), 0, nullptr));
    }
    // Joins and splits at commas, so a pushed name must not contain one. Skipping empty parts
    // turns an array without runs into an empty list instead of a list with one empty string.
    QStringList Runs() { return js.Run(u"return runs.join()"_s).ToString().split(u',', Qt::SkipEmptyParts); }

    // Each fake is declared before the scope that registers it, because members are initialised in
    // that order. The tests keep the pointer to read what the fake recorded.
    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    ScopedService navigationService{Service::Navigation, navigation};
    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewsService{Service::ViewServices, views};
    ScopedService footers{Service::UiElementFooterFactory, std::make_shared<ElementFooterFactory>()};
};

// Holds pairs that the tests play off against each other: a status beside a footer, a remark with
// an id beside one without, and a contact action beside the card's own. Some tests edit this text
// by search and replace, for instance 'status:' or the contact's whole actionAsync, so a change in
// spelling or spacing here would make those replacements do nothing.
const QString Order = uR"({
    id: 'o1', title1: 'Order 4711', title2: 'Pump maintenance', subTitle: 'Due today', description: 'Check the seal.',
    notificationLabel: { caption: 'Urgent', colorStyle: 'danger' }, indicatorLineColor: 'Danger',
    tags: [{ id: 'prio', caption: 'High', colorStyle: 'danger' }],
    remarks: [{ id: 'r1', icon: 'stock-Agenda', caption: 'Bring the key' }, { icon: 'stock-Bell', caption: 'Ring twice' }],
    contact: { caption: 'Pump House Ltd.', text1: 'Ada Lovelace', actions: { call: '+49 30 1234', route: 'Main St 5' },
               actionAsync: () => { runs.push('contact') } },
    menuItems: [{ id: 'cancel', caption: 'Cancel order', actionAsync: () => {} }],
    status: { caption: 'In progress', colorStyle: 'attention' },
    footer: { type: 'showDetailsFooter', caption: 'Details' },
    actionAsync: () => { runs.push('card') },
})"_s;

TEST_F(OverviewElementTest, BothKeywordsReadTheSameCardAndKeepItsPartsAcrossUpdates) {
    // Each keyword gets its own slot from the same props, so any difference in what is read comes
    // from the keyword.
    for (const QString& keyword : {u"overviewElement"_s, u"barcodeScanResultElement"_s}) {
        SCOPED_TRACE(keyword);
        const auto slot = SlotOf(Definition(Order, keyword), u"o1"_s);
        const auto model = ModelOf(slot);
        ASSERT_TRUE(model);
        EXPECT_EQ(model->Title2(), "Pump maintenance");
        EXPECT_EQ(model->IndicatorLineColor(), ColorStyle::Danger);
        EXPECT_EQ(model->Notification()->TextColorStyle(), ColorStyle::Danger);
        EXPECT_EQ(model->Tags().size(), 1);
        EXPECT_EQ(model->PopupMenuItems().size(), 1);
        EXPECT_NE(model->ActionAsync(), nullptr);
        // The status, not the footer, is the card's end.
        const auto statusFooter = std::dynamic_pointer_cast<TagFooterModel>(model->FooterModel());
        ASSERT_TRUE(statusFooter);
        ASSERT_EQ(statusFooter->Tags().size(), 1);
        EXPECT_EQ(statusFooter->Tags()[0]->Caption(), "In progress");
    }

    // The pointers taken here are compared after the update. Equal pointers mean that a part was
    // updated in place, which is what lets a view keep its bindings.
    const auto slot = SlotOf(Definition(Order), u"o1"_s);
    const auto model = ModelOf(slot);
    const auto notification = model->Notification();
    const auto contact = model->Contact();
    const auto remark = model->Remarks()[0];
    const auto unnamedRemark = model->Remarks()[1];
    const auto statusFooter = model->FooterModel();
    Redefine(slot, uR"({ notificationLabel: { caption: 'Overdue' }, contact: { caption: 'Pump House' },
        remarks: [{ id: 'r1', caption: 'Bring both keys' }, { caption: 'Ring twice' }],
        status: { caption: 'Done', colorStyle: 'positive' }, actionUri: 'https://host/applicationInfoPage', actionAsync: () => {} })"_s);
    // The label stays the same object but loses its danger colour: the new definition names no
    // colorStyle, so it goes back to General instead of keeping the old one.
    EXPECT_EQ(model->Notification(), notification);
    EXPECT_EQ(notification->Text(), "Overdue");
    EXPECT_EQ(notification->TextColorStyle(), ColorStyle::General);
    EXPECT_EQ(model->Contact(), contact);
    EXPECT_EQ(contact->Caption(), "Pump House");
    // Remarks are matched by id: 'r1' keeps its object and takes the new caption. The second has
    // the same caption as before, 'Ring twice', and is still a new object, so the caption does not
    // serve as a key.
    EXPECT_EQ(model->Remarks()[0], remark);
    EXPECT_EQ(remark->Caption(), "Bring both keys");
    EXPECT_NE(model->Remarks()[1], unnamedRemark) << "a remark without id is new each time";
    EXPECT_EQ(model->FooterModel(), statusFooter) << "the same tag footer, with the new status";
    EXPECT_TRUE(model->ActionUri().has_value());
    EXPECT_EQ(model->ActionAsync(), nullptr) << "the link wins";
    // Tags and indicator line were left out of the update, so they are emptied rather than carried
    // over.
    EXPECT_TRUE(model->Tags().empty());
    EXPECT_EQ(model->IndicatorLineColor(), std::nullopt);

    // Without a status the footer is the script's again, and without a contact there is none.
    Redefine(slot, u"{ footer: { type: 'showDetailsFooter', caption: 'Details' } }"_s);
    // The footer changes its type here, from the tag footer made for the status to the one the
    // script defines.
    EXPECT_TRUE(std::dynamic_pointer_cast<ShowDetailsFooterModel>(model->FooterModel()));
    EXPECT_EQ(model->Contact(), nullptr);
    EXPECT_EQ(model->Notification(), nullptr);

    // Separates two cases that look alike: an unknown name such as 'sky blue' still gives a line,
    // in the General style, while undefined gives no style at all.
    const struct {
        const char16_t* Name;
        std::optional<ColorStyle> Style;
    } colours[] = {{u"'dAnGeR'", ColorStyle::Danger},
                   {u"'BRAND'", ColorStyle::Primary},
                   {u"'sky blue'", ColorStyle::General},
                   {u"undefined", std::nullopt}};
    for (const auto& each : colours) {
        SCOPED_TRACE(QString::fromUtf16(each.Name));
        Redefine(slot, u"{ indicatorLineColor: "_s + QString::fromUtf16(each.Name) + u" }"_s);
        EXPECT_EQ(model->IndicatorLineColor(), each.Style);
    }
}

// The card has no title line and no compact form: keys that other cards read there neither limit its rows nor fail it.
TEST_F(OverviewElementTest, ReadsNoTitleIconActionOrCompact) {
    // The wrongly typed values are deliberate: a number as title, an object as icon and a number
    // as action would fail a card that reads them. The twelve-word value is there for the row
    // limit, which has to stay unlimited in spite of 'compact: true'.
    const auto slot = SlotOf(Definition(uR"({ title1: 'Order 4711', compact: true, title: 5, icon: {}, action: 7,
        properties: [{ caption: 'Note', value: 'one two three four five six seven eight nine ten eleven twelve' }] })"_s));
    const auto model = ModelOf(slot);
    ASSERT_TRUE(model) << "the card became an error card";
    EXPECT_EQ(model->Title1(), "Order 4711");
    ASSERT_TRUE(model->Properties());
    ASSERT_EQ(model->Properties()->Properties().size(), 1);
    EXPECT_EQ(model->Properties()->Properties()[0]->MaxLines(), PropertiesModel::Unlimited);
}

// The card's own view model shows the contact in compact form, while the one made for the menu
// shows it in full and embedded, and leaves out menu button, tags and notification, which would
// otherwise repeat inside the menu.
TEST_F(OverviewElementTest, TheMenuFormShowsTheFullContactAndItsOpenButtonFollowsTheLinkOrRunsTheAction) {
    const auto slot = SlotOf(Definition(Order), u"o1"_s);
    const auto card = ViewModelOf(slot);
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->IsMenuButtonVisible());
    EXPECT_TRUE(card->IsTagListVisible());
    EXPECT_TRUE(card->ContactViewModel()->IsCompact());
    EXPECT_EQ(card->ContactViewModel()->BaseId(), "overviewElement:o1_contactView");

    const auto first = std::dynamic_pointer_cast<OverviewMenuViewModel>(card->ElementViewModelForPopupMenu());
    ASSERT_TRUE(first);
    EXPECT_NE(card->ElementViewModelForPopupMenu(), first) << "a new one for each menu";
    EXPECT_FALSE(first->ContactViewModel()->IsCompact());
    EXPECT_TRUE(first->ContactViewModel()->IsEmbedded());
    EXPECT_FALSE(first->IsMenuButtonVisible());
    EXPECT_FALSE(first->IsTagListVisible());
    EXPECT_EQ(first->Tags().size(), 0);
    EXPECT_EQ(first->NotificationText(), "");

    // The same menu view model is pressed three times while the slot is redefined in between, so
    // the button has to look up the current link or action at each press. The order is action,
    // link, then neither.
    Await(first->ActionButtonTask()({}));
    WaitUntil([&] { return Runs() == QStringList{"card"}; });
    Redefine(slot, u"{ actionUri: 'https://host/applicationInfoPage' }"_s);
    Await(first->ActionButtonTask()({}));
    // Exactly one navigation: the first press ran the script's action and must not have navigated
    // as well.
    ASSERT_EQ(navigation->Navigations.size(), 1);
    // The capture begins before the last press, so that it sees the error which that press logs.
    LogCapture log(LogLevel::Error);
    Redefine(slot, u"{ title1: 'Order 4711' }"_s);
    // The menu button depends on the menu items, and this definition has none.
    EXPECT_FALSE(card->IsMenuButtonVisible());
    Await(first->ActionButtonTask()({}));
    EXPECT_EQ(log.Messages(LogLevel::Error)
                  .filter(u"Element 'o1' has neither Uri or action defined. 'Open' button did nothing."_s)
                  .size(),
              1)
        << log.Text();
}

/// The card on a desktop and on a phone.
class OverviewElementWindowTest : public OverviewElementTest, public testing::WithParamInterface<WindowForm> {
protected:
    OverviewElementWindowTest() : OverviewElementTest(GetParam().Window) {}
};

// Follows one slot through several renders and clicks in a window. The steps build on each other:
// the list of runs grows from 'contact' to 'card' and 'card' again, and the slot has to hold the
// matching definition before each click.
TEST_P(OverviewElementWindowTest, ATapOnTheContactRunsOneActionAndTheMoreButtonOpensTheMenuWithTheFullOverview) {
    const auto slot = SlotOf(Definition(Order), u"o1"_s);
    ShowElements({factory->GetViewModel(slot)});
    window.Settle();
    SaveInBothThemes(u"overview-"_s + GetParam().Name);
    EXPECT_EQ(window.TextOf("notificationLabel.caption"), "Urgent");
    // The caption is searched inside the footer, since the contact has a caption of its own. It
    // shows the status, and the script footer's 'Details' appears nowhere.
    EXPECT_EQ(window.TextOf(window.Find("caption", window.Find("footer"))), "In progress");
    EXPECT_FALSE(window.IsShown("Details"));
    // The indicator line runs along the card's left edge.
    const QRectF card = window.BoundsOf("container_overviewElement:o1");
    const QRectF line = window.BoundsOf("indicatorLine");
    EXPECT_EQ(line.left(), card.left());
    EXPECT_EQ(line.height(), card.height());

    // The compact row stands on the footer, or reaches the card's edge where it is the card's end.
    const auto contactRow = [&] { return window.BoundsOf(window.Find("highlight", window.Find("contact"))); };
    // The row is looked up and measured anew at each call, so the same helper serves before and
    // after a redefinition.
    EXPECT_NEAR(contactRow().bottom(), window.BoundsOf("footer").top(), 0.01);
    // Renaming the two keys makes the card ignore them, so it has neither status nor footer and
    // the contact becomes its last part. The row then reaches 2 below the card's bottom edge and
    // starts at its left one.
    Redefine(slot, QString(Order).replace(u"status:"_s, u"oldStatus:"_s).replace(u"footer:"_s, u"oldFooter:"_s));
    window.Settle();
    EXPECT_NEAR(contactRow().bottom(), window.BoundsOf("container_overviewElement:o1").bottom() + 2, 0.01);
    EXPECT_NEAR(contactRow().left(), window.BoundsOf("container_overviewElement:o1").left(), 0.01);
    SaveInBothThemes(u"overview-contact-last-"_s + GetParam().Name);
    // A card without a contact, as a first render and after one with it.
    Redefine(slot, u"{ title1: 'Order 4711' }"_s);
    window.Settle();
    EXPECT_FALSE(window.IsShown("contact"));
    // This slot has never had a contact, unlike the one above that lost its contact in an update.
    // The two take different paths to the same look.
    const auto bare = SlotOf(
        Definition(u"{ title1: 'Scanned pump', subTitle: 'SN 0815' }"_s, u"barcodeScanResultElement"_s), u"scan"_s);
    ShowElements({factory->GetViewModel(bare)});
    window.Settle();
    EXPECT_EQ(window.TextOf("subTitle"), "SN 0815");
    // The full definition is put back and the slot shown again, as the window holds the scanned
    // card at this point. The clicks below need the contact and its action.
    Redefine(slot, Order);
    ShowElements({factory->GetViewModel(slot)});
    window.Settle();

    // The contact lies inside the card, which has an action too, so one tap could run both. The
    // wait ends at the first run, and settling afterwards gives a second one time to arrive before
    // the list is compared.
    window.Click(window.Find("caption", window.Find("contact")));
    WaitUntil([&] { return !Runs().isEmpty(); });
    window.Settle();
    EXPECT_EQ(Runs(), QStringList{"contact"}) << "the contact's action alone";
    window.Click("title1");
    WaitUntil([&] { return Runs().size() == 2; });
    window.Settle();
    EXPECT_EQ(Runs(), (QStringList{"contact", "card"}));
    // Without its own action the contact runs the card's, still once.
    Redefine(slot, QString(Order).replace(u"actionAsync: () => { runs.push('contact') }"_s, u"text2: 'Office'"_s));
    // The replacement swapped the contact's action for a second text line, so the definition stays
    // valid and only the action is gone. The tap then adds one 'card', from two runs to three.
    window.Click(window.Find("text1", window.Find("contact")));
    WaitUntil([&] { return Runs().size() == 3; });
    window.Settle();
    EXPECT_EQ(Runs(), (QStringList{"contact", "card", "card"}));

    // The menu that it opens is named after it: of this record, among the menus of a day.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.Find("overviewElementMenuButton"))->text(QAccessible::Name),
              "More of Order 4711");
    window.Click("overviewElementMenuButton");
    // The fake records the request instead of opening a menu. Asserting the count first keeps the
    // index below from reading past the end.
    ASSERT_EQ(views->Menus.size(), 1);
    // The single entry is the definition's 'Cancel order'. The anchor is the pressed button, so
    // the menu can be placed beside it.
    EXPECT_EQ(views->Menus[0].NativeItems.size(), 1);
    EXPECT_EQ(views->Menus[0].Anchor, window.Find("overviewElementMenuButton"));
    const auto menuElement = views->Menus[0].Element;
    ASSERT_TRUE(std::dynamic_pointer_cast<OverviewMenuViewModel>(menuElement));

    // What a bottom sheet shows above the entries: the texts and the full contact, without tags or footer.
    window.ShowView("Tambrel.Elements", "OverviewElementView", menuElement);
    // The element taken from the recorded menu is now rendered by itself in the same view as the
    // card. The call and route buttons show because its contact is not compact, while the parts
    // meant for the card alone stay hidden.
    window.Settle();
    EXPECT_TRUE(window.IsShown("actions.call"));
    EXPECT_TRUE(window.IsShown("actions.route"));
    EXPECT_FALSE(window.IsShown("tags"));
    EXPECT_FALSE(window.IsShown("notificationLabel.caption"));
    EXPECT_FALSE(window.IsShown("overviewElementMenuButton"));
    EXPECT_FALSE(window.IsShown("In progress"));
    // The buttons reach the sheet's edge, through its padding.
    EXPECT_NEAR(window.BoundsOf("actions").right(), window.BoundsOf("overviewElement:o1").right() + 16, 0.01);
    SaveInBothThemes(u"overview-menu-"_s + GetParam().Name);
}

// Runs the window test once for each entry in FieldForms and names each run after its form.
INSTANTIATE_TEST_SUITE_P(, OverviewElementWindowTest, FieldForms, WindowFormName);

} // namespace
} // namespace Korvid
