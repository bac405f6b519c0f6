#include "ui/pages/frame/views/StatusBar.h"
#include "ui/pages/kinds/PageInWindow.h"
#include "ui/pages/kinds/wizard/WizardPageTest.h"
#include "ui/theme/colors/ApplicationStyleManager.h"

#include <QMetaProperty>
#include <QSignalSpy>

namespace Korvid {
namespace {

class WizardPageWindowTest : public PageInWindow<WizardPageTest> {
protected:
    bool IsPhone() const { return GetParam().Window.Idiom == FormFactor::Phone; }
    void Save(const QString& name) { SaveInBothThemes(u"wizard-"_s + name + u'-' + GetParam().Name); }
    QColor ColorOf(const QString& item) { return window.Property(item, "color").value<QColor>(); }
    /// Where Next lies on every step: on a phone it spans the footer until Back comes beside it.
    QPointF NextsEnd() {
        const QRectF next = window.BoundsOf(u"nextButton"_s);
        return {next.right() - 24, next.center().y()};
    }
};

TEST_P(WizardPageWindowTest, TheStepsOfAGeneralWizardFromTheWelcomeToTheClosingStep) {
    OpenWizard(u"{}"_s, true);
    Show();
    WaitUntil([&] { return window.IsShown(u"nextButton"_s) && window.IsShown(u"wizardPageFooter"_s); });
    EXPECT_TRUE(shown->IsCancelableView());
    EXPECT_FALSE(window.IsShown(u"backButton"_s));
    EXPECT_EQ(window.TextOf(u"nextButtonCaption"_s), "Next");
    EXPECT_FALSE(window.IsShown(u"nextButtonHint"_s));
    // Alone, Next stands at the right on a desktop and spans the footer on a phone.
    const QRectF next = window.BoundsOf(u"nextButton"_s);
    EXPECT_NEAR(next.right(), window.Window().width() - (IsPhone() ? 16 : 32), 1);
    if (IsPhone())
        EXPECT_NEAR(next.left(), 16, 1);
    else
        EXPECT_GE(next.width(), 160);
    EXPECT_EQ(ColorOf(u"WizardPageView"_s), window.Styles().GetColor(ApplicationStyle::Neutral_Intensity100));
    EXPECT_EQ(StatusBar::TextColorOf(window.Find(u"WizardPageView"_s)), StatusBarTextColor::White);
    Save(u"welcome"_s);

    window.Click(u"nextButton"_s);
    WaitUntil([&] { return window.IsShown(u"textEdit:note"_s) && window.IsShown(u"backButton"_s); });
    EXPECT_EQ(window.TextOf(u"nextButtonHint"_s), "(Parts next)");
    // The caption and the hint set Next's height, within 7 above and 6 below on a desktop, 4 and 4 on a phone.
    const QRectF withHint = window.BoundsOf(u"nextButton"_s);
    EXPECT_NEAR(window.BoundsOf(u"nextButtonCaption"_s).top() - withHint.top(), IsPhone() ? 4 : 7, 0.5);
    EXPECT_NEAR(withHint.bottom() - window.BoundsOf(u"nextButtonHint"_s).bottom(), IsPhone() ? 4 : 6, 0.5);
    EXPECT_EQ(window.TextOf(u"backButton.caption"_s), "Back");
    // Back and Next share the row.
    EXPECT_LT(window.BoundsOf(u"backButton"_s).right(), window.BoundsOf(u"nextButton"_s).left());
    window.Click(u"nextButton"_s);
    WaitUntil([&] { return window.IsShown(u"textEdit:hours"_s); });
    EXPECT_EQ(window.TextOf(u"nextButtonCaption"_s), "Finish");
    Save(u"last-step"_s);

    window.Click(u"backButton"_s);
    WaitUntil([&] { return window.IsShown(u"textEdit:note"_s); });
    window.Click(u"nextButton"_s);
    WaitUntil([&] { return window.IsShown(u"textEdit:hours"_s); });
    window.Click(u"nextButton"_s);
    WaitUntil([&] { return window.TextOf(u"nextButtonCaption"_s) == u"Close"_s; });
    EXPECT_FALSE(window.IsShown(u"backButton"_s));
    const QColor positive = window.Styles().GetColor(ApplicationStyle::Positive_Intensity400);
    EXPECT_EQ(ColorOf(u"WizardPageView"_s), positive);
    // Neither the footer's top line nor its shadow cuts the positive band from the page.
    const QRectF footer = window.BoundsOf(u"footer"_s);
    for (const double y : {footer.top() - 2, footer.top()})
        EXPECT_EQ(window.ColorAt({footer.center().x(), y}), positive) << y;
    Save(u"closing-step"_s);
    window.Click(u"nextButton"_s);
    WaitUntil([&] { return data.Js.Eval(u"closes.length"_s).AsInt32() == 1; });
}

TEST_P(WizardPageWindowTest, AnInvalidNoteIsMarkedAndANeutralWizardHasAWhiteHeader) {
    OpenWizard(u"{ colorStyle: 'neutral' }"_s);
    Show();
    WaitUntil([&] { return window.IsShown(u"textEdit:note"_s) && window.IsShown(u"wizardPageIntermediateFooter"_s); });
    EXPECT_FALSE(window.IsShown(u"backButton"_s)) << "no Back on the first step";
    EXPECT_EQ(ColorOf(u"wizardHeader"_s), window.Styles().GetColor(ApplicationStyle::General_IntensityWhiteX1));
    EXPECT_EQ(StatusBar::TextColorOf(window.Find(u"WizardPageView"_s)), StatusBarTextColor::Black)
        << "over the white header";
    Await(host->UpdateDataAsync(ValueMap{{u"note"_s, u"x"_s}}));
    window.Click(u"nextButton"_s);
    WaitUntil([&] { return window.IsShown(u"singleMessage.text"_s); });
    EXPECT_EQ(window.TextOf(u"singleMessage.text"_s), "Please correct marked fields");
    WaitUntil([&] { return window.Property(u"Snackbar"_s, "opacity").toDouble() == 1; });
    Save(u"neutral-invalid"_s);
}

TEST_P(WizardPageWindowTest, TheStatusBarTextOfANeutralWizardIsDarkOverItsWhiteHeader) {
    OpenWizard(u"{ colorStyle: 'neutral' }"_s, true);
    Show();
    WaitUntil([&] { return window.IsShown(u"nextButton"_s) && window.IsShown(u"wizardPageFooter"_s); });
    const QColor white = window.Styles().GetColor(ApplicationStyle::General_IntensityWhiteX1);
    EXPECT_EQ(window.ColorAt({window.Window().width() / 2.0, 1}), white) << "under the status bar";
    EXPECT_EQ(StatusBar::TextColorOf(window.Find(u"WizardPageView"_s)), StatusBarTextColor::Black);
    Save(u"neutral-welcome"_s);
}

// The page is kept busy past the move, as while a field commits, so that both taps below are held: the one that came
// before the next step showed was aimed at the step that left, the one after it at the step on screen.
TEST_P(WizardPageWindowTest, AHeldTapReachesTheStepThatWasOnScreenWhenItCame) {
    const auto page = OpenWizard();
    Show();
    WaitUntil([&] { return window.IsShown(u"textEdit:note"_s); });
    data.Js.Eval(u"actionVerdict = id => new Promise(resolve => held.push(() => resolve({ result: 'valid' })))"_s);
    window.Click(u"nextButton"_s);
    WaitUntil([&] { return data.Js.Eval(u"held.length"_s).AsInt32() == 1; });
    Subscription busy = Service::Navigation->BlockInput();
    window.ClickAt(NextsEnd());
    data.Js.Eval(u"actionVerdict = id => ({ result: 'valid' })"_s);
    data.Js.Eval(u"release()"_s);
    WaitUntil([&] { return window.IsShown(u"textEdit:hours"_s); });
    window.Click(u"backButton"_s);
    busy = {};
    WaitUntil([&] { return StepId(page) == u"A"_s && window.IsShown(u"textEdit:note"_s); });
    window.Settle();
    EXPECT_EQ(StepId(page), u"A"_s);
    EXPECT_EQ(Calls().filter(u"C "_s), QStringList());
}

// A move that stays where it was leaves the step that the user tapped on screen.
TEST_P(WizardPageWindowTest, ATapWhileNextIsRefusedReachesTheStepThatStays) {
    const auto page = OpenWizard(u"{}"_s, true);
    Show();
    window.Click(u"nextButton"_s);
    WaitUntil([&] { return window.IsShown(u"textEdit:note"_s) && window.IsShown(u"backButton"_s); });
    data.Js.Eval(uR"(actionVerdict = id =>
        new Promise(resolve => held.push(() => resolve({ result: 'invalid', message: 'Not yet' }))))"_s);
    window.Click(u"nextButton"_s);
    WaitUntil([&] { return data.Js.Eval(u"held.length"_s).AsInt32() == 1; });
    window.Click(u"backButton"_s);
    data.Js.Eval(u"release()"_s);
    WaitUntil([&] { return StepId(page) == u"welcome"_s; });
}

// The block of the closing action holds the second tap of a double tap, and hands it on once the action has run.
TEST_P(WizardPageWindowTest, ADoubleTapOnTheClosingStepRunsItsActionOnce) {
    OpenWizard(u"{}"_s, true);
    Show();
    window.Click(u"nextButton"_s);
    WaitUntil([&] { return window.IsShown(u"textEdit:note"_s); });
    window.Click(u"nextButton"_s);
    WaitUntil([&] { return window.IsShown(u"textEdit:hours"_s); });
    window.Click(u"nextButton"_s);
    WaitUntil([&] { return window.TextOf(u"nextButtonCaption"_s) == u"Close"_s; });

    data.Js.Eval(u"slow = true"_s);
    window.Click(u"nextButton"_s);
    WaitUntil([&] { return data.Js.Eval(u"held.length"_s).AsInt32() == 1; });
    window.ClickAt(NextsEnd());
    data.Js.Eval(u"slow = false"_s);
    data.Js.Eval(u"release()"_s);
    WaitUntil([&] { return !window.IsShown(u"InputBlocker"_s); });
    window.Settle();
    EXPECT_EQ(data.Js.Eval(u"closes.length"_s).AsInt32(), 1);

    // A tap once it has run is the user's next try.
    window.Click(u"nextButton"_s);
    WaitUntil([&] { return data.Js.Eval(u"closes.length"_s).AsInt32() == 2; });
}

// The focus goes into a new step's form, or stays on Next: a screen reader hears the step that came from the title,
// each time it changes, and the closing step at the end.
TEST_P(WizardPageWindowTest, EachStepThatComesIsAnnouncedByItsTitle) {
    OpenWizard(u"{}"_s, true);
    Show();
    WaitUntil([&] { return window.IsShown(u"nextButton"_s); });
    QQuickItem* title = window.Find(u"title"_s, window.Find(u"wizardHeader"_s));
    ASSERT_TRUE(title);
    QStringList heard;
    const QMetaProperty announcement =
        title->metaObject()->property(title->metaObject()->indexOfProperty("accessibleAnnouncement"));
    ASSERT_TRUE(announcement.hasNotifySignal());
    QSignalSpy changes(title, announcement.notifySignal());
    const auto next = [&](const QString& shown) {
        window.Click(u"nextButton"_s);
        WaitUntil([&] { return window.IsShown(shown); });
        heard << title->property("accessibleAnnouncement").toString();
    };
    next(u"textEdit:note"_s);
    next(u"textEdit:hours"_s);
    window.Click(u"nextButton"_s);
    WaitUntil([&] { return window.TextOf(u"nextButtonCaption"_s) == u"Close"_s; });
    heard << title->property("accessibleAnnouncement").toString();
    EXPECT_EQ(heard, (QStringList{u"Checks"_s, u"Time"_s, title->property("text").toString()}));
    EXPECT_EQ(changes.size(), 3) << "once per step";
}

INSTANTIATE_TEST_SUITE_P(, WizardPageWindowTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 640}}},
                                         WindowForm{u"phone"_s, {.Size = {400, 720}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
