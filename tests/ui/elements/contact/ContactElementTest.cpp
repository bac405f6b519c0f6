/*
 * Checks contact elements from the script definition through the model and its menus to the
 * address handed to the desktop. A definition yields up to three buttons, a tap on one opens a
 * menu of targets, and running a menu entry launches a call, a route or a message. The fake view
 * services only record menus and snackbars, so the tests run a menu's entry themselves. Model
 * tests work on the entries directly, window tests check layout, highlight and taps in a wide and
 * a narrow form, and the last test goes through the real desktop launcher.
 */
#include "platform/desktop/DesktopLauncher.h"
#include "platform/desktop/PlatformServiceProvider.h"
#include "support/core/ExpectThrows.h"
#include "support/desktop/FakeLauncher.h"
#include "support/desktop/RecordingDesktopHandler.h"
#include "support/desktop/SnackbarHost.h"
#include "support/logging/LogCapture.h"
#include "support/services/FakeApplicationConfiguration.h"
#include "ui/elements/FieldElementsTest.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/elements/contact/ContactElementViewModel.h"
#include "ui/theme/icons/Icon.h"

#include <QAccessible>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace Korvid {
namespace {

class ContactElementTest : public ElementsTest {
protected:
    explicit ContactElementTest(const TestWindowOptions& options = {}) : ElementsTest(options) {
        // Script functions push into this global array, which lets a test see from C++ that they
        // ran.
        js.Load(u"var runs = [];"_s);
    }

    static QString Definition(const QString& props) { return "({ type: 'contactElement', props: " + props + " })"; }

    std::shared_ptr<ContactElementModel> ModelOf(const std::shared_ptr<CustomElementModel>& slot) {
        return std::dynamic_pointer_cast<ContactElementModel>(slot->Model());
    }
    // Updates the same slot and waits for it, so models and views obtained before the call show
    // the new definition afterwards.
    void Redefine(const std::shared_ptr<CustomElementModel>& slot, const QString& props) {
        Await(slot->UpdateAsync(js.Snapshot(Definition(props)), 0, nullptr));
    }

    // Flattens each entry to id|caption|icon, so one list comparison covers order and content. An
    // empty caption leaves two bars side by side, as in "log||stock-Agenda".
    static QStringList EntriesOf(const ContactElementActionModel& action) {
        QStringList entries;
        for (const auto& entry : action.Entries)
            entries.append(entry->Id() + u'|' + entry->Caption() + u'|' + entry->IconName());
        return entries;
    }

    // The fakes are kept in members of their own beside the scoped services, so that tests can
    // read what was recorded. Each is declared before the service that takes it.
    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    ScopedService navigationService{Service::Navigation, navigation};
    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewsService{Service::ViewServices, views};
};

// The script names message, route and call in the reverse order on purpose: the buttons must come
// out in the fixed order, not in that of the definition.
TEST_F(ContactElementTest, MakesCallRouteAndMessageInThatOrderWithAMenuOfTargetsEach) {
    const auto slot = SlotOf(Definition(uR"({
        title: 'Customer', icon: 'stock-Person', caption: 'Pump House Ltd.', text1: 'Ada Lovelace',
        actions: {
            message: 'ada@pump.example',
            route: 'Main St 5, Springfield',
            call: {
                value: [{ id: 'office', value: '+49 30 1234' }, { id: 'mobile', value: '+49 170 5678' }],
                content: { id: 'log', caption: '', icon: 'stock-Agenda', actionAsync: () => { runs.push('log') } },
            },
        },
    })"_s));
    const auto model = ModelOf(slot);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Caption(), "Pump House Ltd.");
    // Without an actionAsync on the contact itself there is no command for a tap on it.
    EXPECT_EQ(model->ContactTapCommand(), nullptr);
    const auto title = model->Title();
    EXPECT_FALSE(title->ButtonModel()->IsVisible());
    ASSERT_EQ(model->Actions().size(), 3);
    const QString ids[] = {"actions.call", "actions.route", "actions.message"};
    const QString captions[] = {"Call", "Route", "Message"};
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(model->Actions()[index]->Id, ids[index]);
        EXPECT_EQ(model->Actions()[index]->Caption, captions[index]);
    }
    // The targets of the list come first, with the icon of the button's kind, and the content
    // entry comes last with the icon from the script.
    EXPECT_EQ(EntriesOf(*model->Actions()[0]),
              (QStringList{u"office|+49 30 1234|"_s + Icon::Phone, u"mobile|+49 170 5678|"_s + Icon::Phone,
                           "log||stock-Agenda"}));
    // A plain text target becomes a single entry whose id is made from the action's name.
    EXPECT_EQ(EntriesOf(*model->Actions()[2]), QStringList{u"menuItem.message|ada@pump.example|"_s + Icon::Envelope});
    // The script's own entry runs its function.
    Await(model->Actions()[0]->Entries[2]->ActionAsync({}, nullptr));
    EXPECT_EQ(js.Run(u"return runs.join()"_s).ToString(), "log");

    // Targets that are no text or object give a button with an empty menu; the title stays.
    Redefine(slot, u"{ actions: { call: 42, message: { value: [] } }, actionAsync: () => {} }"_s);
    // Call and message are named and so keep their buttons, while route is absent and gets none.
    ASSERT_EQ(model->Actions().size(), 2);
    EXPECT_TRUE(model->Actions()[0]->Entries.isEmpty());
    EXPECT_TRUE(model->Actions()[1]->Entries.isEmpty());
    EXPECT_NE(model->ContactTapCommand(), nullptr);
    // The title object is reused across the update, so whoever holds it need not fetch it again.
    EXPECT_EQ(model->Title(), title);
    Redefine(slot, u"{ caption: 'No actions' }"_s);
    EXPECT_TRUE(model->Actions().isEmpty());
}

