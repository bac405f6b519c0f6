/*
 * Checks the progress bar of a wizard in three layers: the states its model gives to the steps,
 * the view models that follow them, and the marks drawn from these. The wizard addresses steps by
 * id, and each call changes states in place, so indicators obtained earlier stay valid and show
 * the new state. The view tests put a model into the states they need first, then show it, and
 * compare sizes, colours and spoken names.
 */
#include "support/ui/TestWindow.h"
#include "ui/pages/kinds/wizard/progress/ProgressBarModel.h"
#include "ui/pages/kinds/wizard/progress/ProgressBarViewModel.h"
#include "ui/theme/colors/ApplicationStyleManager.h"

#include <QAccessible>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

using enum ProgressIndicatorState;

// The states come in the order of the bar's steps, so a whole bar can be compared with one list.
QList<ProgressIndicatorState> StatesOf(const ProgressBarModel& bar) {
    QList<ProgressIndicatorState> states;
    for (const auto& indicator : bar.ProgressIndicators())
        states.append(indicator->State());
    return states;
}

TEST(ProgressBarModelTest, StepsMoveThroughTheirStatesAsTheWizardCallsThem) {
    using Call = std::function<void(ProgressBarModel&)>;
    // The id is captured by value, because the returned call runs only later, when the helper's
    // own parameter is gone.
    const auto select = [](QString id) { return Call([id](ProgressBarModel& bar) { bar.SelectActive(id); }); };
    const auto skip = [](QString id) { return Call([id](ProgressBarModel& bar) { bar.SetSkipped(id); }); };
    const auto pass = [](QString id) { return Call([id](ProgressBarModel& bar) { bar.SetPassed(id); }); };
    // Selecting a step turns the one that was active into a passed one and leaves the rest alone.
    // Going from A to C and back to A gives A active, then A passed and C active, then A active
    // and C passed; B was never called and stays new. The demotion happens even if the new id
    // matches no step, which leaves the bar without an active one.
    const struct {
        const char* name;
        QStringList ids;
        std::vector<Call> calls;
        QList<ProgressIndicatorState> expected;
    } cases[] = {
        {"untouched", {"A", "B", "C"}, {}, {New, New, New}},
        {"forward", {"A", "B", "C"}, {select("A"), select("B")}, {Pass, Active, New}},
        {"over a skipped step", {"A", "B", "C"}, {select("A"), skip("B"), select("C")}, {Pass, Skipped, Active}},
        {"back to an earlier step", {"A", "B", "C"}, {select("A"), select("C"), select("A")}, {Active, New, Pass}},
        {"same step again", {"A", "B"}, {select("A"), select("A")}, {Active, New}},
        {"unknown id demotes the active one", {"A", "B"}, {select("A"), select("X")}, {Pass, New}},
        {"ids compare by letter case", {"A", "B"}, {select("a"), skip("b")}, {New, New}},
        {"skipping the active one", {"A", "B"}, {select("A"), skip("A")}, {Skipped, New}},
        {"passed directly", {"A", "B"}, {pass("B")}, {New, Pass}},
        {"a repeated id marks both", {"A", "B", "A"}, {select("A")}, {Active, New, Active}},
    };
    for (const auto& test : cases) {
        // Each case starts from a fresh bar with all its steps new, so no case depends on the one
        // before.
        ProgressBarModel bar(test.ids, ApplicationStyle::General_IntensityWhite);
        for (const Call& call : test.calls)
            call(bar);
        EXPECT_EQ(StatesOf(bar), test.expected) << test.name;
    }
}

TEST(ProgressBarModelTest, IndicatorsKeepTheirIdsOrderAndColour) {
    const ProgressBarModel bar({"B", "A"}, ApplicationStyle::Positive_Intensity400);
    // The size is asserted, not just expected, since the lines below index into the list. The ids
    // are given as B, A to show that they are not sorted.
    ASSERT_EQ(bar.ProgressIndicators().size(), 2);
    EXPECT_EQ(bar.ProgressIndicators()[0]->Id(), "B");
    EXPECT_EQ(bar.ProgressIndicators()[1]->Id(), "A");
    for (const auto& indicator : bar.ProgressIndicators())
        EXPECT_EQ(indicator->GetApplicationStyle(), ApplicationStyle::Positive_Intensity400);
}

