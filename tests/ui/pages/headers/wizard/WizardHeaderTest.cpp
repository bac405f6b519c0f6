/*
 * Tests the wizard header in three layers: the model alone, the view-model that follows it, and
 * the view in a real window. The model holds the title, the colour style and the progress bar.
 * GenerateNewProgressBar replaces the whole bar, so the upper layers have to follow the
 * replacement and not just changes inside one bar. A list without steps selects one empty bar that
 * the models share, and that bar counts as not visible.
 */
#include "ui/pages/headers/HeaderViewsTest.h"
#include "ui/pages/headers/wizard/WizardHeaderModel.h"
#include "ui/pages/headers/wizard/WizardHeaderViewModel.h"

namespace Korvid {
namespace {

TEST(WizardHeaderModelTest, OnlyThePositiveStyleGivesTheDefaultLook) {
    EXPECT_TRUE(WizardHeaderModel().IsDefaultStyle()) << "positive until the page says otherwise";
    // Letter case does not matter, and whatever is not "positive" gives the other look, including
    // an unknown name and an empty one.
    const std::pair<const char*, bool> cases[] = {
        {"positive", true}, {"POSITIVE", true}, {"neutral", false}, {"brand", false},
        {"primary", false}, {"sparkly", false}, {"", false},
    };
    for (const auto& [style, isDefault] : cases) {
        WizardHeaderModel header;
        header.SetColorStyle(QString::fromUtf8(style));
        EXPECT_EQ(header.IsDefaultStyle(), isDefault) << style;
    }
}

TEST(WizardHeaderModelTest, StepsGetANewBarAndNoStepsTheSharedEmptyOne) {
    WizardHeaderModel first, second;
    // These checks are about identity: two separate models have to hold the very same empty bar,
    // not two equal ones.
    EXPECT_EQ(first.ProgressBarModel(), WizardHeaderModel::EmptyProgressBar());
    EXPECT_EQ(second.ProgressBarModel(), first.ProgressBarModel());

    first.GenerateNewProgressBar({"A", "B"}, ApplicationStyle::Positive_Intensity400);
    const auto bar = first.ProgressBarModel();
    ASSERT_EQ(bar->ProgressIndicators().size(), 2);
    EXPECT_EQ(bar->ProgressIndicators()[1]->GetApplicationStyle(), ApplicationStyle::Positive_Intensity400);
    // Selecting A changes the old bar, so that finding A as New after the rebuild shows that no
    // progress was carried over. `bar` also keeps the old object alive, so the new one cannot get
    // its address and be mistaken for it.
    bar->SelectActive("A");
    first.GenerateNewProgressBar({"A", "B"}, ApplicationStyle::Positive_Intensity400);
    EXPECT_NE(first.ProgressBarModel(), bar);
    EXPECT_EQ(first.ProgressBarModel()->ProgressIndicators()[0]->State(), ProgressIndicatorState::New)
        << "a rebuilt bar starts over";

    // Without steps the model returns to the shared bar. That this bar is still empty shows that
    // the earlier steps A and B were not added to it.
    first.GenerateNewProgressBar({}, ApplicationStyle::General_IntensityWhite);
    EXPECT_EQ(first.ProgressBarModel(), WizardHeaderModel::EmptyProgressBar());
    EXPECT_TRUE(WizardHeaderModel::EmptyProgressBar()->ProgressIndicators().isEmpty());
}

TEST(WizardHeaderViewModelTest, FollowsTheTitleTheBarAndTheColourStyle) {
    const auto model = Make<WizardHeaderModel>();
    const auto viewModel = Make<WizardHeaderViewModel>(model);
    // A new model starts with the shared empty bar, so there is nothing to show yet.
    EXPECT_FALSE(viewModel->ProgressBar()->IsVisible());

    model->SetTitle(u"Checks"_s);
    EXPECT_EQ(viewModel->Title()->Text(), "Checks");
    model->GenerateNewProgressBar({"A"}, ApplicationStyle::General_IntensityWhite);
    EXPECT_TRUE(viewModel->ProgressBar()->IsVisible());

    // Back on the first step: the bar goes, and a second empty bar does not make a new view-model.
    model->GenerateNewProgressBar({}, ApplicationStyle::General_IntensityWhite);
    const auto empty = viewModel->ProgressBar();
    EXPECT_FALSE(empty->IsVisible());
    model->GenerateNewProgressBar({}, ApplicationStyle::General_IntensityWhite);
    EXPECT_EQ(viewModel->ProgressBar(), empty);

    using enum ApplicationStyle;
    // The rows list the expected colours in member order. The model is positive from the start, so
    // the first row checks the look it already has and the second makes the living view-model
    // change all five colours.
    const struct {
        const char* style;
        ApplicationStyle background, title, backBackground, backFill, assistant;
    } looks[] = {
        {"positive", Positive_Intensity400, General_IntensityWhite, Positive_Intensity500, General_IntensityWhite,
         General_IntensityWhite},
        {"neutral", General_IntensityWhiteX1, Neutral_Intensity900, Neutral_Intensity100, Neutral_Intensity600,
         Primary_Intensity400},
    };
    for (const auto& look : looks) {
        model->SetColorStyle(QString::fromUtf8(look.style));
        EXPECT_EQ(viewModel->BackgroundApplicationStyle(), look.background) << look.style;
        EXPECT_EQ(viewModel->TitleApplicationStyle(), look.title) << look.style;
        EXPECT_EQ(viewModel->BackButtonBackgroundColorApplicationStyle(), look.backBackground) << look.style;
        EXPECT_EQ(viewModel->BackButtonFillColorApplicationStyle(), look.backFill) << look.style;
        EXPECT_EQ(viewModel->AssistantButtonFillColorApplicationStyle(), look.assistant) << look.style;
    }
}

class WizardHeaderViewTest : public HeaderViewsTest {
protected:
    /// A wizard on its second of three steps, in the colours a wizard of `colorStyle` gives its bar.
    std::shared_ptr<WizardHeaderViewModel> Wizard(const QString& colorStyle) {
        // Built directly and not from a script object, so a test can work with the model's bar
        // itself.
        const auto header = Make<WizardHeaderModel>();
        header->SetColorStyle(colorStyle);
        header->SetTitle(u"Parts used"_s);
        // The bar must stand out from its ground: a positive header is itself
        // Positive_Intensity400, so its bar is white, and on the light header the bar takes that
        // colour instead. The comparison is exact, so pass the style in lower case.
        header->GenerateNewProgressBar({"A", "B", "C"}, colorStyle == u"positive"
                                                            ? ApplicationStyle::General_IntensityWhite
                                                            : ApplicationStyle::Positive_Intensity400);
        // The steps are selected in the order a user would pass them, which leaves A behind, B
        // active and C still to come.
        header->ProgressBarModel()->SelectActive("A");
        header->ProgressBarModel()->SelectActive("B");
        headers.push_back(header);
        // The cast gives null if the factory made another kind of view-model, so a test can assert
        // on the result before using it.
        return std::dynamic_pointer_cast<WizardHeaderViewModel>(factory.GetPageHeaderViewModel(header));
    }

