/*
 * Checks the notification card from its JavaScript definition through model and view model to
 * clicks in a real window. A slot is built from definition text, the factory turns it into a view
 * model, and the expectations compare colours, texts and tap flags. The window tests share one
 * script array of runs across their cards, so the order of clicks decides the expected lists.
 */
#include "ui/elements/FieldElementsTest.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/elements/error/ErrorElementViewModel.h"
#include "ui/elements/notification/NotificationElementViewModel.h"

namespace Korvid {
namespace {

using enum ApplicationStyle;

// The parentheses make the script engine read the braces as an object expression instead of a
// block. The props are pasted in as they stand, so they must be valid script source, including
// their own quotes.
QString Definition(const QString& props) {
    return "({ type: 'notificationElement', props: " + props + " })";
}

class NotificationElementTest : public FieldElementsTest {
protected:
    using FieldElementsTest::FieldElementsTest;

    std::shared_ptr<CustomElementModel> Slot(const QString& props, const QString& id = u"note"_s) {
        return ElementsTest::SlotOf(Definition(props), id);
    }
    // Gives null when the factory answers with another view model, as it does with an error
    // element for a refused definition. Callers that dereference the result rely on the definition
    // being accepted.
    std::shared_ptr<NotificationElementViewModel> ViewModelOf(const std::shared_ptr<CustomElementModel>& slot) {
        return std::dynamic_pointer_cast<NotificationElementViewModel>(factory->GetViewModel(slot));
    }
};

// Style names match in any case, and 'BRAND' maps to Primary. An unknown name such as 'purple'
// falls back to Neutral, the same as no name at all. With fullColor the background and border
// share one strong shade while title and description take the lightest one: Danger X400 behind
// X10. No case has a description or an action, so none may be tappable.
TEST_F(NotificationElementTest, TakesTheShadesOfItsStyleTintedOrInFullColour) {
    const struct {
        const char* Props;
        ColorStyle Style;
        ApplicationStyle Title, Background, Border, Description;
    } cases[] = {
        {"{ title: 'Gate code 4711' }", ColorStyle::Neutral, Neutral_IntensityX700, Neutral_IntensityX100,
         Neutral_Intensity300, Neutral_Intensity900},
        {"{ title: 'x', colorStyle: 'BRAND' }", ColorStyle::Primary, Primary_IntensityX500, Primary_IntensityX10,
         Primary_Intensity100, Neutral_Intensity900},
        {"{ title: 'x', colorStyle: 'purple' }", ColorStyle::Neutral, Neutral_IntensityX700, Neutral_IntensityX100,
         Neutral_Intensity300, Neutral_Intensity900},
        {"{ title: 'x', colorStyle: 'danger', fullColor: true }", ColorStyle::Danger, Danger_IntensityX10,
         Danger_IntensityX400, Danger_IntensityX400, Danger_IntensityX10},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Props);
        const auto slot = Slot(QString::fromUtf8(each.Props));
        const auto model = std::dynamic_pointer_cast<NotificationElementModel>(slot->Model());
        ASSERT_TRUE(model);
        const auto viewModel = ViewModelOf(slot);
        EXPECT_EQ(model->ColorStyle(), each.Style);
        EXPECT_EQ(model->Title()->ColorStyle(), each.Title);
        EXPECT_EQ(viewModel->BackgroundColorStyle(), each.Background);
        EXPECT_EQ(viewModel->BorderColorStyle(), each.Border);
        EXPECT_EQ(viewModel->DescriptionColorStyle(), each.Description);
        EXPECT_FALSE(viewModel->HasDescription());
        EXPECT_FALSE(viewModel->IsTappable());
    }

    // An update keeps the title model, so its view keeps its binding.
    const auto slot = Slot(u"{ title: 'Gate code 4711' }"_s);
    const auto title = std::dynamic_pointer_cast<NotificationElementModel>(slot->Model())->Title();
    // The new definition changes both caption and colour, so the kept title has to take over both:
    // 'Gate code 0815' and the Positive shade.
    Await(slot->UpdateAsync(js.Snapshot(Definition(u"{ title: 'Gate code 0815', colorStyle: 'positive' }"_s)), 0,
                            nullptr));
    EXPECT_EQ(std::dynamic_pointer_cast<NotificationElementModel>(slot->Model())->Title(), title);
    EXPECT_EQ(title->Caption(), "Gate code 0815");
    EXPECT_EQ(title->ColorStyle(), Positive_IntensityX600);

    // 'card' is treated differently from 'purple': instead of the neutral fallback, the whole
    // element is replaced by an error element that names the style.
    const auto error = std::dynamic_pointer_cast<ErrorElementViewModel>(
        factory->GetViewModel(Slot(u"{ title: 'x', colorStyle: 'card' }"_s)));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ErrorMessage(), "Card is not a valid color style.");
}

TEST_F(NotificationElementTest, AGeneralNotificationIsShownAsTheScriptsOneAndRefusesProps) {
    const auto model = Make<NotificationGeneralElementModel>(u"Error"_s, u"danger"_s, u"stock-Error"_s,
                                                             Value(u"Server down"_s), false);
    // The lower-case style name is resolved as in a script definition, and the plain value becomes
    // the description text.
    EXPECT_EQ(model->ColorStyle(), ColorStyle::Danger);
    EXPECT_EQ(model->Description()->Text(), "Server down");
    // This model has no script definition behind it, so an update with props throws instead of
    // being ignored, even when both snapshots are empty objects.
    EXPECT_THROW(model->Update(*js.Snapshot(u"({})"_s), *js.Snapshot(u"({})"_s)), NotSupportedException);
    // The factory takes a slot, so the ready-made model is wrapped in a virtual one. It then
    // yields the same view model type as a scripted notification, with the tinted background.
    const auto viewModel = std::dynamic_pointer_cast<NotificationElementViewModel>(
        factory->GetViewModel(Make<VirtualCustomElementModel>(u""_s, model)));
    ASSERT_TRUE(viewModel);
    EXPECT_EQ(viewModel->BackgroundColorStyle(), Danger_IntensityX10);
}

