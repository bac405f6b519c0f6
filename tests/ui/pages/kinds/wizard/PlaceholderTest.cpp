/*
 * Checks the placeholder that a wizard shows on its welcome and closing steps, first as a view
 * model and then as drawn in a window. Texts flow from the step through the placeholder's model to
 * the view model and on to the labels, and a change in the step arrives there without anything
 * being rebuilt. The model refers to its step without owning it, so whoever creates the step must
 * keep it alive.
 */
#include "support/ui/TestWindow.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/pages/kinds/wizard/placeholder/PlaceholderViewModel.h"
#include "ui/theme/colors/ApplicationStyleManager.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// A welcome or closing step with texts that a test changes as a script update would.
class FakeStep : public ObservableObject, public IStepWithPlaceholder {
    // Each of these lines supplies the setter that the tests call, such as SetSubtitle1.
    STORED_VALUE(QString, Icon)
    STORED_VALUE(QString, Subtitle1)
    STORED_VALUE(QString, Subtitle2)
    STORED_VALUE(QString, WhatsNextText)
};

// The model goes in twice, once wrapped as a custom element and once by itself, and both must be
// the same object.
std::shared_ptr<PlaceholderViewModel> ViewModelOver(const std::shared_ptr<PlaceholderModel>& model) {
    return Make<PlaceholderViewModel>(std::make_shared<VirtualCustomElementModel>(u"placeholder"_s, model), model);
}

TEST(PlaceholderViewModelTest, FollowsTheStepsTextsAndStandsWithoutACard) {
    const auto step = Make<FakeStep>();
    step->SetSubtitle1(u"Job done"_s);
    step->SetIcon(u"Check"_s);
    // The step type is a plain string that comes out of the view model unchanged.
    const auto model = Make<PlaceholderModel>(step, u"FinalStep"_s);
    const auto viewModel = ViewModelOver(model);
    EXPECT_EQ(viewModel->PlaceHolderTitle(), "Job done");
    EXPECT_EQ(viewModel->Icon(), "Check");
    EXPECT_EQ(viewModel->WizardPageStepType(), "FinalStep");
    EXPECT_EQ(viewModel->OrbekLarge(), "Korvid.svg.brandassets-orbek-big.png");
    EXPECT_EQ(viewModel->Id(), "WizardPlaceholderElement");
    EXPECT_FALSE(viewModel->WrapInContainer());
    EXPECT_TRUE(viewModel->NoPadding());
    EXPECT_FALSE(viewModel->IsTappable());

    EXPECT_FALSE(viewModel->IsWhatsNextElementVisible());
    // These texts are set after the view model was built, so the checks below pass only if it
    // follows the step.
    step->SetWhatsNextText(u"Hand the device to the customer"_s);
    step->SetSubtitle2(u"All checks passed"_s);
    EXPECT_TRUE(viewModel->IsWhatsNextElementVisible());
    EXPECT_EQ(viewModel->WhatsNextText(), "Hand the device to the customer");
    EXPECT_EQ(viewModel->PlaceHolderSubtitle(), "All checks passed");
    // Clearing the text hides the element again: its visibility depends on the current text, not
    // on its having been shown once.
    step->SetWhatsNextText(QString());
    EXPECT_FALSE(viewModel->IsWhatsNextElementVisible());
}

TEST(PlaceholderModelTest, KeepsItsStepOnlyWeakly) {
    auto step = Make<FakeStep>();
    step->SetSubtitle1(u"Welcome"_s);
    const auto model = Make<PlaceholderModel>(step, u"FirstStep"_s);
    EXPECT_EQ(model->Subtitle1(), "Welcome");
    // The model is still alive here and step was the only other owner. Had the model shared
    // ownership, the weak pointer would not expire after the reset.
    std::weak_ptr<FakeStep> gone = step;
    step.reset();
    EXPECT_TRUE(gone.expired()) << "the step's tab holds the placeholder, so it must not hold the step";
}

class PlaceholderViewTest : public testing::TestWithParam<FormFactor> {
protected:
    QColor Color(ApplicationStyle style) const { return window.Styles().Colors()[style]; }

