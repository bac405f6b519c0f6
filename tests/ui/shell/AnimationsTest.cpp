/*
 * Runs shell animations against real elements and a running event loop, then checks which pairs of
 * conditions make a trigger active. The animation tests start a task, look at the element while it
 * moves, and await the task before reading final values, because opacity and bounds are settled
 * only then. A target comes either from the animation itself or from the story board that holds
 * it. The trigger test needs no waiting: a trigger is read straight after its conditions are set.
 */
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "ui/shell/containers/animations/ShellAnimations.h"
#include "ui/theme/triggers/ConditionTriggers.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

// Long enough for a wait to catch an element between its start and its end, short enough to await
// in full.
constexpr auto Short = 120ms;

TEST(ShellAnimations, AStoryBoardRunsItsMembersTogetherOnItsTargetUnlessTheyHaveTheirOwn) {
    // A board without members is complete on return, even though it has no target.
    EXPECT_TRUE(SimultaneousStoryBoard().BeginAsync().IsCompletedSuccessfully());

    const auto shared = Make<AnimatedElement>();
    const auto own = Make<AnimatedElement>();
    SimultaneousStoryBoard board({std::make_shared<FadeToAnimation>(0.0, Short, QEasingCurve::Linear),
                                  std::make_shared<FadeToAnimation>(0.5, Short, QEasingCurve::Linear, own)});
    board.Target = shared;
    const Task<> running = board.BeginAsync();
    // From an opacity of 1, the fade to 0 passes 0.9 after a tenth of its time and the fade to 0.5
    // after a fifth.
    WaitUntil([&] { return shared->Opacity() < 0.9 && own->Opacity() < 0.9; });
    EXPECT_FALSE(running.IsCompleted()) << "both run at the same time";
    Await(running);
    EXPECT_EQ(shared->Opacity(), 0.0);
    EXPECT_EQ(own->Opacity(), 0.5);
}

TEST(ShellAnimations, AMemberWithoutAnyTargetFailsTheStoryBoardOnceTheOthersHaveRun) {
    const auto element = Make<AnimatedElement>();
    for (const auto& untargeted : std::vector<std::shared_ptr<ShellAnimation>>{
             std::make_shared<CustomAnimation>(
                 nullptr, u"step"_s, [](double) {}, Short, QEasingCurve::Linear),
             std::make_shared<ExpandAnimation>(), std::make_shared<FadeToAnimation>(1.0, Short, QEasingCurve::Linear)})
        EXPECT_THROWS(Await(untargeted->BeginAsync()), InvalidOperationException, "Null Target property.");

    // The failing member stands first, so the fade reaching 0.0 shows that an early failure does
    // not cut the later member short.
    SimultaneousStoryBoard board({std::make_shared<ExpandAnimation>(),
                                  std::make_shared<FadeToAnimation>(0.0, Short, QEasingCurve::Linear, element)});
    EXPECT_THROWS(Await(board.BeginAsync()), InvalidOperationException, "Null Target property.");
    EXPECT_EQ(element->Opacity(), 0.0);
}

TEST(ShellAnimations, ExpandingGrowsTheTargetFromNothingToItsBounds) {
    const auto element = Make<AnimatedElement>();
    // The bounds held at the start are the ones the animation grows to, so they must be set before
    // it begins.
    element->SetBounds({40, 20, 300, 200});
    ExpandAnimation expanding;
    expanding.Target = element;
    expanding.Duration = Short;
    const Task<> running = expanding.BeginAsync();
    // The empty rectangle is in place as soon as BeginAsync returns, so the full size does not
    // flash up first.
    EXPECT_EQ(element->Bounds(), QRectF());
    // 30 and 270 are a tenth and nine tenths of the final width of 300.
    WaitUntil([&] { return element->Bounds().width() > 30 && element->Bounds().width() < 270; });
    EXPECT_LT(element->Bounds().x(), 40);
    Await(running);
    EXPECT_EQ(element->Bounds(), QRectF(40, 20, 300, 200));
}

TEST(ShellAnimations, ALaterAnimationOfTheSameNameTakesThePlaceOfTheFirst) {
    const auto element = Make<AnimatedElement>();
    QList<double> first;
    // Ten seconds keep this one from ending by itself before the second call replaces it.
    const Task<bool> replaced = element->AnimateAsync(u"PageTransition"_s, 0, 1, 10s, QEasingCurve::Linear,
                                                      [&](double value) { first.append(value); });
    const Task<bool> replacing =
        element->AnimateAsync(u"PageTransition"_s, 0, 1, Short, QEasingCurve::Linear, [](double) {});
    // The task yields false for an animation that was replaced and true for one that ran to its
    // end; being replaced is no exception.
    EXPECT_FALSE(Await(replaced));
    EXPECT_TRUE(Await(replacing));
    EXPECT_EQ(first, QList<double>{0.0}) << "the replaced one does not reach its end";
}

TEST(ConditionTriggers, CountOnlyBooleansAsTrueOrFalse) {
    const QVariant yes(true);
    const QVariant no(false);
    const QVariant none;
    // QVariant would convert this text, and an empty variant too, to false. The rows expecting an
    // inactive trigger thus show that the type is tested, not the converted value.
    const QVariant text(u"false"_s);
    struct Case {
        const char* Name;
        std::shared_ptr<ConditionTrigger> Trigger;
        QVariant First;
        QVariant Second;
        bool Active;
    };
    const Case cases[] = {
        {"both: true, none", std::make_shared<BothAreTrueTrigger>(), yes, none, false},
        {"both: true, true", std::make_shared<BothAreTrueTrigger>(), yes, yes, true},
        {"one: none, true", std::make_shared<OneIsTrueTrigger>(), none, yes, true},
        {"one: false, text", std::make_shared<OneIsTrueTrigger>(), no, text, false},
        {"none: false, false", std::make_shared<NoneIsTrueTrigger>(), no, no, true},
        {"none: false, none", std::make_shared<NoneIsTrueTrigger>(), no, none, false},
        {"none: false, \"false\"", std::make_shared<NoneIsTrueTrigger>(), no, text, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(c.Trigger->IsActive()) << "every trigger starts inactive";
        c.Trigger->SetCondition1(c.First);
        c.Trigger->SetCondition2(c.Second);
        EXPECT_EQ(c.Trigger->IsActive(), c.Active);
    }

    AllAreTrueTrigger all;
    int changes = 0;
    QObject::connect(&all, &ConditionTrigger::isActiveChanged, [&] { ++changes; });
    all.SetCondition1(yes);
    all.SetCondition2(yes);
    all.SetCondition3(yes);
    // The first two conditions leave the trigger inactive and raise no signal. The third raises
    // the first change and clearing the second condition raises the other, which makes two.
    EXPECT_TRUE(all.IsActive());
    all.SetCondition2(none);
    EXPECT_FALSE(all.IsActive());
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace Korvid
