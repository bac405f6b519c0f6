#include "support/ui/WindowForm.h"
#include "ui/pages/frame/views/BasePage.h"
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

/// An order's fields, more than a laptop's screen at 200 % holds above the footer.
constexpr auto LongOrder = R"(() => ({ type: 'editPage',
    props: { id: 'order', title: 'Order 1042', mode: 'edit', saveAsync: async () => {} },
    children: [{ type: 'tab', props: { id: 'fields', caption: 'Fields' }, children:
        Array.from({ length: 24 }, (_, i) => ({ type: 'textEdit', id: 'f' + i, props: { caption: 'Field ' + i } })) }] }))";

/// Each field that Tab reaches comes to rest between the header and the footer that lie over the page's list, at
/// 100 % and at 200 % on a screen of 1280x800.
class RevealTest : public EditPageTest, public testing::WithParamInterface<WindowForm> {
protected:
    RevealTest() : EditPageTest(GetParam().Window) {}

    /// The id of the field that holds the item.
    static QString FieldOf(const QQuickItem* item) {
        for (; item; item = item->parentItem()) {
            if (item->objectName().startsWith(u"textEdit:"_s))
                return item->objectName();
        }
        return {};
    }
};

TEST_P(RevealTest, EveryFieldThatTabReachesLiesInWhatTheHeaderAndFooterLeave) {
    host = OpenPage(QString::fromUtf8(LongOrder));
    const auto shown = Make<CustomPage>(Make<CustomPageViewModel>(host));
    stack->Top = shown;
    window.ShowPage(u"Tambrel.Pages"_s, u"CustomPageView"_s, shown);
    shown->NotifyGetVisible();
    WaitUntil([&] { return window.IsShown(u"primaryButton"_s); });
    QQuickItem* const scroll = window.Find(u"ScrollView"_s);
    BasePage* page = nullptr;
    for (QQuickItem* item = scroll; item && !page; item = item->parentItem())
        page = qobject_cast<BasePage*>(item);
    ASSERT_NE(page, nullptr);
    const auto body = [&] { return page->mapRectToScene(page->BodyBounds()); };
    ASSERT_GT(scroll->property("contentHeight").toReal(), 2 * scroll->height()) << "the fields must not fit";

    QSet<QString> reached;
    while (reached.size() < 24) {
        window.PressKey(Qt::Key_Tab);
        QQuickItem* const focused = window.Window().activeFocusItem();
        if (!scroll->isAncestorOf(focused))
            continue;
        const QString field = FieldOf(focused);
        ASSERT_FALSE(field.isEmpty()) << focused->objectName().toStdString();
        if (reached.contains(field))
            continue;
        reached.insert(field);
        const auto isInBody = [&] { return body().contains(focused->mapRectToScene(focused->boundingRect())); };
        WaitUntil([&] { return !scroll->property("isScrolling").toBool(); });
        window.Settle();
        EXPECT_TRUE(isInBody()) << field.toStdString() << " at "
                                << testing::PrintToString(focused->mapRectToScene(focused->boundingRect()))
                                << " outside " << testing::PrintToString(body());
    }
    // And back up again, to the first, under the header.
    QQuickItem* focused = nullptr;
    do {
        window.PressKey(Qt::Key_Backtab);
        focused = window.Window().activeFocusItem();
    } while (FieldOf(focused) != u"textEdit:f0"_s);
    WaitUntil([&] { return !scroll->property("isScrolling").toBool(); });
    EXPECT_TRUE(body().contains(focused->mapRectToScene(focused->boundingRect())));
}

INSTANTIATE_TEST_SUITE_P(, RevealTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {1280, 800}}},
                                         WindowForm{u"desktop_at_200"_s, {.Size = {640, 400}}}),
                         WindowFormName);

INSTANTIATE_TEST_SUITE_P(, EditPageKeyboardTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 700}}},
                                         WindowForm{u"phone"_s, {.Size = {390, 760}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
