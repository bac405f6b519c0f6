/*
 * Checks which action a tap on a contact list runs and that failures reach the error page.
 * Scripted actions push a name into a JavaScript array, `runs`, which the fixture loads once and
 * the window test reads back to see what ran and in what order. The first test looks at the models
 * alone; the second shows the list in each window form, measures it and clicks through it. Both
 * redefine one slot in place, so in the window test the array and the recorded error pages carry
 * over from step to step.
 */
#include "ui/elements/FieldElementsTest.h"
#include "ui/elements/contact_list/ContactListElementViewModel.h"

namespace Korvid {
namespace {

class ContactListElementTest : public ElementsTest {
protected:
    explicit ContactListElementTest(const TestWindowOptions& options = {}) : ElementsTest(options) {
        js.Load(u"var runs = [];"_s);
    }

    static QString Definition(const QString& props) { return "({ type: 'contactListElement', props: " + props + " })"; }
    static std::shared_ptr<ContactListElementModel> ModelOf(const std::shared_ptr<CustomElementModel>& slot) {
        // Null when the slot holds another kind of model, so a caller asserts the result before
        // using it.
        return std::dynamic_pointer_cast<ContactListElementModel>(slot->Model());
    }
    // Waits for the update to finish, so the assertions that follow see the new definition on the
    // model they already hold.
    void Redefine(const std::shared_ptr<CustomElementModel>& slot, const QString& props) {
        Await(slot->UpdateAsync(js.Snapshot(Definition(props)), 0, nullptr));
    }
    // An empty array joins to an empty string, which SkipEmptyParts turns into an empty list. A
    // recorded name must hold no comma, or it would come back as two.
    QStringList Runs() { return js.Run(u"return runs.join()"_s).ToString().split(u',', Qt::SkipEmptyParts); }

    // Each fake stands before the ScopedService that takes it, since members are initialised in
    // order of declaration.
    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    ScopedService navigationService{Service::Navigation, navigation};
    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewsService{Service::ViewServices, views};
};

// Ada's actions succeed, Bob's records its run and then throws, and Cy has none, so one list
// covers the three outcomes of a tap.
const QString Team = uR"({
    title: 'On site', icon: 'stock-Person',
    contacts: [
        { id: 'ada', avatar: 'Ada Lovelace', caption: 'Ada Lovelace', description: 'Site manager',
          actionAsync: () => { runs.push('ada') },
          actions: [{ type: 'action', id: 'call', icon: 'stock-Phone', actionAsync: () => { runs.push('call ada') } },
                    { type: 'action', id: 'mail', icon: 'stock-Envelope', actionAsync: () => {} }] },
        { id: 'bob', avatar: 'Bob Byte', caption: 'Bob Byte', description: 'Electrician',
          actionAsync: () => { runs.push('bob'); throw new Error('no phone') } },
        { id: 'cy', avatar: 'Cy Young', caption: 'Cy Young', description: 'Apprentice' },
    ],
})"_s;

// Works on a copy because replace edits in place. It must stay below Team, which has to be
// initialised first, and the searched title must match Team's text: without a match the element
// would silently get no action.
const QString WithElementAction =
    QString(Team).replace(u"title: 'On site',"_s,
                          u"title: 'On site', actionAsync: () => { runs.push('element'); throw new Error('busy') },"_s);

TEST_F(ContactListElementTest, TheElementsActionReplacesTheContactsOwnWhileItHasOne) {
    const auto slot = SlotOf(Definition(WithElementAction), u"team"_s);
    const auto model = ModelOf(slot);
    ASSERT_TRUE(model);
    ASSERT_EQ(model->Contacts().size(), 3);
    const auto ada = model->Contacts()[0];
    const auto elementCommand = model->ActionAsync();
    ASSERT_NE(elementCommand, nullptr);
    for (const auto& contact : model->Contacts())
        EXPECT_EQ(contact->ActionAsync(), elementCommand);

    // Without it the contacts have their own again, and keep their models in a new order.
    Redefine(slot, QString(Team).replace(u"{ id: 'cy'"_s, u"{ id: 'cy2'"_s));
    EXPECT_EQ(model->ActionAsync(), nullptr);
    EXPECT_EQ(model->Contacts()[0], ada);
    EXPECT_NE(ada->ActionAsync(), nullptr);
    EXPECT_NE(ada->ActionAsync(), elementCommand);
    EXPECT_EQ(model->Contacts()[2]->ActionAsync(), nullptr) << "cy has none";

    Redefine(slot, u"{ title: 'Nobody' }"_s);
    EXPECT_TRUE(model->Contacts().empty());
}

