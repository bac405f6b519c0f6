#include "support/culture/ScopedCulture.h"
#include "support/time/ManualClock.h"
#include "ui/edits/page/EditPageTest.h"

namespace Korvid {
namespace {

/// One edit of each kind that takes the keyboard, each committing to `record`, and a numeric edit that the script
/// formats, as it shows outside the focus.
constexpr char FormGenerator[] = R"((async () => ({
    type: 'editForm', props: { id: 'form' },
    children: [
        { type: 'textEdit', id: 'street', props: { caption: 'Street', value: 'Elm', valueCommitted: record } },
        { type: 'longTextEdit', id: 'note', props: { caption: 'Note', value: '', valueCommitted: record } },
        { type: 'numericEdit', id: 'hours', props: { caption: 'Hours', value: 1, maxNumberOfDecimalDigits: 2,
          valueCommitted: record, formatInput: (value, formatted) => formatted + ' h' } },
        { type: 'durationEdit', id: 'travel', props: { caption: 'Travel time', value: 90, stepValue: 5,
          valueCommitted: record } },
        { type: 'dateEdit', id: 'due', props: { caption: 'Due date', isNullAllowed: true, valueCommitted: record } },
        { type: 'timeEdit', id: 'visit', props: { value: moment('2024-03-12T08:00:00Z'), stepValue: 15,
          valueCommitted: record } },
        { type: 'textEdit', id: 'last', props: { caption: 'Last', value: '' } },
    ]
})))";

/// An edit's input, what is typed into it before and after the window switch, what it then shows and what the
/// script hears once the user leaves it.
struct Typed {
    const char* Edit;
    const char* Input;
    const char* Before;
    const char* After;
    const char* Shown;
    const char* Committed;
};

/// Edits on a script page whose user turns to another window, or takes a call, and comes back, in Berlin with German
/// formats.
class EditWindowSwitchTest : public EditPageTest {
protected:
    EditWindowSwitchTest() : EditPageTest({}, u"(value?.toISOString ? value.toISOString() : String(value))"_s) {}

    void Show() { ShowPage(FormGenerator, {}, u"textEdit:last"_s); }

    QQuickItem* Input(const Typed& typed) {
        return window.Find(QString::fromUtf8(typed.Input), window.Find(QString::fromUtf8(typed.Edit)));
    }
    QString TextOf(const Typed& typed) { return Input(typed)->property("text").toString(); }
    bool IsEditing() { return Service::EditService->CurrentEdit() != nullptr && window.IsShown(u"done"_s); }

    ScopedService clock{Service::DateTimeService,
                        std::make_shared<ManualClock>(u"2024-03-02T09:05:07Z", "Europe/Berlin")};
    ScopedCulture culture{u"de-DE"_s};
};

TEST_F(EditWindowSwitchTest, AnEditGoesOnWhereItWasAndCommitsOnceTheUserLeavesTheField) {
    // Each half typed where leaving would finish it: the numeric and duration boxes would format it, the date and
    // time boxes find no date or time in it.
    const Typed edits[] = {
        {"textEdit:street", "textEdit", "Oak", " Lane", "Oak Lane", "Oak Lane/user"},
        {"longTextEdit:note", "longTextEdit", "Fan", " belt", "Fan belt", "Fan belt/user"},
        {"numericEdit:hours", "numericEdit", "7,", "5", "7,5", "7.5/user"},
        {"durationEdit:travel", "durationEdit", "02", "45", "02:45", "165/user"},
        {"dateEdit:due", "dateEditor", "1203", "2024", "12.03.2024", "2024-03-11T23:00:00.000Z/user"},
        {"timeEdit:visit", "timeEditor", "10", "30", "10:30", "2024-03-12T09:30:00.000Z/user"},
    };
    Show();
    for (const Typed& typed : edits) {
        SCOPED_TRACE(typed.Edit);
        data.Js.Eval(u"committed.length = 0"_s);
        window.Click(Input(typed));
        window.PressKey(Qt::Key_A, Qt::ControlModifier);
        window.Type(QString::fromUtf8(typed.Before));
        const QString before = TextOf(typed);

        window.LeaveAndReturn();
        EXPECT_TRUE(Input(typed)->hasActiveFocus());
        EXPECT_TRUE(IsEditing()) << "the edit toolbar stays";
        EXPECT_EQ(TextOf(typed), before) << "as typed";
        EXPECT_EQ(Committed(), QStringList());

        window.Type(QString::fromUtf8(typed.After));
        EXPECT_EQ(TextOf(typed), QString::fromUtf8(typed.Shown));
        window.TabAway();
        WaitUntil([&] { return !Committed().isEmpty(); });
        EXPECT_EQ(Committed(), QStringList({QString::fromUtf8(typed.Committed)}));
    }
}

// The edit toolbar that a tap brings comes up over the bottom of the page, where the tapped field may lie: the field
// rises clear of it, and keeps the focus.
TEST_F(EditWindowSwitchTest, AFieldTappedAtTheBottomOfThePageRisesClearOfTheEditToolbarAsItComes) {
    Show();
    const Typed visit{"timeEdit:visit", "timeEditor", "", "", "", ""};
    QQuickItem* const scroll = window.Find(u"ScrollView"_s);
    ASSERT_EQ(scroll->property("bottomInset").toReal(), 0) << "nothing lies over the page's bottom yet";
    window.ScrollIntoView(Input(visit));
    ASSERT_GT(window.BoundsOf(Input(visit)).bottom(), window.Window().height() - 20) << "the field lies at the bottom";
    window.Click(Input(visit));
    ASSERT_TRUE(Input(visit)->hasActiveFocus());

    WaitUntil([&] {
        return IsEditing() && window.BoundsOf("done").bottom() <= window.Window().height() &&
               !scroll->property("isScrolling").toBool();
    });
    EXPECT_LE(window.BoundsOf(Input(visit)).bottom(), window.BoundsOf("editToolbar").top());
    EXPECT_TRUE(Input(visit)->hasActiveFocus());
    window.Type(u"1030"_s);
    EXPECT_EQ(TextOf(visit), "10:30");
}