// One bad part spoils the whole description: in the second case 'Call the office' is valid, but
// the 7 beside it turns the text into '[script object]' and drops the action too. A plain 42 is no
// object and shows as '42'.
TEST_F(NotificationElementTest, ADescriptionThatCannotBeFormattedIsShownAsItCameWithoutAnAction) {
    const struct {
        const char* Description;
        const char* Text;
    } cases[] = {
        {"[{ text: 5, actionAsync: () => {} }]", "[script object]"},
        {"[{ text: 'Call the office', actionAsync: () => {} }, 7]", "[script object]"},
        {"{ text: 'Call', formatting: 1 }", "[script object]"},
        {"42", "42"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Description);
        const auto viewModel =
            ViewModelOf(Slot(u"{ title: 'Gate code', description: "_s + QString::fromUtf8(each.Description) + u" }"_s));
        ASSERT_TRUE(viewModel);
        EXPECT_EQ(viewModel->Description()->Text(), each.Text);
        EXPECT_FALSE(viewModel->IsChevronVisible());
        EXPECT_FALSE(viewModel->IsTappable());
    }
}

using NotificationElementWindowTest = FieldElementsWindowTest;

// Covers three cards in one window: a single action takes over the whole card and shows a chevron,
// two actions stay separate links without one, and a card without a title shows its description as
// plain text.
TEST_P(NotificationElementWindowTest, OneActionMakesTheCardItsButtonAndTwoAreLinksOfTheirOwn) {
    const auto one = ElementsTest::SlotOf(
        Definition(
            u"{ title: 'Parts are waiting', icon: 'stock-Bell', colorStyle: 'attention', description: "
            u"[{ text: 'Collect them at the depot', actionAsync: () => new Promise(() => runs.push('depot')) }] }"_s),
        u"one"_s);
    const auto two = ElementsTest::SlotOf(
        Definition(u"{ title: 'Customer asks for a call', colorStyle: 'brand', fullColor: true, description: ["
                   u"{ text: 'Call the office', actionAsync: () => runs.push('office') }, '\\n', "
                   u"{ text: 'Open the manual', actionAsync: () => runs.push('manual') }] }"_s),
        u"two"_s);
    const auto plain =
        ElementsTest::SlotOf(Definition(u"{ description: 'No title, only <b>this</b> text.' }"_s), u"plain"_s);
    ShowElements({factory->GetViewModel(one), factory->GetViewModel(two), factory->GetViewModel(plain)});
    window.Settle();
    SaveInBothThemes(u"notification-"_s + GetParam().Name);

    QQuickItem* const card = window.Find("notificationElement:one");
    EXPECT_TRUE(window.IsShown("chevron", card));
    // The title has to end before the chevron starts, so a long caption cannot run beneath it.
    EXPECT_LE(window.BoundsOf(window.Find("title", card)).right(),
              window.BoundsOf(window.Find("chevron", card)).left());
    // On the underlined part itself, which must not run it a second time.
    const QRectF part = window.BoundsOf(window.Find("description", card));
    // The first click lands 10 to the right of the description's left edge and 6 above its bottom,
    // on the link text. The second goes to the card itself. The action's promise never settles, so
    // both clicks meet the same unfinished run and 'depot' may appear once only.
    window.ClickAt({part.left() + 10, part.bottom() - 6});
    window.Click(card);
    window.Settle();
    // The first run has not ended, so the second tap waits for nothing.
    EXPECT_EQ(Runs(), QStringList{u"depot"_s});

    QQuickItem* const links = window.Find("notificationElement:two");
    EXPECT_FALSE(window.IsShown("chevron", links));
    const QRectF text = window.BoundsOf(window.Find("description", links));
    // The line break in the definition gives two lines below the top padding. With a height of 44
    // and a padding of 4, a line is 20 high, so factor 1.5 hits the middle of the second line at
    // 34 and 0.5 that of the first at 14.
    const double padding = window.Property(window.Find("description", links), "topPadding").toDouble();
    const double line = (text.height() - padding) / 2;
    // The lower link is clicked first, so the result 'manual', 'office' differs from the order in
    // the definition and proves that each line runs its own action. The counts start at 2 because
    // 'depot' is still in the array.
    window.ClickAt({text.left() + 10, text.top() + padding + line * 1.5});
    WaitUntil([&] { return Runs().size() == 2; });
    window.ClickAt({text.left() + 10, text.top() + padding + line * 0.5});
    WaitUntil([&] { return Runs().size() == 3; });
    EXPECT_EQ(Runs(), (QStringList{u"depot"_s, u"manual"_s, u"office"_s}));

    QQuickItem* const plainCard = window.Find("notificationElement:plain");
    // The markup in the script's text arrives escaped, so the reader sees the characters of the
    // tag instead of bold text.
    EXPECT_TRUE(window.TextOf(window.Find("description", plainCard)).contains(u"&lt;b&gt;"));
    // The top padding separates the description from a title, so it is zero where there is none.
    EXPECT_EQ(window.Property(window.Find("description", plainCard), "topPadding").toDouble(), 0);
}

INSTANTIATE_TEST_SUITE_P(, NotificationElementWindowTest, FieldForms, WindowFormName);

} // namespace
} // namespace Korvid
