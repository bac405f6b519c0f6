/*
 * Checks how a placeholder turns its script props into picture, text and tap behaviour. The
 * fixture builds a slot from props, remembers it, and hands out the view model that the factory
 * makes for it, so a test can still update the slot behind an element already on screen. Script
 * actions count into a global variable that the tests read back, and the fake view services
 * collect the error pages. Some tests read the view model directly, one clicks in a window of each
 * form, and one builds the model from code alone.
 */
#include "ui/elements/FieldElementsTest.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/elements/placeholder/PlaceholderElementViewModel.h"

namespace Korvid {
namespace {

class PlaceholderElementTest : public ElementsTest {
protected:
    explicit PlaceholderElementTest(const TestWindowOptions& options = {}) : ElementsTest(options) {
        // The actions do `taps++` in the script engine; without this declaration that would be a
        // reference error instead of a count.
        js.Load(u"var taps = 0;"_s);
    }

    // Null if the factory answers with a view model of another type, so the table test asserts it
    // before use.
    std::shared_ptr<PlaceholderElementViewModel> Shown(const QString& props, const QString& id = u"p"_s) {
        const auto slot = SlotOf("({ type: 'placeholderElement', props: " + props + " })", id);
        slots_.push_back(slot);
        return std::dynamic_pointer_cast<PlaceholderElementViewModel>(factory->GetViewModel(slot));
    }

    int Taps() { return js.Eval(u"taps"_s).AsInt32(); }

    // In order of the calls to Shown(). The elements of a braced list are evaluated left to right,
    // so slots_[0] in the window test is the one with the action.
    std::vector<std::shared_ptr<CustomElementModel>> slots_;
    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    // Declared after `views`, because its initialiser reads that pointer.
    ScopedService viewsService{Service::ViewServices, views};
};

TEST_F(PlaceholderElementTest, TheStyleSizesThePictureAndTheTitleWinsOverTheDescription) {
    struct Case {
        const char* Props;
        bool IconShown;
        int Side;
        bool Tinted;
        const char* Text;
    };
    // A missing or unknown style gives a shown picture of 128. 'small' hides the picture but still
    // reports a side of 96. Tinting follows the icon: 'placeholder.svg' is tinted, 'photo.png' and
    // no icon are not.
    const Case cases[] = {
        {"{}", true, 128, false, ""},
        {"{ style: 'large', icon: 'placeholder.svg', description: 'No orders today' }", true, 200, true,
         "No orders today"},
        {"{ style: 'medium', icon: 'photo.png', description: 'Seen' }", true, 96, false, "Seen"},
        {"{ style: 'small', icon: 'placeholder.svg', title: 'Nothing planned', description: 'hidden' }", false, 96,
         true, "Nothing planned"},
        // Only the exact names count.
        {"{ style: 'Large', description: 'x' }", true, 128, false, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Props);
        const auto viewModel = Shown(QString::fromUtf8(c.Props));
        ASSERT_TRUE(viewModel);
        EXPECT_EQ(viewModel->IsIconVisible(), c.IconShown);
        EXPECT_EQ(viewModel->IconSide(), c.Side);
        EXPECT_EQ(viewModel->IsIconTinted(), c.Tinted);
        EXPECT_EQ(viewModel->Description(), QString::fromUtf8(c.Text));
        // Looks at the first character: an empty text must hide the description.
        EXPECT_EQ(viewModel->IsDescriptionVisible(), *c.Text != 0);
        EXPECT_FALSE(viewModel->WrapInContainer());
    }
}

/// Placeholders on a desktop and on a phone.
class PlaceholderElementWindowTest : public PlaceholderElementTest, public testing::WithParamInterface<WindowForm> {
protected:
    PlaceholderElementWindowTest() : PlaceholderElementTest(GetParam().Window) {}
};

TEST_P(PlaceholderElementWindowTest, ATapRunsTheActionAndAnUpdateWithoutOneLeavesNone) {
    ShowElements(
        {Shown(
             u"{ icon: 'Korvid.svg.icons.Magnifier.svg', description: 'Tap to search', actionAsync: async () => { taps++ } }"_s),
         Shown(u"{ style: 'small', description: 'Only a text' }"_s, u"text"_s)});
    SaveInBothThemes(u"placeholder-"_s + GetParam().Name);
    window.Device().SetTheme(Theme::Light);
    window.Click("container_placeholderElement:p");
    // The action is asynchronous, so the count is awaited rather than read straight after the
    // click.
    WaitUntil([&] { return Taps() == 1; });

    // The same element again, now without its action: a tap does nothing.
    Await(slots_[0]->UpdateAsync(js.Snapshot(u"({ type: 'placeholderElement', props: { description: 'Done' } })"_s), 0,
                                 nullptr));
    window.Settle();
    EXPECT_EQ(window.TextOf(window.Find(u"description"_s, window.Find(u"container_placeholderElement:p"_s))), "Done");
    EXPECT_EQ(slots_[0]->Model()->ActionAsync(), nullptr);
    window.Click("container_placeholderElement:p");
    // Gives an action that was started by mistake the time to count before the total is compared.
    window.Settle();
    EXPECT_EQ(Taps(), 1);
}

TEST_F(PlaceholderElementTest, AFailingActionGoesToTheErrorPageAndTheElementStaysUsable) {
    const auto viewModel =
        Shown(u"{ description: 'Fails', actionAsync: async () => { taps++; throw new Error('no route') } }"_s);
    const auto command = viewModel->TapCommand();
    ASSERT_TRUE(command);
    // The second run shows that a failure does not block the command. The action counts before it
    // throws, so the total equals the run.
    for (int run = 1; run <= 2; ++run) {
        Await(command->ExecuteAsync());
        EXPECT_EQ(Taps(), run);
    }
    ASSERT_EQ(views->ErrorPages.size(), 2);
    EXPECT_TRUE(views->ErrorPages[0].startsWith(u"PlaceholderElementModel.ActionAsync thrown an Exception."_s))
        << views->ErrorPages[0];
    EXPECT_TRUE(views->ErrorPages[0].endsWith(u"no route"_s)) << views->ErrorPages[0];
}

TEST_F(PlaceholderElementTest, CodeShowsAHintAsTextOnly) {
    const auto model = Make<PlaceholderElementModel>(u"Search orders"_s);
    EXPECT_EQ(model->Style(), PlaceholderStyle::Small);
    EXPECT_EQ(model->ActionAsync(), nullptr);
    // A virtual slot stands in for one that a script would fill; the text given to the model comes
    // out as the description, with no picture.
    const auto viewModel = Make<PlaceholderElementViewModel>(Make<VirtualCustomElementModel>(u"hint"_s), model);
    EXPECT_FALSE(viewModel->IsIconVisible());
    EXPECT_EQ(viewModel->Description(), "Search orders");
}

INSTANTIATE_TEST_SUITE_P(, PlaceholderElementWindowTest, FieldForms, WindowFormName);

} // namespace
} // namespace Korvid