TEST_F(EditWindowSwitchTest, CancelAfterTheReturnGoesBackToWhatTheFieldHeldBeforeTheUserBegan) {
    Show();
    const Typed street{"textEdit:street", "textEdit", "", "", "", ""};
    window.Click(Input(street));
    window.PressKey(Qt::Key_End);
    window.Type(u"wood"_s);
    window.LeaveAndReturn();
    window.Type(u" Road"_s);
    EXPECT_EQ(TextOf(street), "Elmwood Road");
    WaitUntil([&] { return window.BoundsOf("cancel").bottom() <= window.Window().height(); });
    window.Click("cancel");
    WaitUntil([&] { return TextOf(street) == "Elm" && !Input(street)->hasActiveFocus(); });
    EXPECT_EQ(Committed(), QStringList());
}

TEST_F(EditWindowSwitchTest, TheKeyboardOnTheEditToolbarStaysOnItsButtonAndTheEditGoesOn) {
    Show();
    const Typed street{"textEdit:street", "textEdit", "", "", "", ""};
    window.Click(Input(street));
    window.PressKey(Qt::Key_End);
    window.Type(u"wood"_s);
    // Tab onto the toolbar and on to Done.
    for (int presses = 0; presses < 4 && window.Window().activeFocusItem() != window.Find(u"done"_s); ++presses)
        window.PressKey(Qt::Key_Tab);
    ASSERT_EQ(window.Window().activeFocusItem(), window.Find(u"done"_s));
    WaitUntil([&] { return window.BoundsOf("cancel").bottom() <= window.Window().height(); });
    SaveInBothThemes(u"window_switch_before"_s);

    window.LeaveAndReturn();
    EXPECT_EQ(window.Window().activeFocusItem(), window.Find(u"done"_s));
    EXPECT_TRUE(window.Property(u"done"_s, u"visualFocus"_s).toBool()) << "with its ring";
    SaveInBothThemes(u"window_switch_after"_s);
    EXPECT_TRUE(IsEditing());
    EXPECT_EQ(Committed(), QStringList());
    window.PressKey(Qt::Key_Return);
    WaitUntil([&] { return !Committed().isEmpty(); });
    EXPECT_EQ(Committed(), QStringList({u"Elmwood/user"_s}));
}

TEST_F(EditWindowSwitchTest, AFieldThatLostItsFocusWhileTheWindowWasAwayEndsItsEditAsTheWindowReturns) {
    Show();
    const Typed street{"textEdit:street", "textEdit", "", "", "", ""};
    window.Click(Input(street));
    window.PressKey(Qt::Key_End);
    window.Type(u"wood"_s);
    window.LeaveAndReturn([&] { window.Find(u"textEdit"_s, window.Find(u"textEdit:last"_s))->forceActiveFocus(); });
    WaitUntil([&] { return !Committed().isEmpty(); });
    EXPECT_EQ(Committed(), QStringList({u"Elmwood/user"_s}));
    EXPECT_TRUE(window.Find(u"textEdit"_s, window.Find(u"textEdit:last"_s))->hasActiveFocus());
}

TEST_F(EditWindowSwitchTest, DoneOrCancelFromTheKeyboardLeavesTheFocusAtTheFieldInOneMove) {
    Show();
    const Typed street{"textEdit:street", "textEdit", "", "", "", ""};
    for (const char* button : {"cancel", "done"}) {
        SCOPED_TRACE(button);
        window.Click(Input(street));
        window.PressKey(Qt::Key_End);
        window.Type(u"wood"_s);
        for (int presses = 0; presses < 4 && window.Window().activeFocusItem() != window.Find(button); ++presses)
            window.PressKey(Qt::Key_Tab);
        ASSERT_EQ(window.Window().activeFocusItem(), window.Find(button));
        // The toolbar goes off as the edit ends: with the focus still on its button, the focus would fall to nothing
        // first, which a screen reader announces, and the keeper would then bring it back.
        QList<const QQuickItem*> focused;
        const QObject listening;
        QObject::connect(&window.Window(), &QQuickWindow::activeFocusItemChanged, &listening,
                         [&] { focused.append(window.Window().activeFocusItem()); });
        window.PressKey(Qt::Key_Return);
        WaitUntil([&] { return !IsEditing(); });
        window.Settle();
        ASSERT_EQ(focused.size(), 1);
        EXPECT_EQ(focused.first()->objectName(), "focusRest");
        EXPECT_TRUE(Input(street)->isAncestorOf(focused.first()));
        window.PressKey(Qt::Key_Tab);
        EXPECT_TRUE(window.Find("longTextEdit:note")->isAncestorOf(window.Window().activeFocusItem()));
        window.TabAway();
    }
    EXPECT_EQ(Committed(), QStringList({u"Elmwood/user"_s}));
}

} // namespace
} // namespace Korvid
