#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "ui/theme/label_models/BoxViewModel.h"
#include "ui/theme/label_models/LabelFaderViewModel.h"
#include "ui/theme/label_models/LabelViewModel.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

TEST(LabelViewModel, FollowsItsCurrentModelAndHidesWithoutText) {
    const auto model = Make<LabelModel>("Pump");
    const auto label = Make<LabelViewModel>(model);
    EXPECT_TRUE(label->IsVisible());
    label->SetTextApplicationStyle(ApplicationStyle::Primary_Intensity500);
    model->SetText({});
    model->SetMargin(Thickness(4));
    EXPECT_FALSE(label->IsVisible());
    EXPECT_EQ(label->Margin(), Thickness(4));
    EXPECT_EQ(label->TextApplicationStyle(), ApplicationStyle::Primary_Intensity500);

    label->PrepareModel(Make<LabelModel>("Valve"));
    model->SetText("stale");
    EXPECT_EQ(label->Text(), "Valve");
}

TEST(LabelViewModel, JoinsTheTextsThatAreThere) {
    using Labels = ObjectList<LabelViewModel>;
    const auto empty = LabelViewModel::EmptyLabel();
    const Labels labels{Make<LabelViewModel>(u"A"_s), empty, Make<LabelViewModel>(u"B"_s)};
    EXPECT_EQ(Make<LabelViewModel>(labels)->Text(), u"A\uFEFF  \u2022  \uFEFFB"_s);
    EXPECT_FALSE(Make<LabelViewModel>(Labels{empty})->IsVisible());
}

TEST(BoxViewModel, FollowsItsModel) {
    const auto model = Make<BoxModel>();
    const auto box = Make<BoxViewModel>(model);
    EXPECT_FALSE(box->IsVisible());
    model->SetHeight(2);
    EXPECT_EQ(box->Height(), 2);
}

TEST(LabelFaderViewModel, ChangesItsTextWhileItIsFadedOut) {
    ManualTimers timers;
    const auto label = Make<LabelFaderViewModel>("A", QColor(Qt::red));
    timers.Advance(1400ms);
    label->SetText("B");
    timers.Advance(699ms);
    EXPECT_EQ(label->Text(), "A");
    timers.Advance(1ms);
    EXPECT_EQ(label->Text(), "B");
    EXPECT_EQ(label->Color().alpha(), 0);
    timers.Advance(700ms);
    EXPECT_EQ(label->Color(), QColor(Qt::red));

    label->SetText("B");
    EXPECT_TRUE(timers.PendingDelays().empty());

    // Going back during the fade still ends on the last text that was asked for.
    label->SetText("C");
    timers.Advance(300ms);
    label->SetText("B");
    timers.Advance(1400ms);
    EXPECT_EQ(label->Text(), "B");
    EXPECT_EQ(label->Color().alpha(), 255);

    label->SetText({});
    timers.Advance(1400ms);
    EXPECT_EQ(label->Text(), "");
    EXPECT_EQ(label->Color().alpha(), 0);
}

} // namespace
} // namespace Korvid
