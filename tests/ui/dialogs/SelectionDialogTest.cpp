/*
 * Opens the selection dialog over a page in a test window and checks its layout, its button styles
 * and the option that its task returns. A test starts the dialog through ShowAsync, which comes
 * back once the popup is fully open, then measures the controls, clicks or presses a key, and only
 * then awaits the answer. The fixture is used with default window options and, through a subclass,
 * at phone size. The last test checks the mapping from colour to button style without a window.
 */
#include "support/ui/TestWindow.h"
#include "ui/dialogs/selection/PopUpDialogProvider.h"
#include "ui/dialogs/selection/PopUpOption.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <gtest/gtest.h>

namespace Korvid {

// GoogleTest finds this by argument-dependent lookup, which does not look into an unnamed
// namespace, so it stands outside the one below. A failed comparison then names the option by its
// id.
void PrintTo(const DialogOption& option, std::ostream* stream) {
    *stream << "option " << option.Id.toStdString();
}

namespace {

const DialogOption Leave{.Caption = u"Leave"_s, .Id = u"leave"_s, .Color = ColorStyle::Danger, .IsDestruction = true};
const DialogOption Later{.Caption = u"Remind me later"_s, .Id = u"later"_s};
// As the option marked as cancel, this one appears on the dialog's cancel button, under the id
// "cancel", and not on a button of its own.
const DialogOption Stay{.Caption = u"Stay"_s, .Id = u"stay"_s, .Color = ColorStyle::Primary, .IsCancel = true};

class SelectionDialogTest : public testing::Test {
protected:
    // Puts a page on screen first, so that the screenshots show the dialog over some content.
    explicit SelectionDialogTest(TestWindowOptions options = {}) : window_(options) {
        window_.ShowQml(R"(Rectangle { color: Theme.General_IntensityWhite
                                       AppLabel { x: 16; y: 16; text: "The page underneath" } })");
    }

    // Returns the task unawaited, since the answer only comes after the caller's own click or key
    // press.
    Task<std::optional<DialogOption>> ShowAsync(QString title, QString message, QList<DialogOption> options) {
        auto answer = provider_.ShowSelectionAsync(std::move(title), std::move(message), std::move(options));
        window_.Find("popUpDialog.popup");
        // Bounds read before the popup has fully opened could still change, and a click could miss
        // its button.
        WaitUntil([&] { return window_.Property("popUpDialog.popup", "progress").toDouble() == 1; });
        return answer;
    }

    void SaveInBothThemes(const QString& name) { window_.SaveInBothThemes("dialogs/" + name); }

    /// The close guard's question.
    Task<std::optional<DialogOption>> ShowUnsavedChangesAsync() {
        return ShowAsync(u"Unsaved changes"_s, u"Your changes on this page have not been saved yet."_s,
                         {Leave, Later, Stay});
    }

    template <class... Ids>
    auto Bounds(const Ids&... ids) {
        // An array lets the caller unpack the rectangles by structured binding, in the order of
        // the ids.
        return std::array{window_.BoundsOf(ids)...};
    }

    int StyleOf(const QString& id) { return window_.Property(id, "buttonStyle").toInt(); }

