/*
 * Pins three helpers for bindings: a converter that looks values up in a list, the rule for which
 * values count as available content, and the base class that swaps a value between an out and an
 * in animation. The transition tests complete the animations by hand and run the queued work after
 * each completion, so every stage between two values can be checked.
 */
#include "framework/binding/ContentAvailability.h"
#include "framework/binding/ObjectLookupConverter.h"
#include "framework/binding/TransitionAnimationExtensionBase.h"
#include "framework/observables/Untracked.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "support/core/Await.h"

#include <gmock/gmock.h>

namespace Quillmark {
namespace {

using namespace Qt::StringLiterals;

TEST(ObjectLookupConverter, MatchesAKeyByItsTypeOrElseByItsTextAndFallsBackToTheValue) {
    ObjectLookupConverter lookup{.LookupItems = {ObjectLookupItem{1, u"one"_s}, ObjectLookupItem{2, u"two"_s},
                                                 ObjectLookupItem{QVariant(), u"none"_s}}};
    const struct {
        QVariant Value;
        QVariant Expected;
    } cases[] = {
        {2, u"two"_s},
        {u"2"_s, u"two"_s},   // another type, the same text
        {2.0, u"two"_s},      // a double's text is "2"
        {u"2.0"_s, u"2.0"_s}, // no key has that text
        {3, 3},               // nothing matches: the value itself
        {QVariant(), u"none"_s},
        {u""_s, u""_s}, // an empty text is not the absent key's
    };
    // A key of the same type is compared as a value; otherwise the texts are compared. So the
    // double 2.0, whose text is "2", finds key 2, while the text "2.0" finds nothing and comes
    // back unchanged.
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(lookup.Convert(value), expected) << value.toString().toStdString();

    EXPECT_EQ(lookup.ConvertBack(u"one"_s), 1);
    EXPECT_EQ(lookup.ConvertBack(u"three"_s), u"three"_s);
    EXPECT_EQ(lookup.ConvertBack(1), 1); // another type than every item's value

    // The otherwise item goes between the keys 1 and 2, so only key 1 can still match before it.
    lookup.LookupItems.insert(1, ObjectLookupOtherwiseItem{u"other"_s});
    EXPECT_EQ(lookup.Convert(1), u"one"_s);
    EXPECT_EQ(lookup.Convert(2), u"other"_s); // the otherwise item hides the items after it
    EXPECT_EQ(lookup.ConvertBack(u"one"_s), 1);
    // With an otherwise item present, a text not found before it converts back to an empty
    // variant, no longer to itself.
    EXPECT_EQ(lookup.ConvertBack(u"two"_s), QVariant());
}

TEST(ContentAvailability, IsUnavailableForNothingFalseZeroAndTheEmptyText) {
    for (const QVariant& value :
         {QVariant(), QVariant(false), QVariant(0), QVariant(0u), QVariant(qint64(0)), QVariant(quint64(0)),
          QVariant(0.0), QVariant(0.0f), QVariant(u""_s), QVariant::fromValue(nullptr)})
        EXPECT_EQ(ContentAvailabilityConverter::ConvertFrom(value), ContentAvailability::Unavailable)
            << value.typeName();
    // These catch shortcuts through int: 0.5 would be cut to 0, and the low 32 bits of 2^63 are
    // all zero. An empty string list still counts as available, unlike an empty text.
    for (const QVariant& value : {QVariant(true), QVariant(5), QVariant(-1), QVariant(quint64(1) << 63), QVariant(0.5),
                                  QVariant(u"a"_s), QVariant::fromValue(QStringList())})
        EXPECT_EQ(ContentAvailabilityConverter::ConvertFrom(value), ContentAvailability::Available) << value.typeName();
    EXPECT_EQ(ContentAvailabilityConverter::Convert(false), ContentAvailability::Unavailable);
}

// A transition whose animations end when the test says so. Each start records the value visible at
// that moment and hands out the task of a fresh source, because the previous one may already be
// completed.
class Fading final : public TransitionAnimationExtensionBase {
public:
    QStringList Steps;
    TaskCompletionSource<> Out, In;

private:
    Task<> StartOutAnimationAsync() override {
        Steps.append("out while " + Value().toString());
        Out = {};
        return Out.GetTask();
    }
    Task<> StartInAnimationAsync() override {
        Steps.append("in with " + Value().toString());
        In = {};
        return In.GetTask();
    }
};

TEST(TransitionAnimation, ShowsTheFirstValueAtOnceAndLaterOnesBetweenTheAnimations) {
    const auto fading = Make<Fading>();
    QStringList announced;
    const Subscription subscription =
        fading->PropertyChanged.Subscribe([&](const QString& name) { announced.append(name); });

    fading->SetSource(u"a"_s);
    EXPECT_EQ(fading->Value(), u"a"_s);
    EXPECT_THAT(fading->Steps, testing::IsEmpty());

    fading->SetSource(u"b"_s);
    EXPECT_EQ(fading->Value(), u"a"_s);
    fading->Out.SetResult({});
    // The in animation starts only when the queued work runs. Completing In before that would
    // complete the source of an earlier run, which StartInAnimationAsync then replaces.
    RunQueuedWork();
    fading->In.SetResult({});
    RunQueuedWork();
    EXPECT_EQ(fading->Value(), u"b"_s);

    // A newer value overtakes a transition: the older one never shows its value.
    fading->SetSource(u"c"_s);
    // The next SetSource replaces Out, so this copy is the only way left to complete the overtaken
    // animation.
    const TaskCompletionSource<> overtaken = fading->Out;
    fading->SetSource(u"d"_s);
    overtaken.SetResult({});
    RunQueuedWork();
    EXPECT_EQ(fading->Value(), u"b"_s);
    fading->Out.SetResult({});
    RunQueuedWork();
    EXPECT_EQ(fading->Value(), u"d"_s);
    // "out while b" appears twice, for c and for d, but c never gets an in animation because d
    // overtook it.
    EXPECT_THAT(fading->Steps,
                testing::ElementsAre("out while a", "in with b", "out while b", "out while b", "in with d"));
    // One announcement each for a, b and d; c was never shown.
    EXPECT_THAT(announced, testing::ElementsAre("Value", "Value", "Value"));
}

TEST(TransitionAnimation, AnimatesTheFirstValueToWhenAskedTo) {
    const auto fading = Make<Fading>();
    fading->SetAnimateInitially(true);
    fading->SetSource(u"a"_s);
    // The value stays empty until the out animation of the empty content has ended.
    EXPECT_EQ(fading->Value(), QVariant());
    fading->Out.SetResult({});
    RunQueuedWork();
    EXPECT_EQ(fading->Value(), u"a"_s);
    EXPECT_THAT(fading->Steps, testing::ElementsAre("out while ", "in with a"));
}

} // namespace
} // namespace Quillmark