    /// On the ground that the step's page gives it: the positive colour on the closing step, white elsewhere.
    QQuickItem* Show(const std::shared_ptr<PlaceholderModel>& model) {
        // QML receives only a raw pointer to the view model, so the fixture holds on to the owner
        // for as long as the page may read it.
        const auto viewModel = ViewModelOver(model);
        kept.push_back(viewModel);
        const QByteArray ground =
            model->StepType() == u"FinalStep" ? "Theme.Positive_Intensity400" : "Theme.General_IntensityWhiteX1";
        // The view model enters as the property shown of the rectangle, and the placeholder
        // element binds to it through its parent.
        QQuickItem* root = window.ShowQml("import Tambrel.Pages\nRectangle { property var shown; color: " + ground +
                                              "; WizardPagePlaceholderElement { width: parent.width; "
                                              "viewModel: parent.shown } }",
                                          {{"shown", QVariant::fromValue(viewModel.get())}});
        window.Settle();
        return root;
    }

    // Declared before the window and so destroyed after it, which keeps the shown view models
    // alive until nothing displays them.
    std::vector<std::shared_ptr<QObject>> kept;
    std::shared_ptr<FakeStep> step = Make<FakeStep>();
    TestWindow window{TestWindowOptions{.Size = GetParam() == FormFactor::Phone ? QSize(390, 560) : QSize(800, 560),
                                        .Idiom = GetParam()}};
};

TEST_P(PlaceholderViewTest, TheClosingStepIsWhiteWithItsHintAndTheWelcomeStepDark) {
    step->SetSubtitle1(u"Repair complete"_s);
    step->SetSubtitle2(u"The customer has signed the report"_s);
    step->SetWhatsNextText(u"Close the job"_s);
    const QString form = GetParam() == FormFactor::Phone ? u"phone"_s : u"desktop"_s;
    // The closing step has to come first. Both rounds share one step object, and the second clears
    // the hint that the first one needs.
    for (const QString stepType : {"FinalStep", "FirstStep"}) {
        const bool isFinal = stepType == "FinalStep";
        if (!isFinal)
            step->SetWhatsNextText(QString());
        Show(Make<PlaceholderModel>(step, stepType));
        const QColor text =
            Color(isFinal ? ApplicationStyle::General_IntensityWhite : ApplicationStyle::Neutral_Intensity900);
        EXPECT_EQ(window.IsShown("whatsNext"), isFinal);
        EXPECT_EQ(window.IsShown("whatsNextArrow"), isFinal);
        // Hidden labels are passed over, so on the welcome step only the title and subtitle are
        // checked for their colour.
        for (const char* label : {"title", "subtitle", "whatsNext"}) {
            if (window.IsShown(label))
                EXPECT_EQ(window.Property(label, "color").value<QColor>(), text) << stepType.toStdString() << label;
        }
        EXPECT_EQ(window.TextOf("title"), "Repair complete");
        // The picture reaches from 10 to 186. With a title 40 high, the subtitle must begin above
        // 226, which it can do only if the title starts above the picture's lower edge.
        const QRectF picture = window.BoundsOf("assistant");
        EXPECT_EQ(picture.height(), 176);
        EXPECT_EQ(picture.top(), 10);
        EXPECT_LT(window.BoundsOf("subtitle").top(),
                  picture.bottom() + window.Property("title", "contentHeight").toDouble())
            << "the title reaches into the picture";
        // The arrow stands below the hint, with up to one pixel of overlap allowed for rounding.
        if (isFinal)
            EXPECT_GT(window.BoundsOf("whatsNextArrow").top(), window.BoundsOf("whatsNext").bottom() - 1);
        window.SaveInBothThemes("pages/wizard/placeholder-" + form + "-" + stepType);
    }
}

TEST_P(PlaceholderViewTest, BlankTextsHideTheirLabelsUntilAnUpdateFillsThem) {
    step->SetSubtitle1(u"Done"_s);
    // A text of nothing but spaces counts as blank, just like the hint, which is not set at all.
    step->SetSubtitle2(u"   "_s);
    Show(Make<PlaceholderModel>(step, u"FinalStep"_s));
    EXPECT_FALSE(window.IsShown("subtitle"));
    EXPECT_FALSE(window.IsShown("whatsNext"));
    EXPECT_FALSE(window.IsShown("whatsNextArrow"));

    // Show is not called again: the labels that were hidden must appear through the bindings
    // alone.
    step->SetWhatsNextText(u"Close the job"_s);
    step->SetSubtitle2(u"Signed"_s);
    window.Settle();
    EXPECT_TRUE(window.IsShown("subtitle"));
    EXPECT_EQ(window.TextOf("whatsNext"), "Close the job");
    EXPECT_TRUE(window.IsShown("whatsNextArrow"));
}

// No name generator is given, so the tests end in a number: 0 is the desktop and 1 the phone.
INSTANTIATE_TEST_SUITE_P(Forms, PlaceholderViewTest, testing::Values(FormFactor::Desktop, FormFactor::Phone));

} // namespace
} // namespace Korvid