    TestWindow window_;
    PopUpDialogProvider provider_;
};

class NarrowSelectionDialogTest : public SelectionDialogTest {
protected:
    NarrowSelectionDialogTest() : SelectionDialogTest({.Size = {390, 760}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(NarrowSelectionDialogTest, StacksEveryButtonInOneColumnAndATapBesideTheCardAnswersTheCancelOption) {
    auto answer = ShowUnsavedChangesAsync();
    const auto [leave, later, cancel, card] = Bounds("leave", "later", "cancel", "card");
    // The card leaves 48 free on each side of the window: 390 - 96 = 294.
    EXPECT_EQ(card.width(), 390 - 2 * 48);
    EXPECT_DOUBLE_EQ(leave.right(), card.right() - 8);
    EXPECT_DOUBLE_EQ(later.right(), leave.right());
    EXPECT_DOUBLE_EQ(cancel.right(), leave.right());
    // Each button ends before the next begins, with the options in their given order and cancel at
    // the bottom.
    EXPECT_LE(leave.bottom(), later.top());
    EXPECT_LE(later.bottom(), cancel.top());
    EXPECT_EQ(window_.TextOf("cancel"), "Stay");
    EXPECT_EQ(StyleOf("leave"), int(ButtonStyle::ButtonTextDanger));
    EXPECT_EQ(StyleOf("later"), int(ButtonStyle::ButtonTextPrimary));
    EXPECT_EQ(StyleOf("cancel"), int(ButtonStyle::ButtonTextPrimary));
    SaveInBothThemes("selection-phone");

    // Half the card's top edge lies midway between the top of the window and the card, so the
    // click falls outside the card.
    window_.ClickAt({card.center().x(), card.top() / 2});
    EXPECT_EQ(Await(answer), Stay);
    // The answer may arrive while the popup is still closing, so its disappearance is checked
    // separately.
    window_.WaitUntilGone("popUpDialog.popup");
}

TEST_F(SelectionDialogTest, AWideDialogPutsTheCancelButtonLeftOfTheOptionsAndATapAnswersItsOption) {
    auto answer = ShowUnsavedChangesAsync();
    const auto [leave, later, cancel, card] = Bounds("leave", "later", "cancel", "card");
    EXPECT_EQ(card.left(), 120);
    EXPECT_EQ(card.width(), 560);
    // The card spans 120 to 680, so cancel starts at 128 and the options end at 672.
    EXPECT_DOUBLE_EQ(cancel.left(), card.left() + 8);
    EXPECT_DOUBLE_EQ(leave.right(), card.right() - 8);
    EXPECT_LT(cancel.right(), leave.left());
    // The options still share one right edge here, and Later, the last of them, ends level with
    // the cancel button.
    EXPECT_DOUBLE_EQ(later.right(), leave.right());
    EXPECT_DOUBLE_EQ(cancel.bottom(), later.bottom());
    SaveInBothThemes("selection-desktop");

    window_.Click("later");
    EXPECT_EQ(Await(answer), Later);
}

TEST_F(SelectionDialogTest, TheCancelButtonStandsForTheFirstCancelOptionAndOtherwiseForNothing) {
    // Without a caption the button falls back to the text "Cancel", yet it keeps this option's
    // danger style and answers with this option.
    const DialogOption untitled{.Id = u"untitled"_s, .Color = ColorStyle::Danger, .IsCancel = true};
    const DialogOption blank{.Caption = u""_s, .Id = u"blank"_s, .IsCancel = true};
    const struct {
        QList<DialogOption> Options;
        QString CancelText;
        ButtonStyle CancelStyle;
        std::optional<DialogOption> Cancelled;
    } cases[] = {
        {{}, u"Cancel"_s, ButtonStyle::ButtonTextPrimary, std::nullopt},
        {{Later}, u"Cancel"_s, ButtonStyle::ButtonTextPrimary, std::nullopt},
        {{untitled, Later, Stay}, u"Cancel"_s, ButtonStyle::ButtonTextDanger, untitled},
        {{blank}, u""_s, ButtonStyle::ButtonTextPrimary, blank},
    };
    for (const auto& each : cases) {
        // The loop variable is a reference into the array, so this difference is the index of the
        // case. A copy would make it meaningless, here and in the choice of input below.
        SCOPED_TRACE(&each - cases);
        auto answer = ShowAsync({}, {}, each.Options);
        EXPECT_EQ(window_.TextOf("cancel"), each.CancelText);
        EXPECT_EQ(StyleOf("cancel"), int(each.CancelStyle));
        EXPECT_FALSE(window_.IsShown("title"));
        EXPECT_FALSE(window_.IsShown("message"));
        EXPECT_FALSE(window_.IsShown("stay")); // A second cancel option has no button.
        EXPECT_EQ(window_.FindAll("later").size(), each.Options.contains(Later) ? 1 : 0);
        // Cases 0 and 1 click the button and cases 2 and 3 press Escape, so both ways to cancel
        // are covered with the same expected result.
        if (&each - cases < 2) {
            window_.Click("cancel");
        } else {
            window_.PressKey(Qt::Key_Escape);
        }
        EXPECT_EQ(Await(answer), each.Cancelled);
        // The next case opens a popup with the same ids, so the old one must be gone before
        // anything is looked up again.
        window_.WaitUntilGone("popUpDialog.popup");
    }
}

TEST_F(SelectionDialogTest, ALongMessageScrollsAndLeavesTheButtonsWhole) {
    window_.Resize({800, 400});
    QString message;
    // Forty lines are far more than a window 400 high can show, so the message has to give way and
    // not the title or the buttons.
    for (int line = 1; line <= 40; ++line)
        message += u"Line %1 of a long explanation.\n"_s.arg(line);
    auto answer = ShowAsync(u"Details"_s, message, {Later});
    const QRectF cancel = window_.BoundsOf("cancel");
    const QRectF title = window_.BoundsOf("title");
    // With 48 free outside the card and 16 inside it, the title starts at 64 or lower. At the
    // other end, cancel must finish by 400 - 48 - 8 = 344.
    EXPECT_GE(title.top(), 48 + 16);
    EXPECT_LE(cancel.bottom(), 400 - 48 - 8);
    // Guards against an option button being squeezed to make room for the message.
    EXPECT_GE(window_.BoundsOf("later").height(), cancel.height());
    window_.SaveScreenshot("dialogs/selection-long-message");

    window_.Click("cancel");
    EXPECT_EQ(Await(answer), std::nullopt);
}

TEST(PopUpOption, OnlyDangerAndPositiveHaveStylesOfTheirOwn) {
    using enum ButtonStyle;
    // A missing colour, Attention and Primary all lead to the primary style.
    const std::pair<std::optional<ColorStyle>, ButtonStyle> cases[] = {
        {std::nullopt, ButtonTextPrimary},          {ColorStyle::Danger, ButtonTextDanger},
        {ColorStyle::Positive, ButtonTextPositive}, {ColorStyle::Attention, ButtonTextPrimary},
        {ColorStyle::Primary, ButtonTextPrimary},
    };
    for (const auto& [color, style] : cases)
        EXPECT_EQ(PopUpOption::GetStyleForButtonByColorStyle(color), style);
}

} // namespace
} // namespace Korvid