class ContactListElementWindowTest : public ContactListElementTest, public testing::WithParamInterface<WindowForm> {
protected:
    // The parameter is set before the fixture is constructed, so it can already choose the window
    // options the base class needs.
    ContactListElementWindowTest() : ContactListElementTest(GetParam().Window) {}
};

TEST_P(ContactListElementWindowTest, ATapRunsTheContactsActionOrTheElementsAndEitherFailureGoesToTheErrorPage) {
    const auto slot = SlotOf(Definition(Team), u"team"_s);
    ShowElements({factory->GetViewModel(slot)});
    window.Settle();
    SaveInBothThemes(u"contact-list-"_s + GetParam().Name);

    // Two round buttons at the end of Ada's row, 8 apart, in their order.
    const QRectF call = window.BoundsOf("call");
    const QRectF mail = window.BoundsOf("mail");
    EXPECT_EQ(call.top(), mail.top());
    EXPECT_EQ(mail.left() - call.right(), 8);
    // A line 16 below each contact but the last, and the next one 20 below it.
    const QList<QQuickItem*> lines = window.FindAll(u"separator"_s);
    ASSERT_EQ(lines.size(), 2);
    const QRectF line = window.BoundsOf(lines[0]);
    EXPECT_EQ(line.top() - window.BoundsOf("ada").bottom(), 16);
    EXPECT_EQ(window.BoundsOf("bob").top() - line.bottom(), 20);
    EXPECT_EQ(window.BoundsOf("cy").top() - window.BoundsOf(lines[1]).bottom(), 20) << "none after the last";
    window.Click("call");
    WaitUntil([&] { return !Runs().isEmpty(); });
    // Settling before the exact comparison gives a wrongly triggered contact action time to show
    // up as a second entry.
    window.Settle();
    EXPECT_EQ(Runs(), QStringList{"call ada"}) << "the button's action, not the contact's";

    window.Click(window.FindText(u"Ada Lovelace"_s, window.Find("ada")));
    WaitUntil([&] { return Runs().size() == 2; });
    // The contact's own failure goes to the error page.
    window.Click(window.FindText(u"Bob Byte"_s, window.Find("bob")));
    // Waits for the error page and not for the run, because Bob's action records its name before
    // it throws.
    WaitUntil([&] { return views->ErrorPages.size() == 1; });
    EXPECT_EQ(Runs(), (QStringList{"call ada", "ada", "bob"}));

    // The element's action runs for every contact, once a tap, and its failure goes there too.
    Redefine(slot, WithElementAction);
    // Cy has no action in Team, so this tap can only run the element's.
    window.Click(window.FindText(u"Cy Young"_s, window.Find("cy")));
    WaitUntil([&] { return views->ErrorPages.size() == 2; });
    window.Settle();
    EXPECT_EQ(Runs().size(), 4);
    EXPECT_EQ(Runs().last(), "element");
    EXPECT_EQ(views->ErrorPages.size(), 2) << "once a tap";
    // Only the start, which names the failing action, and the script's own message at the end are
    // fixed; the text between them is free.
    EXPECT_TRUE(views->ErrorPages[1].startsWith(u"ContactListElementModel.ActionAsync thrown an Exception."_s))
        << views->ErrorPages[1];
    EXPECT_TRUE(views->ErrorPages[1].endsWith(u"busy"_s)) << views->ErrorPages[1];
}

INSTANTIATE_TEST_SUITE_P(, ContactListElementWindowTest, FieldForms, WindowFormName);

} // namespace
} // namespace Korvid
