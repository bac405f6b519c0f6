/*
 * Checks the helpers that edits share: which text and look the frame gets, the character counter,
 * value equality, and deferred focus and selection. The first three are called directly and
 * compared with expected rows. The last needs a window with a live text input and a run of the
 * queued work, because requests only take effect there. Changing the order of the frame's rules or
 * a counter threshold shows up here as a failing row.
 */
#include "ui/edits/utils/EditUtils.h"

#include "support/core/Await.h"
#include "support/culture/ScopedCulture.h"
#include "support/ui/TestWindow.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

using enum VisualState;

// The defaults let a row name only what it is about: a visible text "Result" and no separate text
// for leaving the edit.
ValidationResult Result(ValidationResultOption status, bool unchanged, QString text = u"Result"_s,
                        QString leaveEditText = {}) {
    return {.Status = status,
            .CurrentValueEqualsInitialValue = unchanged,
            .AssistiveText = std::move(text),
            .LeaveEditText = std::move(leaveEditText)};
}

// The rows fix the precedence. A changed, invalid value shows its own message even over the
// page's; otherwise a page message makes the edit invalid; after that, focus and whether the value
// was changed decide between the result's text and the initial one.
TEST(EditUtils, TheFrameShowsTheTextAndStateOfTheRuleThatMatchesFirst) {
    using enum ValidationResultOption;
    struct Case {
        std::optional<QString> page;
        std::optional<ValidationResult> result;
        bool focused;
        QString text;
        VisualState state;
    };
    const std::optional<QString> none;
    const std::optional<ValidationResult> missing;
    for (const auto& [page, result, focused, text, state] : {
             Case{u"Page says"_s, Result(Valid, false), false, u"Page says"_s, VisualState::Invalid},
             Case{u""_s, missing, true, u" "_s, VisualState::Invalid},
             Case{u"Page says"_s, Result(Invalid, false, u"Own"_s), false, u"Own"_s, VisualState::Invalid},
             Case{none, missing, false, u"Initial"_s, ValidUnfocused},
             Case{none, Result(Valid, false, u""_s), true, u"Initial"_s, ValidFocused},
             Case{none, Result(NotYetValid, false, u"Go on"_s, u"Unfinished"_s), true, u"Go on"_s, ValidFocused},
             Case{none, Result(NotYetValid, false, u"Go on"_s, u"Unfinished"_s), false, u"Unfinished"_s,
                  VisualState::Invalid},
             Case{none, Result(NotYetValid, false, u"Go on"_s), false, u"Go on"_s, VisualState::Invalid},
             Case{none, Result(NotYetValid, true, u"Go on"_s), false, u"Initial"_s, ValidUnfocused},
             Case{none, Result(Invalid, false, u"Wrong"_s), true, u"Wrong"_s, VisualState::Invalid},
             Case{none, Result(Invalid, true, u"Wrong"_s), true, u"Wrong"_s, InvalidDb},
             Case{none, Result(Invalid, true, u"Wrong"_s), false, u"Initial"_s, ValidUnfocused},
         }) {
        const auto [shownText, shownState] =
            EditUtils::VisualStateValidationBasedOnValues(true, u"Initial"_s, focused, false, page, result);
        EXPECT_EQ(shownText, text) << text.toStdString();
        EXPECT_EQ(shownState, state) << text.toStdString();
    }

    // Until the edit adapts its appearance, it looks valid with its own text, or a blank.
    const auto hidden =
        EditUtils::VisualStateValidationBasedOnValues(false, u""_s, false, true, u"Page"_s, Result(Invalid, false));
    EXPECT_EQ(hidden, std::pair(u" "_s, ValidHovered));
}

// Below 65 the text is typed/maximum from the first character on. From 65 it is what remains, and
// only near the end: 180 of 200 gives "20", 179 gives nothing. The start is no fixed remainder, as
// 2000 left of 20000 already shows while 21 left of 200 does not.
TEST(EditUtils, TheCharacterCounterCountsUpBelow65AndDownNearTheEndAbove) {
    struct Case {
        std::optional<double> maximum;
        int typed;
        QString text;
    };
    // QString() stands for no counter; Qt compares null and empty strings as equal, so either
    // answer passes.
    for (const auto& [maximum, typed, text] : {
             Case{50, 12, u"12/50"_s},
             Case{10, 0, u"0/10"_s},
             Case{200, 179, QString()},
             Case{200, 180, u"20"_s},
             Case{200, 203, u"-3"_s},
             Case{65, 64, QString()},
             Case{std::nullopt, 1000, QString()},
         }) {
        EXPECT_EQ(EditUtils::GetCharCounterText(maximum, typed), text) << maximum.value_or(-1) << ' ' << typed;
    }

    // In the language of the texts, whatever the session's locale variables say: its minus sign, but Latin digits and
    // no group separator, as every number of the application.
    for (const auto& [language, maximum, typed, text] :
         {std::tuple(u"sv-SE"_s, 200, 203, u"\u22123"_s), std::tuple(u"sv-SE"_s, 20000, 18000, u"2000"_s),
          std::tuple(u"ar-EG"_s, 50, 12, u"12/50"_s)}) {
        const ScopedCulture culture(language);
        EXPECT_EQ(EditUtils::GetCharCounterText(maximum, typed), text) << language;
    }
}

// Null equals a default value but not zero, the scale of a decimal does not matter (2 and 2.00),
// and the case of a text does.
TEST(EditUtils, EditValuesAreEqualByWhatTheyMean) {
    EXPECT_TRUE(EditUtils::EqualValues(Value::Null(), Value()));
    EXPECT_FALSE(EditUtils::EqualValues(Value::Null(), 0));
    EXPECT_TRUE(EditUtils::EqualValues(Decimal::Parse(u"2"), Decimal::Parse(u"2.00")));
    EXPECT_FALSE(EditUtils::EqualValues(u"a"_s, u"A"_s));
}

TEST(EditUtils, FocusAndSelectionArriveAfterTheHandlingThatAskedForThem) {
    TestWindow window;
    window.ShowQml("Item { TextInput { objectName: 'entry'; width: 100; height: 20; text: 'Pump' } }");
    QQuickItem* entry = window.Find(u"entry"_s);

    EditUtils::HandleFocusRequested(entry, true);
    // The queue has to run before this check; otherwise it would pass merely because the request
    // had not arrived yet.
    RunQueuedWork();
    EXPECT_FALSE(entry->hasActiveFocus()) << "a read-only edit is not focused";

    EditUtils::HandleFocusRequested(entry, false);
    // Both requests wait in the queue together, so one run must deliver the focus and the
    // selection.
    EditUtils::SelectAll(entry);
    EXPECT_FALSE(entry->hasActiveFocus());
    RunQueuedWork();
    EXPECT_TRUE(entry->hasActiveFocus());
    EXPECT_EQ(entry->property("selectedText"), u"Pump"_s);
    // The cursor stands at the start of the selected text, not at 4 behind the last letter.
    EXPECT_EQ(entry->property("cursorPosition"), 0);

    EditUtils::HandleUnfocusRequested(entry);
    RunQueuedWork();
    EXPECT_FALSE(entry->hasActiveFocus());
}

} // namespace
} // namespace Korvid
