/*
 * Builds the two footers that have side buttons from script text and checks their models, menus
 * and errors, with each test run for both kinds. Footer() writes the script object, Apply() turns
 * it into a model, and an Apply() that is also given this model updates it. Tap() runs the action
 * that a button holds, and its effect is read back from a script counter, from views->Menus or
 * from views->ErrorPages.
 */
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "support/logging/LogCapture.h"
#include "ui/pages/footers/FootersTest.h"
#include "ui/pages/footers/action_menu/ActionMenuPageFooterViewModel.h"
#include "ui/pages/footers/action_small/ActionFooterSmallViewModel.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

/// The action-menu and the small-action footer differ only in their keys and names.
struct Kind {
    QString Type, MenuKey, ActionKey, Owner, ActionName;
};

const Kind ActionMenu{"actionMenuFooter", "menu", "secondaryAction", "ActionMenuPageFooterModel", "rightButton"};
const Kind Small{"actionFooterSmall", "leftOuterAction", "rightOuterAction", "ActionFooterSmallModel",
                 "rightOuterButton"};

class ActionFootersTest : public FootersTest, public testing::WithParamInterface<Kind> {
protected:
    // Both arguments are pasted in as script text, so each must be a complete object literal, with
    // "{}" for a side that sets nothing. The outer parentheses make the script an expression; a
    // leading brace would open a block.
    QString Footer(const QString& menu, const QString& action) const {
        return "({ type: '" + GetParam().Type + "', primaryAction: { caption: 'Save' }, " + GetParam().MenuKey + ": " +
               menu + ", " + GetParam().ActionKey + ": " + action + " })";
    }

    // The cast to the small footer's interface tells the kinds apart; where it gives null, the
    // model has to be an action-menu footer.
    std::shared_ptr<ImageButtonExModel> MenuButton(const std::shared_ptr<IPageFooterModel>& model) const {
        if (auto small = std::dynamic_pointer_cast<IActionFooterSmallModel>(model))
            return small->LeftOuterButton();
        return std::dynamic_pointer_cast<IActionMenuPageFooterModel>(model)->LeftButton();
    }

    std::shared_ptr<ImageButtonExModel> ActionButton(const std::shared_ptr<IPageFooterModel>& model) const {
        if (auto small = std::dynamic_pointer_cast<IActionFooterSmallModel>(model))
            return small->RightOuterButton();
        return std::dynamic_pointer_cast<IActionMenuPageFooterModel>(model)->RightButton();
    }

    /// What the view binds for the two side buttons. The view keeps the footer's view-model while it shows it.
    std::pair<std::shared_ptr<ImageButtonExViewModel>, std::shared_ptr<ImageButtonExViewModel>>
    SideViewModels(const std::shared_ptr<IPageFooterModel>& model) {
        shown_ = factory.GetViewModel(model);
        if (auto small = std::dynamic_pointer_cast<ActionFooterSmallViewModel>(shown_))
            return {small->LeftOuterButton(), small->RightOuterButton()};
        const auto menu = std::dynamic_pointer_cast<ActionMenuPageFooterViewModel>(shown_);
        return {menu->LeftButton(), menu->RightButton()};
    }

private:
    std::shared_ptr<IPageFooterViewModel> shown_;
};

TEST_P(ActionFootersTest, UpdatesItsButtonsInPlaceAndShowsTheLatestMenuAtTheTappedButton) {
    js.Load("var calls = 0;");
    const auto footer = Apply(Footer("{ caption: 'More', items: [{ id: 'a' }] }",
                                     "{ caption: 'Print', icon: 'Printer', actionAsync: () => ++calls }"));
    // Fetched before the update, like the menu button below, so that the later comparisons prove
    // the same objects are still in use.
    const auto shown = SideViewModels(footer);
    const auto menuButton = MenuButton(footer);
    EXPECT_EQ(menuButton->Caption(), "More");
    EXPECT_EQ(ActionButton(footer)->Source(), "Printer");
    Tap(ActionButton(footer));
    EXPECT_EQ(js.Eval("calls"), 1);

    // Leaves out the menu's caption and the action's icon, and swaps the function for a menu. What
    // is left out has to become null instead of staying "More" and "Printer".
    Apply(Footer("{ items: [{ id: 'b' }, { id: 'c' }] }", "{ caption: 'Share', menuItems: [{ id: 'mail' }] }"), footer);
    EXPECT_EQ(MenuButton(footer), menuButton);
    EXPECT_EQ(SideViewModels(footer), shown);
    EXPECT_TRUE(menuButton->Caption().isNull());
    EXPECT_EQ(ActionButton(footer)->Caption(), "Share");
    EXPECT_TRUE(ActionButton(footer)->Source().isNull());
    Tap(menuButton);
    Tap(ActionButton(footer));
    ASSERT_EQ(views->Menus.size(), 2u);
    EXPECT_EQ(views->Menus[0].Items->ToArray().size(), 2);
    EXPECT_EQ(views->Menus[0].Anchor, &anchor);
    EXPECT_EQ(AsJsObject(views->Menus[1].Items->ToArray()[0])->Get<QString>("id"), "mail");
    EXPECT_EQ(views->Menus[1].Anchor, &anchor);
    // Still 1 from the tap before the update: the later tap opened the menu and did not run the
    // replaced function.
    EXPECT_EQ(js.Eval("calls"), 1);
}

