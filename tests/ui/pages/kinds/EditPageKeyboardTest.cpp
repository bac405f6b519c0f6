#include "support/ui/WindowForm.h"
#include "ui/pages/kinds/EditPageTest.h"
#include "ui/theme/hosting/PageContext.h"

namespace Korvid {
namespace {

/// The time logged on an order: a duration with its two step buttons and a note above the footer's Add.
constexpr auto LogTime = R"(() => ({ type: 'editPage',
    props: { id: 'logTime', title: 'Log work', mode: 'add',
             validate: values => values.minutes > 0 ? { result: 'valid' } : { result: 'invalid' },
             saveAsync: async values => { saves.push(JSON.stringify(values)); } },
    children: [{ type: 'tab', props: { id: 'time', caption: 'Work' }, children: [
        { type: 'durationEdit', id: 'minutes', props: { caption: 'Duration', value: 60, stepValue: 15,
                                                        minValue: 15, isNullAllowed: false } },
        { type: 'textEdit', id: 'note', props: { caption: 'Note', valueCommitted: () => slow
            ? new Promise(resolve => held.push(resolve)) : undefined } }] }] }))";

class EditPageKeyboardTest : public EditPageTest, public testing::WithParamInterface<WindowForm> {
protected:
    EditPageKeyboardTest() : EditPageTest(GetParam().Window) {
        host = OpenPage(QString::fromUtf8(LogTime));
        shown = Make<CustomPage>(Make<CustomPageViewModel>(host));
        stack->Top = shown;
        QQuickItem* view = window.ShowPage(u"Tambrel.Pages"_s, u"CustomPageView"_s, shown);
        // As the shell shows an edit page: one that is closed.
        context->SetBackButtonType(BackButtonType::Close);
        context->ProvideTo(*view);
        shown->NotifyGetVisible();
        WaitUntil([&] { return window.IsShown(u"textEdit:note"_s) && window.IsShown(u"primaryButton"_s); });
    }

    QQuickItem* Note() { return window.Find(u"textEdit"_s, window.Find(u"textEdit:note"_s)); }

    std::shared_ptr<PageContext> context = Make<PageContext>();
    std::shared_ptr<CustomPage> shown;
};

TEST_P(EditPageKeyboardTest, TabGoesThroughTheEditsTheirToolbarAndTheButtonsInReadingOrderAndComesBack) {
    window.Click(window.Find(u"durationEdit"_s));
    const auto press = [&](Qt::Key key, int times) {
        QStringList reached;
        for (int step = 0; step < times; ++step) {
            window.PressKey(key);
            reached << window.Window().activeFocusItem()->objectName();
        }
        return reached;
    };
    // The duration's toolbar, its steps, the note and its toolbar, whose clear button has nothing to clear yet, the
    // footer's button, the header's buttons, and round to the duration.
    const QStringList forward{u"cancel"_s,     u"done"_s,      u"minus"_s,       u"plus"_s,
                              u"textEdit"_s,   u"cancel"_s,    u"done"_s,        u"primaryButton"_s,
                              u"backButton"_s, u"assistant"_s, u"durationEdit"_s};
    const QStringList reached = press(Qt::Key_Tab, int(forward.size()));
    EXPECT_EQ(reached, forward) << reached.join(u", "_s).toStdString();
    // Shift+Tab goes back past the inputs alone.
    const QStringList back = press(Qt::Key_Backtab, 7);
    EXPECT_EQ(back, (QStringList{u"assistant"_s, u"backButton"_s, u"primaryButton"_s, u"textEdit"_s, u"plus"_s,
                                 u"minus"_s, u"durationEdit"_s}))
        << back.join(u", "_s).toStdString();
}

// While the note has the focus the edit toolbar stands in for the footer: the way to Add is Tab past the toolbar,
// which ends the note, and the press follows at once.
TEST_P(EditPageKeyboardTest, OnePressOfAddRightAfterTheNoteIsTypedInCommitsItAndSaves) {
    window.Click(Note());
    window.Type(u"Replaced the water filter"_s);
    ASSERT_TRUE(Note()->hasActiveFocus());
    window.TabAway();
    ASSERT_EQ(window.Window().activeFocusItem()->objectName(), "primaryButton");
    window.PressKey(Qt::Key_Space);
    WaitUntil([&] { return stack->BackNavigations == 1; });
    // The field's commit must not run the save a second time.
    window.Settle();
    EXPECT_EQ(Saves(), QStringList{uR"({"minutes":60,"note":"Replaced the water filter"})"_s});
}

TEST_P(EditPageKeyboardTest, AClickWhileALeftFieldStillCommitsReachesThePageOnceItHasCommitted) {
    // The script takes its time over the note, and keeps the page from input meanwhile.
    data.Js.Eval(u"slow = true"_s);
    window.Click(Note());
    window.Type(u"Replaced the water filter"_s);
    window.TabAway();
    WaitUntil([&] { return window.IsShown(u"InputBlocker"_s); });
    window.Click(u"primaryButton"_s);
    EXPECT_TRUE(Saves().isEmpty());

    data.Js.Eval(u"release()"_s);
    WaitUntil([&] { return !Saves().isEmpty(); });
    EXPECT_EQ(Saves(), QStringList{uR"({"minutes":60,"note":"Replaced the water filter"})"_s});
}

INSTANTIATE_TEST_SUITE_P(, EditPageKeyboardTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 700}}},
                                         WindowForm{u"phone"_s, {.Size = {390, 760}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