// Each refused definition also carries a new caption, so an update that took over part of it
// before throwing would be noticed.
TEST_F(ContactElementTest, RefusesIncompleteTargetsAndChangesNothing) {
    const struct {
        const char16_t* Actions;
        const char* Message;
    } cases[] = {
        {u"{ call: { content: { id: 'x', caption: 'X', icon: 'i', actionAsync: () => {} } } }",
         "value of contact element action cannot be null."},
        {u"{ route: { value: [{ value: 'Main St 5' }] } }", "id' and value' cannot be null"},
        {u"{ route: { value: [{ id: 'home' }] } }", "id' and value' cannot be null"},
        {u"{ message: { value: [], content: { id: 'x', caption: 'X', icon: 'i' } } }",
         "check 'content' properties, no property should be null or empty."},
    };
    // The model is made without a slot, so that the exception from Update reaches the test
    // directly.
    const auto model = Make<ContactElementModel>();
    model->Update(*js.Snapshot(u"({ caption: 'Before', actions: { call: '110' } })"_s));
    for (const auto& each : cases) {
        SCOPED_TRACE(QString::fromUtf16(each.Actions));
        const auto props =
            js.Snapshot(u"({ caption: 'After', actions: "_s + QString::fromUtf16(each.Actions) + u" })"_s);
        EXPECT_THROWS(model->Update(*props), JsApiInvalidUsageException, QString::fromUtf8(each.Message));
        EXPECT_EQ(model->Caption(), "Before");
        // The single call button from the first update has to survive each refused one.
        EXPECT_EQ(model->Actions().size(), 1);
    }
    // A content of another kind is refused by name, not taken for none.
    EXPECT_THROWS(
        model->Update(*js.Snapshot(u"({ caption: 'After', actions: { message: { value: [], content: 'log' } } })"_s)),
        ArgumentException, "Type mismatch of 'content': Value type 'String'");
    // This case throws another exception type than the ones above, but must leave the model
    // untouched just the same.
    EXPECT_EQ(model->Caption(), "Before");
}

// Ids are compared within one button's menu only. The definition with two buttons is therefore
// accepted in both passes, though "a" occurs under call and under message.
TEST_F(ContactElementTest, RefusesTargetsOfOneButtonThatShareAnIdOnlyWhileTheCheckIsOn) {
    const auto configuration = std::make_shared<FakeApplicationConfiguration>();
    const ScopedService configurationService{Service::ApplicationConfiguration, configuration};
    const QString sameButton = "{ call: { value: [{ id: 'a', value: '110' }, { id: 'a', value: '112' }] } }";
    // The entry of a text target and a button's own entry have ids of their own, which another button may share.
    const QString twoButtons = "{ call: { value: [{ id: 'a', value: '110' }] }, message: { value: [{ id: 'a', value: "
                               "'x@y.z' }], content: { id: 'menuItem.call', caption: 'C', icon: 'i', actionAsync: () "
                               "=> {} } }, route: 'Main St 5' }";
    const auto model = Make<ContactElementModel>();
    for (const bool verifies : {true, false}) {
        SCOPED_TRACE(verifies);
        // The same model serves both passes, so the setting has to take effect on an update and
        // not only when a model is made.
        configuration->VerifiesDuplicatedIds = verifies;
        const auto props = js.Snapshot(u"({ actions: "_s + sameButton + u" })"_s);
        if (verifies)
            EXPECT_THROWS(model->Update(*props), JsApiInvalidUsageException,
                          "Id duplicates were detected while creating models of type <");
        else
            EXPECT_NO_THROW(model->Update(*props));
        // In the first pass this follows a refused update, which shows that the model still takes
        // a good definition afterwards.
        model->Update(*js.Snapshot(u"({ actions: "_s + twoButtons + u" })"_s));
        EXPECT_EQ(model->Actions().size(), 3);
    }
}