TEST_P(ActionFootersTest, AnActionWithBothAFunctionAndAMenuIsRefusedAndTheButtonKeepsItsOwn) {
    js.Load("var calls = 0;");
    const auto footer = Apply(Footer("{ caption: 'More' }", "{ caption: 'Print', actionAsync: () => ++calls }"));
    try {
        // An empty menuItems list already counts as given, so it clashes with the function.
        Apply(Footer("{ caption: 'Other' }", "{ caption: 'Share', actionAsync: () => {}, menuItems: [] }"), footer);
        ADD_FAILURE();
    } catch (const JsApiInvalidUsageException& error) {
        EXPECT_EQ(error.Message(), GetParam().Owner + " (" + GetParam().ActionName +
                                       "): Only 'actionAsync' or 'menuItems can be defined at once.");
    }
    // The refusal comes before any button changes, the menu button's too.
    EXPECT_EQ(MenuButton(footer)->Caption(), "More");
    EXPECT_EQ(ActionButton(footer)->Caption(), "Print");
    Tap(ActionButton(footer));
    EXPECT_EQ(js.Eval("calls"), 1);
}

// Without either, the button would otherwise go on running the previous update's action under the new caption.
TEST_P(ActionFootersTest, AnActionWithNeitherAFunctionNorAMenuDoesNothingAndIsReported) {
    const LogCapture log;
    js.Load("var calls = 0;");
    const auto footer = Apply(Footer("{}", "{ caption: 'Print', actionAsync: () => ++calls }"));
    Apply(Footer("{}", "{ caption: 'Later' }"), footer);
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "Nor actionAsync or menuItems are defined in " + GetParam().Owner + "!"));
    const ButtonAction none = ActionButton(footer)->ActionAsync();
    Tap(ActionButton(footer));
    // The first function was never tapped, so a 1 here would mean that it had survived the second
    // update.
    EXPECT_EQ(js.Eval("calls"), 0);

    int changes = 0;
    // Adds 1 for a change of ActionAsync and 0 for another property. The counter is declared first
    // so that it outlives the subscription, whose callback refers to it.
    const Subscription counting =
        ActionButton(footer)->PropertyChanged.Subscribe([&](const QString& name) { changes += name == "ActionAsync"; });
    Apply(Footer("{}", "{ caption: 'Later' }"), footer);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(ActionButton(footer)->ActionAsync(), none);
}

TEST_P(ActionFootersTest, AFooterWithoutOneOfItsSidesIsRefusedBeforeItsSideButtonsChange) {
    const auto footer = Apply(Footer("{ caption: 'More' }", "{ caption: 'Print' }"));
    for (const QString& missing : {GetParam().MenuKey, GetParam().ActionKey}) {
        try {
            // Renaming the key, as from "menu:" to "unknown:", takes the side away and leaves the
            // rest of the object valid. Both captions say "Other", so a button that changed before
            // the refusal would show it below.
            Apply(Footer("{ caption: 'Other' }", "{ caption: 'Other' }").replace(missing + ":", "unknown:"), footer);
            ADD_FAILURE() << missing.toStdString();
        } catch (const JsApiInvalidUsageException& error) {
            EXPECT_EQ(error.Message(), GetParam().Owner + ": '" + missing + "' is missing.");
        }
        EXPECT_EQ(MenuButton(footer)->Caption(), "More");
        EXPECT_EQ(ActionButton(footer)->Caption(), "Print");
    }
}

TEST_P(ActionFootersTest, AFailingActionGoesToTheErrorPageAndLeavesTheInputFree) {
    const auto footer = Apply(Footer("{}", "{ actionAsync: async () => { throw new Error('Offline'); } }"));
    // The second tap shows that a failure leaves the button usable: it has to reach the error page
    // as well.
    Tap(ActionButton(footer));
    Tap(ActionButton(footer));
    EXPECT_EQ(navigation->InputBlocks, 0);
    ASSERT_EQ(views->ErrorPages.size(), 2);
    EXPECT_THAT(views->ErrorPages[1].toStdString(),
                testing::ContainsRegex("^" + (GetParam().Owner + "." + GetParam().ActionName).toStdString() +
                                       " thrown an Exception.\\|.*Offline"));
}

// The type becomes the end of the test's name, so it has to be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, ActionFootersTest, testing::Values(ActionMenu, Small),
                         [](const auto& info) { return info.param.Type.toStdString(); });

} // namespace
} // namespace Korvid