    // Holds the models for the length of the test; the latest one, at the back, is where a test
    // replaces the bar of the header on screen.
    std::vector<std::shared_ptr<WizardHeaderModel>> headers;
};

TEST_F(WizardHeaderViewTest, EachFormPlacesTheBarBesideOrBelowTheTitleInEitherLook) {
    for (const HeaderForm& form : {DesktopForm, PortraitForm, LandscapeForm}) {
        Open(form);
        for (const QString style : {"positive", "neutral"}) {
            const auto viewModel = Wizard(style);
            ASSERT_TRUE(viewModel) << "the factory makes the wizard's view-model";
            QQuickItem* header = Show("WizardHeaderView", viewModel);
            const QRectF title = window->BoundsOf("title");
            const QRectF bar = window->BoundsOf("progressBar");
            const QRectF assistant = window->BoundsOf("assistant");
            EXPECT_EQ(window->TextOf("title"), "Parts used");
            EXPECT_EQ(window->BoundsOf("B").width(), 11) << "the step on screen";
            if (form.Name == "portrait") {
                EXPECT_GE(bar.top(), title.bottom()) << "a row of its own";
                EXPECT_NEAR(bar.center().x(), header->width() / 2, 1);
                EXPECT_NEAR(title.center().x(), header->width() / 2, 3);
                // The bar's row ends the portrait header, with 19 below the bar and half a pixel
                // of tolerance.
                EXPECT_NEAR(header->height() - bar.bottom(), 19, 0.5);
            } else {
                EXPECT_NEAR(bar.center().y(), title.center().y(), 1) << form.Name << ": in line";
                // Works out where the text ends, since the title's box may be wider than its text:
                // with a left edge of 60 and a text 100 wide, 60 + 16 + 100 = 176, and the bar has
                // to start to the right of that.
                EXPECT_LT(title.left() + 16 + window->Property("title", "contentWidth").toDouble(), bar.left())
                    << form.Name;
                EXPECT_LE(bar.right(), assistant.left()) << form.Name;
            }
            const bool isPositive = style == "positive";
            EXPECT_EQ(window->Property(header, "color").value<QColor>(),
                      Color(isPositive ? ApplicationStyle::Positive_Intensity400
                                       : ApplicationStyle::General_IntensityWhiteX1));
            EXPECT_EQ(
                window->Property("title", "color").value<QColor>(),
                Color(isPositive ? ApplicationStyle::General_IntensityWhite : ApplicationStyle::Neutral_Intensity900));
            SaveInBothThemes("wizard-" + form.Name + "-" + style);
        }
    }
}

TEST_F(WizardHeaderViewTest, TheBarGoesOnTheFirstAndFinalStepsAndComesBackWithNewSteps) {
    // Portrait gives the bar a row of its own, so its disappearance can be read from the header's
    // height.
    Open(PortraitForm);
    const auto viewModel = Wizard(u"positive"_s);
    QQuickItem* header = Show("WizardHeaderView", viewModel);
    const qreal withBar = header->height();
    // Replaces the bar under the shown header, which has to drop the row without being built
    // again.
    headers.back()->GenerateNewProgressBar({}, ApplicationStyle::General_IntensityWhite);
    window->Settle();
    EXPECT_FALSE(window->IsShown("progressBar"));
    EXPECT_LT(header->height(), withBar);

    // New step names prove that the view shows the new bar and has not just revealed the old one.
    // No step is selected this time.
    headers.back()->GenerateNewProgressBar({"X", "Y"}, ApplicationStyle::General_IntensityWhite);
    window->Settle();
    EXPECT_TRUE(window->IsShown("Y"));
    EXPECT_EQ(window->BoundsOf("Y").width(), 11) << "a ring in its square box";
}

} // namespace
} // namespace Korvid