// The target is user text and must not gain a meaning as part of an address. A bare # in "+49 30
// 1234#5" would start a fragment and cut the number to "+49 30 1234", and a bare ? in the mail
// address would add a bcc field.
TEST(ContactLaunchTest, EncodesTheTargetSoThatItStaysOneNumberAddressOrPlace) {
    using ContactLaunch::Kind;
    const struct {
        Kind Launch;
        QString Target;
        QString Uri;
    } cases[] = {
        {Kind::Call, "+49 30 1234#5", "tel:+49%2030%201234%235"},
        {Kind::Message, "a@b.c?bcc=x@y", "mailto:a@b.c%3Fbcc=x@y"},
        {Kind::Message, "ann@pump.example", "mailto:ann@pump.example"},
        {Kind::Route, "Main St 5 #2 & Co", "geo:0,0?q=Main%20St%205%20%232%20%26%20Co"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Target);
        const QUrl uri = ContactLaunch::UriFor(each.Launch, each.Target);
        EXPECT_EQ(uri.toString(QUrl::FullyEncoded), each.Uri);
        // A route carries its target in the q parameter, behind the fixed 0,0 path, while the
        // other kinds carry it in the path. With a bare & the place "Main St 5 #2 & Co" would end
        // after "#2".
        if (each.Launch == Kind::Route)
            EXPECT_EQ(QUrlQuery(uri).queryItemValue(u"q"_s, QUrl::FullyDecoded), each.Target);
        else
            EXPECT_EQ(uri.path(QUrl::FullyDecoded), each.Target);
        // Only a route may have a query. For a call or a message one would mean that part of the
        // target had leaked out of the path.
        EXPECT_FALSE(uri.hasQuery() && each.Launch != Kind::Route);
        EXPECT_FALSE(uri.hasFragment());
    }
}

// The separator appears only between two texts that are both there. A null text and an empty one
// count alike.
TEST(ContactViewModelTest, CombinesTheTwoTexts) {
    EXPECT_EQ(ContactElementViewModel::CombineTexts(u"Ada"_s, u"Office"_s), u"Ada · Office"_s);
    EXPECT_EQ(ContactElementViewModel::CombineTexts({}, u"Office"_s), "Office");
    EXPECT_EQ(ContactElementViewModel::CombineTexts(u"Ada"_s, u""_s), "Ada");
    EXPECT_EQ(ContactElementViewModel::CombineTexts({}, {}), "");
}

/// A contact as wide as a desktop's card and as a phone's.
class ContactElementWindowTest : public ContactElementTest, public testing::WithParamInterface<WindowForm> {
protected:
    ContactElementWindowTest() : ContactElementTest(GetParam().Window) {}
};

// The layout test compares the name with "desktop" to pick its expectations and the compact test
// to decide whether to go on, so renaming a form changes what is checked.
const auto ContactForms = testing::Values(WindowForm{u"desktop"_s, {.Size = {832, 600}}},
                                          WindowForm{u"phone"_s, {.Size = {532, 800}, .Idiom = FormFactor::Phone}});

// The raw string's content ends in " }", the two characters that the compact test cuts off to
// append one more property.
const QString Ada = uR"({ title: 'Customer', caption: 'Pump House Ltd.', text1: 'Ada Lovelace', text2: 'Main St 5',
    actions: { call: '+49 30 1234', route: 'Main St 5, Springfield', message: 'ada@pump.example' } })"_s;