TEST(ProgressBarViewModelTest, OneIndicatorPerStepFollowingItsStateAndHiddenWithoutSteps) {
    EXPECT_FALSE(
        Make<ProgressBarViewModel>(Make<ProgressBarModel>(QStringList(), ApplicationStyle::Transparent))->IsVisible());

    const auto model = Make<ProgressBarModel>(QStringList{"A", "B"}, ApplicationStyle::General_IntensityWhite);
    const auto viewModel = Make<ProgressBarViewModel>(model);
    EXPECT_TRUE(viewModel->IsVisible());
    // This list is taken before the selection, so the checks on it below also prove that existing
    // view models are updated.
    const auto indicators = viewModel->ProgressIndicators();
    ASSERT_EQ(indicators.size(), 2);
    EXPECT_EQ(indicators[1]->Id(), "B");
    model->SelectActive("B");
    EXPECT_EQ(indicators[1]->State(), Active);
    EXPECT_EQ(indicators[0]->State(), New);
    // Comparing the lists compares the pointers in them, not the states.
    EXPECT_EQ(viewModel->ProgressIndicators(), indicators) << "the same view-models, not new ones";
}

class ProgressBarViewTest : public testing::Test {
protected:
    QColor Color(ApplicationStyle style) const { return window.Styles().Colors()[style]; }

    /// The dot inside the indicator of step `id`.
    QQuickItem* DotOf(const QString& id) { return window.Find("dot", window.Find(id)); }

    // The snippet must declare the property shown, through which the bar gets its view model. QML
    // holds only a raw pointer, so the owner is kept here.
    QQuickItem* Show(const QByteArray& qml, std::shared_ptr<ProgressBarViewModel> viewModel) {
        kept.push_back(viewModel);
        QQuickItem* root =
            window.ShowQml("import Tambrel.Pages\n" + qml, {{"shown", QVariant::fromValue(viewModel.get())}});
        window.Settle();
        return root;
    }

    /// Outlive the window, which shows them.
    std::vector<std::shared_ptr<ProgressBarViewModel>> kept;
    TestWindow window{TestWindowOptions{.Size = {360, 80}}};
};

