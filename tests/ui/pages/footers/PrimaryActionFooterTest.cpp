/*
 * Checks the primary action that several footer kinds share, at the level of models and
 * view-models, without a window. A script structure is applied to get a footer, whose button model
 * carries caption, icon, colour style and function, while the view-model derives the mode and the
 * state styles from it. Applying a second structure to the same footer shows which objects must
 * survive an update and which values must change. Taps then run the script's function, with the
 * navigation counting input blocks and the views collecting error pages.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "ui/pages/footers/FootersTest.h"
#include "ui/pages/footers/action_small/ActionFooterSmallViewModel.h"
#include "ui/pages/footers/navigation/NavigationFooterViewModel.h"
#include "ui/pages/footers/simple/SimpleFooterViewModel.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using PrimaryActionFooterTest = FootersTest;

// Works only on footers that implement IPrimaryActionPageFooterModel, since the result of the cast
// is used unchecked.
std::shared_ptr<ImageButtonExModel> PrimaryOf(const std::shared_ptr<IPageFooterModel>& model) {
    return std::dynamic_pointer_cast<IPrimaryActionPageFooterModel>(model)->PrimaryButtonModel();
}

TEST_F(PrimaryActionFooterTest, KeepsItsButtonAcrossUpdatesAndRunsTheLatestFunctionWithInputBlocked) {
    // Both variables are global in the script, so the functions of successive structures write to
    // one list and the test can settle the promise from outside.
    js.Load("var calls = [], finish;");
    const auto footer =
        Apply("({ type: 'simpleFooter', primaryAction: { icon: 'Check', "
              "actionAsync: () => new Promise(resolve => { calls.push('first'); finish = resolve; }) } })");
    // The button model and its view-model are fetched before the update and compared by pointer
    // after it: what a view is bound to must stay the same object.
    const auto button = PrimaryOf(footer);
    const auto viewModel = ViewModelOf<SimpleFooterViewModel>(footer);
    const auto shown = viewModel->PrimaryButton();
    EXPECT_EQ(button->Caption(), "");
    EXPECT_EQ(button->Source(), "Check");
    // The structure names no colour style, so the footer kind's default applies.
    EXPECT_EQ(button->ColorStyle(), ColorStyle::Primary);
    EXPECT_EQ(viewModel->Mode(), TextButtonMode::ByExplicit);
    EXPECT_EQ(shown->StyleNormal(), ApplicationStyle::BrandFooterAction_PrimaryNormal);
    EXPECT_EQ(shown->StyleFill(), ApplicationStyle::BrandFooterAction_Secondary);

    // The task is held rather than awaited, because the promise stays open until the script calls
    // finish(). That leaves time to see the count of input blocks at 1; after the await it must be
    // back at 0.
    const Task<> run = button->RunActionAsync(&anchor);
    js.Run("");
    EXPECT_EQ(navigation->InputBlocks, 1);
    js.Run("finish()");
    Await(run);
    EXPECT_EQ(navigation->InputBlocks, 0);

    // Applying to an existing footer must hand back that same footer. The new structure has a
    // caption but no icon, so the old "Check" has to disappear and not linger from the first run.
    EXPECT_EQ(
        Apply("({ type: 'simpleFooter', primaryAction: { caption: 'Book', actionAsync: () => calls.push('second') } })",
              footer),
        footer);
    EXPECT_EQ(PrimaryOf(footer), button);
    EXPECT_EQ(viewModel->PrimaryButton(), shown);
    EXPECT_EQ(button->Caption(), "Book");
    EXPECT_EQ(button->Source(), "");
    Tap(button);
    // An update without a function takes the former one away: the tap that follows adds nothing,
    // and the list ends at "first,second".
    Apply("({ type: 'simpleFooter', primaryAction: { caption: 'Book' } })", footer);
    Tap(button);
    EXPECT_EQ(js.Eval("calls.join()"), "first,second");
}

TEST_F(PrimaryActionFooterTest, AFailingFunctionGoesToTheErrorPageAndFreesTheInput) {
    const auto footer =
        Apply("({ type: 'simpleFooter', primaryAction: { actionAsync: () => { throw new Error('Locked'); } } })");
    // The script's exception must not escape from the tap; it ends as the text of an error page.
    Tap(PrimaryOf(footer));
    ASSERT_EQ(views->ErrorPages.size(), 1);
    // The text starts with the source of the failure, then a bar, and the script's own message
    // comes somewhere after it. The bar is escaped because it would otherwise mean an alternative
    // in the pattern.
    EXPECT_THAT(views->ErrorPages[0].toStdString(),
                testing::ContainsRegex("^PrimaryActionPageFooterModel.action thrown an Exception.\\|.*Locked"));
    EXPECT_EQ(navigation->InputBlocks, 0);
}

// The missing action is noticed while the structure is applied, before there is a footer to show
// or tap.
TEST_F(PrimaryActionFooterTest, AFooterWithoutAPrimaryActionIsRefused) {
    for (const QString type : {"simpleFooter", "navigationFooter", "actionMenuFooter", "actionFooterSmall"})
        EXPECT_THROW(Apply("({ type: '" + type + "' })"), JsApiInvalidUsageException) << type.toStdString();
}

// The state styles are part of the button's view-model: they must follow a later change of colour style just as the
// mode does, or a button that turns from "danger" to "brand" is drawn without any colour.
TEST_F(PrimaryActionFooterTest, TheStateStylesFollowALaterColourStyleAsTheModeDoes) {
    // Default is the colour style the kind falls back to, and DangerNormal is what its button
    // shows at rest under "danger". The simple footer leaves that transparent, while the other two
    // give a shade of the colour.
    struct Case {
        QString Footer;
        ColorStyle Default;
        ApplicationStyle DangerNormal;
    };
    // Parts that the other kinds take beside the primary action. They are passed to the simple
    // footer too, so that one structure serves the whole table.
    const QString sides =
        ", leftOuterAction: { items: [] }, rightOuterAction: {}, items: { type: 'detailedMenu', options: [] }";
    for (const Case& kind : {
             Case{"simpleFooter", ColorStyle::Primary, ApplicationStyle::Transparent},
             Case{"navigationFooter", ColorStyle::Primary, ApplicationStyle::Danger_Intensity400},
             Case{"actionFooterSmall", ColorStyle::Positive, ApplicationStyle::Danger_Intensity400},
         }) {
        SCOPED_TRACE(kind.Footer.toStdString());
        const auto footerOf = [&](const QString& style) {
            return "({ type: '" + kind.Footer + "', primaryAction: { colorStyle: '" + style + "' }" + sides + " })";
        };
        const auto footer = Apply(footerOf("danger"));
        // The view-model is fetched once and read again after the updates, so the checks fail if
        // its styles were worked out only at construction.
        const auto viewModel = ViewModelOf<PrimaryActionFooterViewModel>(footer);
        EXPECT_EQ(viewModel->Mode(), TextButtonMode::ByColorStyle);
        EXPECT_EQ(viewModel->PrimaryButton()->StyleNormal(), kind.DangerNormal);

        // The capital letter is deliberate: style names are matched without regard to case. The
        // mode and the styles must change together, as a button in explicit mode draws with these
        // styles.
        Apply(footerOf("Brand"), footer);
        EXPECT_EQ(viewModel->Mode(), TextButtonMode::ByExplicit);
        EXPECT_EQ(viewModel->PrimaryButton()->StyleNormal(), ApplicationStyle::BrandFooterAction_PrimaryNormal);
        EXPECT_EQ(viewModel->PrimaryButton()->StyleDisabled(), ApplicationStyle::BrandFooterAction_PrimaryDisabled);
        EXPECT_EQ(viewModel->PrimaryButton()->Model(), PrimaryOf(footer));

        // An unknown name isn't refused but falls back to the kind's default, for example Positive
        // for the small action footer, and doesn't keep the brand style from the update before.
        Apply(footerOf("no such style"), footer);
        EXPECT_EQ(PrimaryOf(footer)->ColorStyle(), kind.Default);
        // A default that is set counts from the next update, also where the kind starts from its own.
        std::dynamic_pointer_cast<PrimaryActionPageFooterModel>(footer)->SetDefaultColorStyle(ColorStyle::Neutral);
        // Setting the default alone changes nothing yet: the small action footer still says
        // Positive here and turns Neutral only when the structure is applied again.
        EXPECT_EQ(PrimaryOf(footer)->ColorStyle(), kind.Default);
        Apply(footerOf("no such style"), footer);
        EXPECT_EQ(PrimaryOf(footer)->ColorStyle(), ColorStyle::Neutral);
    }
}

TEST_F(PrimaryActionFooterTest, AnIconButtonTakesShadesOfItsColourStyle) {
    // The shades a button has at rest, under the pointer, while pressed and as fill. Disabled is
    // transparent unless a row says otherwise, which only the brand row does.
    struct Case {
        QString Style;
        ApplicationStyle Normal, Mouseover, Press, Fill;
        ApplicationStyle Disabled = ApplicationStyle::Transparent;
    };
    // Coloured rows use 400 at rest, 300 under the pointer and 600 when pressed. Neutral takes its
    // shades from the X scale, 200, 100 and 700, and has a black fill in place of the white one.
    for (const Case& style : {
             Case{"", ApplicationStyle::Positive_Intensity400, ApplicationStyle::Positive_Intensity300,
                  ApplicationStyle::Positive_Intensity600, ApplicationStyle::General_IntensityWhite},
             Case{"neutral", ApplicationStyle::Neutral_IntensityX200, ApplicationStyle::Neutral_IntensityX100,
                  ApplicationStyle::Neutral_IntensityX700, ApplicationStyle::General_IntensityBlackX1},
             Case{"Danger", ApplicationStyle::Danger_Intensity400, ApplicationStyle::Danger_Intensity300,
                  ApplicationStyle::Danger_Intensity600, ApplicationStyle::General_IntensityWhite},
             // The brand look is the footer's own, also where it is disabled.
             Case{"brand", ApplicationStyle::BrandFooterAction_PrimaryNormal,
                  ApplicationStyle::BrandFooterAction_PrimaryMouseover,
                  ApplicationStyle::BrandFooterAction_PrimaryPress, ApplicationStyle::BrandFooterAction_Secondary,
                  ApplicationStyle::BrandFooterAction_PrimaryDisabled},
             // A colour style without these shades falls back to black for each, and keeps the white fill.
             Case{"card", ApplicationStyle::General_IntensityBlack, ApplicationStyle::General_IntensityBlack,
                  ApplicationStyle::General_IntensityBlack, ApplicationStyle::General_IntensityWhite},
         }) {
        SCOPED_TRACE(style.Style.toStdString());
        // The small action footer is used because its button takes shades for ordinary colour
        // styles; the simple footer would leave "danger" transparent. A new footer for each row
        // keeps the styles of one from reaching the next.
        const auto footer = Apply("({ type: 'actionFooterSmall', primaryAction: { colorStyle: '" + style.Style +
                                  "' }, leftOuterAction: {}, rightOuterAction: {} })");
        const auto button = ViewModelOf<ActionFooterSmallViewModel>(footer)->PrimaryButton();
        EXPECT_EQ(button->StyleNormal(), style.Normal);
        EXPECT_EQ(button->StyleMouseover(), style.Mouseover);
        EXPECT_EQ(button->StylePress(), style.Press);
        EXPECT_EQ(button->StyleFill(), style.Fill);
        EXPECT_EQ(button->StyleDisabled(), style.Disabled);
    }
}

} // namespace
} // namespace Korvid