TEST_P(ContactElementWindowTest, LaysTheButtonsOutInARowWhenWideAndInPairsWhenNot) {
    const auto slot = SlotOf(Definition(Ada), u"customer"_s);
    const auto viewModel = factory->GetViewModel(slot);
    window.ShowView("Tambrel.Elements", "ContactView", viewModel);
    window.Settle();
    SaveInBothThemes(u"contact-"_s + GetParam().Name);

    const QRectF call = window.BoundsOf("actions.call");
    const QRectF route = window.BoundsOf("actions.route");
    const QRectF message = window.BoundsOf("actions.message");
    const QRectF text = window.BoundsOf("text1");
    // The texts end before the block of buttons begins, in both forms.
    EXPECT_LE(text.right(), window.BoundsOf("actions").left());
    EXPECT_EQ(window.TextOf(window.Find("caption", window.Find("actions.message"))), "Message");
    // In the wide form all three buttons stand side by side with captions. In the narrow one call
    // sits above route in one column without captions, and message stands to their right with its
    // caption.
    if (GetParam().Name == "desktop") {
        EXPECT_EQ(call.top(), route.top());
        EXPECT_EQ(route.top(), message.top());
        EXPECT_LT(call.right(), route.left());
        EXPECT_LT(route.right(), message.left());
        EXPECT_EQ(window.TextOf(window.Find("caption", window.Find("actions.call"))), "Call");
    } else {
        EXPECT_EQ(call.left(), route.left());
        EXPECT_LT(call.bottom(), route.top());
        EXPECT_LT(route.right(), message.left());
        EXPECT_FALSE(window.IsShown("caption", window.Find("actions.call"))) << "icons only in a pair";
        // An icon-only button still tells a screen reader what it does.
        for (const auto& [id, name] : {std::pair{"actions.call", "Call"}, std::pair{"actions.route", "Route"}})
            EXPECT_EQ(QAccessible::queryAccessibleInterface(window.Find(id))->text(QAccessible::Name), name);
    }

    // Each re-render's buttons: Call dials the new number, and a removed action goes.
    Redefine(slot, u"{ caption: 'Pump House Ltd.', actions: { call: '+49 30 9999', message: 'ada@pump.example' } }"_s);
    // The button goes some time after the model has changed, so the test waits for that before it
    // clicks in the new layout.
    window.WaitUntilGone("actions.route");
    window.Click("actions.call");
    // A single target still opens a menu instead of dialling at once. The size is asserted first
    // because the next lines index into the list.
    ASSERT_EQ(views->Menus.size(), 1);
    ASSERT_EQ(views->Menus[0].NativeItems.size(), 1);
    EXPECT_EQ(views->Menus[0].NativeItems[0]->Caption(), "+49 30 9999");
    EXPECT_EQ(views->Menus[0].Anchor, window.Find("actions.call"));
    // Back to the full definition: the route button that was removed returns and works again.
    Redefine(slot, Ada);
    window.Click("actions.route");
    ASSERT_EQ(views->Menus.size(), 2);
    EXPECT_EQ(views->Menus[1].NativeItems[0]->Caption(), "Main St 5, Springfield");
}

TEST_P(ContactElementWindowTest, TheCompactFormShowsTwoRoundButtonsAndLightsUpOnlyWhenATapRunsSomething) {
    const auto slot = SlotOf(Definition(Ada), u"customer"_s);
    const auto model = ModelOf(slot);
    // The compact view model shares the slot's model, so redefining the slot below reaches this
    // view too. The id given here is the one under which the highlight is looked up.
    const auto compact =
        Make<ContactElementViewModel>(Make<VirtualCustomElementModel>(u"card_contactView"_s), model, true, false);
    window.ShowView("Tambrel.Elements", "CompactContactView", compact);
    window.Settle();
    EXPECT_EQ(window.TextOf("text1"), u"Ada Lovelace · Main St 5"_s);
    EXPECT_TRUE(window.IsShown("actions.call"));
    EXPECT_TRUE(window.IsShown("actions.route"));
    // The compact form has room for call and route only, so the third action is left out although
    // the model has it.
    EXPECT_FALSE(window.IsShown("actions.message"));
    SaveInBothThemes(u"contact-compact-"_s + GetParam().Name);
    // Hover and touch are checked in the desktop form alone. The phone run ends here.
    if (GetParam().Name != "desktop")
        return;

    // Reads the property anew at each call, so it can be asked again after every move of the
    // pointer.
    const auto highlighted = [&] {
        return window.Property("virtualElement:card_contactView", "isHighlighted").toBool();
    };
    window.Hover("caption");
    window.Settle();
    EXPECT_FALSE(highlighted()) << "nothing to run";
    // Replaces the closing " }" of the definition with an actionAsync and a new brace, which gives
    // the row something to run.
    Redefine(slot, Ada.chopped(2) + u", actionAsync: () => {} }"_s);
    window.Hover("text1");
    window.Settle();
    EXPECT_TRUE(highlighted());
    window.Hover("actions.call");
    window.Settle();
    EXPECT_FALSE(highlighted()) << "the button lights up, not the row";

    // A finger lights the row up while it touches it, but not one that came down on a button; the mouse stays on the
    // button meanwhile.
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Touch points are given in window coordinates, the ones in which the item's bounds are
    // measured here.
    const QPoint onText = window.BoundsOf("text1").center().toPoint();
    // The touch sequence is a temporary that sends its events when it is destroyed at the end of
    // the statement, so the press has arrived when the next line checks the highlight.
    QTest::touchEvent(&window.Window(), screen.get()).press(0, onText);
    EXPECT_TRUE(highlighted());
    QTest::touchEvent(&window.Window(), screen.get()).release(0, onText);
    EXPECT_FALSE(highlighted());
    const QPoint onButton = window.BoundsOf("actions.call").center().toPoint();
    // The count is taken just before the touch, so the check below sees only the menu that this
    // tap opens.
    const size_t menus = views->Menus.size();
    QTest::touchEvent(&window.Window(), screen.get()).press(0, onButton);
    EXPECT_FALSE(highlighted());
    QTest::touchEvent(&window.Window(), screen.get()).release(0, onButton);
    EXPECT_EQ(views->Menus.size(), menus + 1) << "the row only looks on, and the button takes its tap";
}