TEST_F(ProgressBarViewTest, EachStateHasItsSizeAndFillInEitherColour) {
    for (const ApplicationStyle style :
         {ApplicationStyle::General_IntensityWhite, ApplicationStyle::Positive_Intensity400}) {
        const auto model = Make<ProgressBarModel>(QStringList{"A", "B", "C", "D"}, style);
        // These calls produce all four states at once: selecting C turns A into a passed step, B
        // is skipped, C is active, and D stays new.
        model->SelectActive("A");
        model->SetSkipped("B");
        model->SelectActive("C");
        const auto viewModel = Make<ProgressBarViewModel>(model);
        // The white marks are drawn on the header's positive colour, as the header shows them.
        QQuickItem* bar =
            Show("Rectangle { property var shown; color: " +
                     QByteArray(style == ApplicationStyle::General_IntensityWhite ? "Theme.Positive_Intensity400"
                                                                                  : "Theme.General_IntensityWhiteX1") +
                     "; WizardProgressBar { anchors.centerIn: parent; viewModel: parent.shown } }",
                 viewModel);

        // A passed step is a filled dot of 7, a skipped one a filled dot of 3, and the active one
        // a filled dot of 11. A new step has the size of a passed one but is only an outline, 1
        // wide.
        const struct {
            const char* id;
            qreal side;
            int border;
            bool filled;
        } expected[] = {{"A", 7, 0, true}, {"B", 3, 0, true}, {"C", 11, 0, true}, {"D", 7, 1, false}};
        for (const auto& step : expected) {
            // Each mark has an item called dot, so it is looked up within the item of its own
            // step.
            const QRectF dot = window.BoundsOf(DotOf(step.id));
            EXPECT_EQ(dot.size(), QSizeF(step.side, step.side)) << step.id;
            EXPECT_EQ(window.Property(DotOf(step.id), "border.width").toInt(), step.border) << step.id;
            EXPECT_EQ(window.Property(DotOf(step.id), "color").value<QColor>(),
                      Color(step.filled ? style : ApplicationStyle::Transparent))
                << step.id;
            // The border has the bar's colour in every state, even where its width is 0 and it
            // cannot be seen.
            EXPECT_EQ(window.Property(DotOf(step.id), "border.color").value<QColor>(), Color(style)) << step.id;
            // Centred in a square box of the row, 4 apart.
            const QRectF box = window.BoundsOf(step.id);
            // The box keeps its size in every state, so the row does not shift when a step
            // changes. A dot of 7 leaves (11 - 7) / 2 = 2 around it, one of 3 leaves 4, and the
            // active one fills the box.
            EXPECT_EQ(box.size(), QSizeF(11, 11)) << step.id;
            EXPECT_EQ(dot.center(), box.center()) << step.id;
        }
        EXPECT_EQ(window.BoundsOf("B").left() - window.BoundsOf("A").right(), 4);
        // The row is 4 * 11 + 3 * 4 = 56 wide. Centring it may round to whole pixels, hence the
        // tolerance of half a pixel.
        EXPECT_NEAR(window.BoundsOf("progressBar").center().x(), bar->width() / 2, 0.5);
        window.SaveInBothThemes(style == ApplicationStyle::General_IntensityWhite ? "pages/wizard/progress-white"
                                                                                  : "pages/wizard/progress-positive");

        // Going back to A re-draws both marks.
        model->SelectActive("A");
        window.Settle();
        // A grows from 7 to 11 as the active step, and C shrinks from 11 to 7 but stays filled,
        // since it now counts as passed.
        EXPECT_EQ(window.BoundsOf(DotOf("A")).width(), 11);
        EXPECT_EQ(window.BoundsOf(DotOf("C")).width(), 7);
        EXPECT_EQ(window.Property(DotOf("C"), "color").value<QColor>(), Color(style));
    }
}

TEST_F(ProgressBarViewTest, AScreenReaderNamesEachMarkByItsStepsCaptionOrItsPlaceNeverByItsId) {
    const auto model = Make<ProgressBarModel>(QStringList{"checks", "parts"}, ApplicationStyle::General_IntensityWhite);
    Show("Item { property var shown; WizardProgressBar { viewModel: parent.shown } }",
         Make<ProgressBarViewModel>(model));
    // Asks the accessibility interface of the mark, where a screen reader gets its name from.
    const auto nameOf = [this](const char* id) {
        return QAccessible::queryAccessibleInterface(window.Find(id))->text(QAccessible::Name);
    };
    // Without a caption the name is the place in the row counted from 1, so the step at index 0 is
    // "Step 1".
    EXPECT_EQ(nameOf("checks"), "Step 1");
    EXPECT_EQ(nameOf("parts"), "Step 2");

    // The caption is set while the bar is on screen. Only the step with that id takes it; the
    // other keeps the name of its place.
    model->SetTitle("parts", "Parts used");
    window.Settle();
    EXPECT_EQ(nameOf("parts"), "Parts used");
    EXPECT_EQ(nameOf("checks"), "Step 1");
}

TEST_F(ProgressBarViewTest, ABarWithoutStepsIsHidden) {
    // An empty list of steps is valid input: the bar can be built and shown, and the item itself
    // must then be hidden.
    const auto viewModel =
        Make<ProgressBarViewModel>(Make<ProgressBarModel>(QStringList(), ApplicationStyle::General_IntensityWhite));
    Show("Item { property var shown; WizardProgressBar { viewModel: parent.shown } }", viewModel);
    EXPECT_FALSE(window.IsShown("progressBar"));
}

} // namespace
} // namespace Korvid
