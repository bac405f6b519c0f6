#include "ui/pages/frame/views/StatusBar.h"
#include "ui/pages/kinds/PageInWindow.h"

#include <QDeadlineTimer>

namespace Korvid {
namespace {

class EditPageWindowTest : public PageInWindow<EditPageTest> {
protected:
    QQuickItem* PartOf(const QString& edit, const QString& part) {
        return window.Find(part, window.Find(u"textEdit:"_s + edit));
    }

    /// Until a condition of the script holds; the script runs meanwhile.
    void WaitForScript(const QString& condition) {
        const QDeadlineTimer deadline(TestPatience);
        while (!data.Js.Eval(condition).AsBool()) {
            ASSERT_FALSE(deadline.hasExpired()) << condition.toStdString();
            window.Settle();
        }
    }

    void Save(const QString& name) { SaveInBothThemes(u"edit-"_s + name + u'-' + GetParam().Name); }
};

TEST_P(EditPageWindowTest, AnInvalidEditOnATabNeverShownStopsTheSaveAndADoublePressAfterwardsSavesOnce) {
    const auto page = OpenOrder(u"{ title: 'New order' }"_s);
    Show();
    WaitUntil([&] { return window.IsShown(u"textEdit:subject"_s) && window.IsShown(u"primaryButton"_s); });
    // The script gives the edit on the tab that is not shown a value that fails its check.
    Await(host->UpdateDataAsync(ValueMap{{u"serial"_s, u"SN"_s}}));
    // The shell closes the page rather than leaves it. Its edits stand plain on the page, in no card.
    EXPECT_TRUE(shown->IsCancelableView());
    EXPECT_TRUE(window.IsShown(u"elementContainer"_s, window.Find(u"container_textEdit:subject"_s)));
    EXPECT_FALSE(window.IsShown(u"card"_s, window.Find(u"container_textEdit:subject"_s)));
    EXPECT_EQ(window.TextOf(u"primaryButton.caption"_s), "Add");
    EXPECT_FALSE(window.IsShown(u"secondaryButton"_s));
    // Alone, the primary button stands at the right on a desktop and spans the footer on a phone.
    const QRectF primary = window.BoundsOf(u"primaryButton"_s);
    EXPECT_NEAR(primary.right(), window.Window().width() - (GetParam().Window.Idiom == FormFactor::Phone ? 16 : 32), 1);
    if (GetParam().Window.Idiom == FormFactor::Phone)
        EXPECT_NEAR(primary.left(), 16, 1);
    Save(u"add"_s);

    window.Click(u"primaryButton"_s);
    WaitUntil([&] { return pageViews->Snackbars.size() == 1; });
    WaitUntil([&] { return window.IsShown(u"singleMessage.text"_s); });
    EXPECT_EQ(window.TextOf(u"singleMessage.text"_s), "Please correct marked fields");
    WaitUntil([&] { return window.Property(u"Snackbar"_s, "opacity").toDouble() == 1; });
    // Above the footer's strip, inside the window.
    EXPECT_LT(window.BoundsOf(u"Snackbar"_s).bottom(), window.BoundsOf(u"footerContent"_s).top());
    EXPECT_GT(window.BoundsOf(u"Snackbar"_s).top(), window.BoundsOf(u"textEdit:subject"_s).bottom());
    EXPECT_EQ(Count(u"validations"_s), 0);
    EXPECT_TRUE(Saves().isEmpty());
    Save(u"invalid"_s);

    // The edit on the other tab shows what is wrong; the corrected value is committed with Enter.
    window.Click(u"tab:details"_s);
    WaitUntil([&] { return window.IsShown(u"textEdit:serial"_s); });
    EXPECT_EQ(window.TextOf(PartOf(u"serial"_s, u"assistiveText"_s)), "Too short");
    Save(u"marked"_s);
    window.Click(PartOf(u"serial"_s, u"textEdit"_s));
    window.PressKey(Qt::Key_End);
    // Enter right after the keys, before the script has judged the text, still ends the editing.
    window.Type(u"-7"_s);
    window.PressKey(Qt::Key_Return);
    WaitUntil([&] { return page->IsValid(); });
    EXPECT_EQ(Count(u"validations"_s), 1);

    // Two presses while the save waits store the order once.
    data.Js.Eval(u"slow = true"_s);
    window.Click(u"primaryButton"_s);
    window.Click(u"primaryButton"_s);
    WaitUntil([&] { return page->IsActionRunning(); });
    WaitForScript(u"held.length === 1"_s);
    window.Click(u"primaryButton"_s);
    data.Js.Eval(u"release()"_s);
    WaitUntil([&] { return stack->BackNavigations == 1; });
    EXPECT_EQ(Saves(), QStringList{uR"({"subject":"Leak","serial":"SN-7"})"_s});
}

// The serial number's check answers only when the test lets it. The user types, leaves the field and saves at once:
// the save is judged on the text typed, not on what the field held before the last keys.
TEST_P(EditPageWindowTest, ASaveRightAfterAKeyWaitsForTheVerdictOnTheTypedText) {
    data.Js.Load(uR"(var checks = [], asked = [];
        function answerChecks() { for (const answer of checks.splice(0)) answer(); }
        atLeastThree = value => new Promise(resolve => { asked.push(value); checks.push(() => resolve(
            (value ?? '').length >= 3 ? { result: 'valid' } : { result: 'invalid', message: 'Too short' })); }))"_s);
    const auto page = OpenOrder();
    Show();
    window.Click(u"tab:details"_s);
    WaitUntil([&] { return window.IsShown(u"textEdit:serial"_s); });
    // The check of "SN-4", which the field holds as it first gets the focus.
    window.Click(PartOf(u"serial"_s, u"textEdit"_s));
    WaitForScript(u"asked.length === 1"_s);
    data.Js.Run(u"answerChecks()"_s);
    const auto typeLeaveAndSave = [&](const QString& text) {
        window.Click(PartOf(u"serial"_s, u"textEdit"_s));
        window.PressKey(Qt::Key_A, Qt::ControlModifier);
        window.Type(text);
        window.TabAway();
        WaitUntil([&] { return window.IsShown(u"primaryButton"_s); });
        const qsizetype snackbars = pageViews->Snackbars.size();
        window.Click(u"primaryButton"_s);
        WaitForScript(u"asked[asked.length - 1] === '%1'"_s.arg(text));
        for (int round = 0; round < 5; ++round)
            window.Settle();
        EXPECT_TRUE(Saves().isEmpty()) << "the verdict on the typed text is still to come";
        EXPECT_EQ(pageViews->Snackbars.size(), snackbars);
        data.Js.Run(u"answerChecks()"_s);
    };

    // Judged by the verdict on "SN-4", the save would store "SN".
    typeLeaveAndSave(u"SN"_s);
    WaitUntil([&] { return pageViews->Snackbars.size() == 1; });
    EXPECT_EQ(pageViews->Snackbars.first(), "Please correct marked fields");
    EXPECT_FALSE(Edit(page, u"serial"_s)->IsValid());
    EXPECT_TRUE(Saves().isEmpty());
    EXPECT_EQ(Count(u"validations"_s), 0);

    typeLeaveAndSave(u"SN-9"_s);
    WaitUntil([&] { return !Saves().isEmpty(); });
    EXPECT_EQ(Saves(), QStringList{uR"({"subject":"Leak","serial":"SN-9"})"_s});
}

TEST_P(EditPageWindowTest, TwoButtonsShareTheFooter) {
    OpenOrder(u"{ mode: 'addMultiple', title: 'Orders' }"_s);
    Show();
    WaitUntil([&] { return window.IsShown(u"textEdit:subject"_s) && window.IsShown(u"secondaryButton"_s); });
    EXPECT_EQ(window.TextOf(u"secondaryButton.caption"_s), "Add & New");
    const QRectF secondary = window.BoundsOf(u"secondaryButton"_s);
    const QRectF primary = window.BoundsOf(u"primaryButton"_s);
    EXPECT_LT(secondary.right(), primary.left());
    EXPECT_DOUBLE_EQ(secondary.top(), primary.top());
    if (GetParam().Window.Idiom == FormFactor::Phone)
        EXPECT_NEAR(secondary.width(), primary.width(), 1);
    else
        EXPECT_NEAR(primary.right(), window.Window().width() - 32, 1);
    Save(u"add-multiple"_s);
}

TEST_P(EditPageWindowTest, TheHeaderTitleKeepsItsInsetAboveTheTabs) {
    OpenOrder(u"{ title: 'New order' }"_s);
    Show();
    WaitUntil([&] { return window.IsShown(u"tabSelector"_s) && window.TextOf(u"title"_s) == "New order"; });
    const QRectF title = window.BoundsOf(u"title"_s);
    if (GetParam().Window.Idiom == FormFactor::Phone)
        EXPECT_NEAR(title.center().x(), window.Window().width() / 2.0, 3) << "centred between the buttons";
    else
        EXPECT_NEAR(title.left() + window.Property(u"title"_s, "leftPadding").toReal(), 16, 0.5)
            << "no back button, so at the header's own inset";
    EXPECT_EQ(StatusBar::TextColorOf(window.Find(u"Page"_s)), StatusBarTextColor::Black) << "over the white header";
}

TEST_P(EditPageWindowTest, TheTrashButtonOfTheHeaderDeletesAndGoesBack) {
    OpenOrder(u"{ mode: 'edit', title: 'Order 7', deleteAsync: async () => deletes++ }"_s);
    Show();
    WaitUntil([&] { return window.IsShown(u"textEdit:subject"_s) && window.IsShown(u"action"_s); });
    EXPECT_EQ(window.TextOf(u"primaryButton.caption"_s), "Save");
    Save(u"edit"_s);
    window.Click(u"action"_s);
    WaitUntil([&] { return stack->BackNavigations == 1; });
    EXPECT_EQ(Count(u"deletes"_s), 1);
    EXPECT_TRUE(Saves().isEmpty());
}

TEST_P(EditPageWindowTest, AValueThatNoOptionHasIsShownByItsTextAndAPushedOneIsCommittedFromUpdateData) {
    data.Js.Load(uR"(var committed = [], opts;
        function priorities() {
            return { type: 'editPage', props: { id: 'job', title: 'Job', mode: 'edit', saveAsync: async () => {} },
                children: [{ type: 'tab', props: { id: 'general', caption: 'General' }, children: [
                    { type: 'singleSelectionEdit', id: 'priority', props: { caption: 'Priority', value: 7,
                      style: 'dropdown', valueCommitted: (value, source) => committed.push(value + '/' + source),
                      options: [1, 2, 3].map(n => ({ id: 'p' + n, caption: 'Priority ' + n, value: n })) } }] }] };
        })"_s);
    host = OpenPage(u"(props, options) => { opts = options; return priorities(); }"_s);
    Show();
    QQuickItem* edit = window.Find(u"singleSelectionEdit:priority"_s);
    EXPECT_EQ(window.TextOf(window.Find(u"selectedOptionCaption"_s, edit)), u"7"_s);
    EXPECT_EQ(window.TextOf(window.Find(u"selectedOptionId"_s, edit)), u"[-]"_s);
    Save(u"selection-initial"_s);

    data.Js.Load(u"opts.updateData({ priority: 4 });"_s);
    WaitForScript(u"committed.length > 0"_s);
    EXPECT_EQ(data.Js.Eval(u"committed.join()"_s), Value(u"4/updateData"_s)) << "an initial value commits nothing";
    WaitUntil([&] { return window.TextOf(window.Find(u"selectedOptionCaption"_s, edit)) == u"4"_s; });
    EXPECT_EQ(window.TextOf(window.Find(u"selectedOptionId"_s, edit)), u"[-]"_s);
    Save(u"selection-pushed"_s);
}

INSTANTIATE_TEST_SUITE_P(, EditPageWindowTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 640}}},
                                         WindowForm{u"phone"_s, {.Size = {400, 720}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