// The real platform services run over a launcher that finds no application, so the messages come
// from the production path and only the last step is faked.
TEST_P(ContactElementWindowTest, SaysWhatCouldNotBeDoneWhenNoApplicationTakesTheTarget) {
    const QTemporaryDir folder;
    const auto launcher = std::make_shared<FakeLauncher>();
    launcher->HasApplication = false;
    const auto desktop = std::make_shared<PlatformServiceProvider>(launcher, folder.filePath(u"tmp"_s));
    const auto host = std::make_shared<SnackbarHost>();
    desktop->SetHost(host);
    // Replaces the platform services for this test only, and has to stand before an entry is run.
    const ScopedService platform{Service::PlatformServices, desktop};
    window.ShowView("Tambrel.Elements", "ContactView", factory->GetViewModel(SlotOf(Definition(Ada), u"customer"_s)));

    const std::pair<const char*, const char*> cases[] = {
        {"actions.call", "The call could not be started."},
        {"actions.route", "The route could not be shown on a map."},
        {"actions.message", "The message could not be created."},
    };
    for (const auto& [button, shown] : cases) {
        window.Click(button);
        ASSERT_FALSE(views->Menus.empty());
        // The menu was only recorded, so the test runs its first entry in place of a user's
        // choice.
        Await(views->Menus.back().NativeItems.at(0)->ActionAsync({}, nullptr));
        WaitUntil([&] { return !views->Snackbars.isEmpty(); });
        // Taking the message out leaves the list empty, so the next round waits for its own
        // message and cannot pass on this one.
        EXPECT_EQ(views->Snackbars.takeFirst(), shown) << button;
    }
    // The launcher was asked once for each button, so the messages follow real attempts.
    EXPECT_EQ(launcher->Opened.size(), 3);
}

INSTANTIATE_TEST_SUITE_P(, ContactElementWindowTest, ContactForms, WindowFormName);

// Complements the encoding test: there the address is only built, here it travels through the real
// launcher to a handler registered for the geo scheme.
TEST_F(ContactElementTest, RouteHandsTheDesktopTheWholePlace) {
    // The handler has to be in place before the route is launched and stay until the address has
    // been read.
    const RecordingDesktopHandler desktop{{u"geo"_s}};
    const QTemporaryDir folder;
    ScopedService platform{
        Service::PlatformServices,
        std::make_shared<PlatformServiceProvider>(std::make_shared<DesktopLauncher>(), folder.filePath(u"tmp"_s))};

    const auto slot = SlotOf(Definition(u"{ actions: { route: 'Main St 5 #2 & Co' } }"_s), u"customer"_s);
    window.ShowView("Tambrel.Elements", "ContactView", factory->GetViewModel(slot));
    window.Click("actions.route");
    ASSERT_EQ(views->Menus.size(), 1);
    Await(views->Menus[0].NativeItems.at(0)->ActionAsync({}, nullptr));

    // If no address arrives, value(0) gives an empty one, and the checks below fail instead of
    // reading past the end.
    const QUrl handed = desktop.WaitForAddresses(1).value(0);
    EXPECT_EQ(handed.scheme(), "geo");
    // The # and the & come back as part of the place, so the address was not cut or split on its
    // way through the desktop.
    EXPECT_EQ(QUrlQuery(handed).queryItemValue(u"q"_s, QUrl::FullyDecoded), "Main St 5 #2 & Co");
}

} // namespace
} // namespace Korvid
