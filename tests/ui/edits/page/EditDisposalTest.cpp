/*
 * Checks what becomes of a page's edits when the page closes and when it is merely covered. Both
 * tests build their pages from one script, collect the edit view-models with EditsOf and call
 * NotifyGetHiddenAsync, with true for a page that goes and false for one that stays beneath. The
 * outcome is read from the view-models' disposal and subscriptions, from the edit service's
 * current edit and from the commits that the script recorded. The first test collects its edits
 * beforehand, so that its shared pointers keep them to be asked once the page is gone.
 */
#include "support/culture/ScopedCulture.h"
#include "support/time/ManualClock.h"
#include "ui/edits/numeric/NumericEditViewModels.h"
#include "ui/edits/page/EditPageTest.h"
#include "ui/edits/time/DateTimeEditViewModel.h"
#include "ui/pages/frame/views/BasePage.h"
#include "ui/pages/frame/views/ResponsiveLayoutGridController.h"
#include "ui/pages/segments/tabs/ITabViewModel.h"

namespace Korvid {
namespace {

/// A street, a count, a visit of two halves, and notes enough to take the last ones out of the scene.
constexpr char FormGenerator[] = R"((async (props) => ({
    type: 'editForm', props: { id: 'form' },
    children: [
        { type: 'textEdit', id: 'street', props: { caption: 'Street', value: 'Elm', valueCommitted: record } },
        { type: 'numericEdit', id: 'count', props: { caption: 'Count', value: 2, valueCommitted: record } },
        { type: 'timeEdit', id: 'visit', props: { isNullAllowed: true, stepValue: 15, valueCommitted: record,
          captions: { date: 'Visit on', time: 'At' } } },
        ...[1, 2, 3, 4, 5, 6].map(n => ({ type: 'longTextEdit', id: 'note' + n,
          props: { caption: 'Note ' + n, value: 'Line one\nLine two\nLine three\nLine four', valueCommitted: record } })),
    ]
})))";

/// Pages that go with their edits, the way the page stack closes and then removes a page.
class EditDisposalTest : public EditPageTest {
protected:
    EditDisposalTest() : EditPageTest({.Size = {900, 480}}) {}

    // Looks up in two steps, first the edit by its id and then the input inside it. The page
    // narrows the search where two pages show the same ids.
    QQuickItem* Street(QQuickItem* page = nullptr) {
        return window.Find(u"textEdit"_s, window.Find(u"textEdit:street"_s, page));
    }

    /// Every edit view-model that the page's tab has, with the halves of a composite edit.
    static QList<std::shared_ptr<EditViewModelBase>> EditsOf(const CustomPage& page) {
        // Content and tab are used straight away, so the page must have loaded its content before
        // this is called.
        const auto* content = dynamic_cast<const BasePageViewModel*>(page.PageContent().get());
        const auto* tab = dynamic_cast<const ITabViewModel*>(content->CurrentTab().get());
        QList<std::shared_ptr<EditViewModelBase>> edits;
        for (const auto& element : tab->Elements()) {
            if (auto edit = std::dynamic_pointer_cast<EditViewModelBase>(element))
                edits.append(edit);
            // The composite edit is counted beside its halves: street, count, six notes, the visit
            // and its two halves make 11.
            if (auto visit = std::dynamic_pointer_cast<DateTimeEditViewModel>(element))
                edits << visit->DateEdit() << visit->TimeEdit();
        }
        return edits;
    }

    // True while at least one of these model events has a subscriber. The casts give null for
    // models of another kind, whose extra events are then passed over, so false means that every
    // event looked at here has been let go.
    static bool HearsItsModel(const EditViewModelBase& edit) {
        const auto* numeric = dynamic_cast<const NumericEditModel*>(edit.Edit().get());
        const auto* picked = dynamic_cast<const CustomInputEditModel<std::optional<DateTime>>*>(edit.Edit().get());
        return edit.Edit()->FocusRequested.HasSubscribers() || edit.Edit()->UnfocusRequested.HasSubscribers() ||
               (numeric && numeric->ToggleSignRequested.HasSubscribers()) ||
               (picked && picked->ClearRequested.HasSubscribers());
    }

    ScopedService clock{Service::DateTimeService,
                        std::make_shared<ManualClock>(u"2024-03-02T09:05:07Z", "Europe/Berlin")};
    ScopedCulture culture;
};

TEST_F(EditDisposalTest, ClosingCommitsTheFocusedEditFirstAndThenReleasesEachEditOnce) {
    ShowPage(FormGenerator, {}, u"textEdit:street"_s);
    // Waits for the full count, as a list taken too early would leave edits unchecked after the
    // close.
    WaitUntil([&] { return EditsOf(*page).size() == 11; });
    const QList<std::shared_ptr<EditViewModelBase>> edits = EditsOf(*page);
    for (const auto& edit : edits)
        ASSERT_TRUE(HearsItsModel(*edit)) << edit->Id().toStdString();
    // Down to the last note, so that the first edits leave the scene.
    QQuickItem* const street = window.Find(u"textEdit:street"_s);
    QQuickItem* const scroll =
        std::dynamic_pointer_cast<ResponsiveLayoutGridController>(page->Page()->CurrentListView())->ScrollView();
    // An item that has left the scene has no window, which shows that the street's view is gone
    // while its view-model must still be released with the rest.
    window.WheelUntil(scroll, 3, [&] { return window.IsShown(u"longTextEdit:note6"_s) && !street->window(); });
    QQuickItem* const note = window.Find(u"longTextEdit"_s, window.Find(u"longTextEdit:note6"_s));
    window.Click(note);
    ASSERT_TRUE(note->hasActiveFocus());
    // Control+End goes to the end of the whole text, so that the mark lands after "Line four" in
    // whichever line the click fell.
    window.PressKey(Qt::Key_End, Qt::ControlModifier);
    window.Type(u"!"_s);

    Await(page->NotifyGetHiddenAsync(true));
    // The commit is under way before anything is released, while the page still stands.
    EXPECT_EQ(Service::EditService->CurrentEdit(), nullptr);
    WaitUntil([&] { return !Committed().isEmpty(); });
    // The whole list is compared: the focused note commits once, and the edits that nobody touched
    // commit nothing.
    EXPECT_EQ(Committed(), QStringList({u"Line one\nLine two\nLine three\nLine four!/user"_s}));
    EXPECT_EQ(keyboard->Hidden, 1);
    for (const auto& edit : edits) {
        EXPECT_TRUE(edit->IsDisposed()) << edit->Id().toStdString();
        EXPECT_FALSE(HearsItsModel(*edit)) << edit->Id().toStdString();
    }

    // Closing again, and the loss of the focus as the view goes, change nothing.
    Await(page->NotifyGetHiddenAsync(true));
    // Replacing the scene before dropping the page takes the view down first, while its view-model
    // still exists.
    window.ShowQml("Item {}");
    page.reset();
    RunQueuedWork();
    EXPECT_EQ(Committed().size(), 1);
    EXPECT_EQ(keyboard->Hidden, 1);
}

TEST_F(EditDisposalTest, APageThatStaysKeepsItsEditsAndItsFocusedEditWhenAnotherCloses) {
    // Two pages are built by hand, because ShowPage keeps a single one in the fixture.
    const auto staying = Make<CustomPage>(Make<CustomPageViewModel>(Open({.Generator = FormGenerator})));
    const auto closing = Make<CustomPage>(Make<CustomPageViewModel>(Open({.Generator = FormGenerator})));
    QQuickItem* const root = window.ShowQml(
        R"(
        Item {
            id: root
            property QtObject staying
            property QtObject closing
            ViewHost { objectName: "staying"; width: root.width / 2; height: root.height; viewModel: root.staying }
            ViewHost { objectName: "closing"; x: root.width / 2; width: root.width / 2; height: root.height
                       viewModel: root.closing }
        })",
        {{u"staying"_s, QVariant::fromValue(staying.get())}, {u"closing"_s, QVariant::fromValue(closing.get())}});
    QQuickItem* const stayingView = window.Find(u"staying"_s, root);
    // The street comes first in the condition, so the edits are not asked for until the staying
    // view shows its form.
    WaitUntil([&] { return Street(stayingView) && EditsOf(*staying).size() == 11 && EditsOf(*closing).size() == 11; });
    const QList<std::shared_ptr<EditViewModelBase>> stayingEdits = EditsOf(*staying);
    window.Click(Street(stayingView));
    window.PressKey(Qt::Key_End);
    window.Type(u"wood"_s);
    // Kept to compare by identity below: the same edit must still be current, not merely some
    // edit.
    const auto current = Service::EditService->CurrentEdit();
    ASSERT_NE(current, nullptr);

    // Covered, the page beneath keeps everything; the one above goes.
    Await(staying->NotifyGetHiddenAsync(false));
    Await(closing->NotifyGetHiddenAsync(true));
    RunQueuedWork();
    for (const auto& edit : EditsOf(*closing))
        EXPECT_TRUE(edit->IsDisposed()) << edit->Id().toStdString();
    for (const auto& edit : stayingEdits) {
        EXPECT_FALSE(edit->IsDisposed()) << edit->Id().toStdString();
        EXPECT_TRUE(HearsItsModel(*edit)) << edit->Id().toStdString();
    }
    EXPECT_EQ(Service::EditService->CurrentEdit(), current);
    EXPECT_TRUE(Street(stayingView)->hasActiveFocus());
    EXPECT_EQ(keyboard->Hidden, 0);
    EXPECT_EQ(Committed(), QStringList());

    // Leaving the field proves that the edit still works: "wood" typed after "Elm" commits as one
    // "Elmwood".
    window.TabAway();
    WaitUntil([&] { return !Committed().isEmpty(); });
    EXPECT_EQ(Committed(), QStringList({u"Elmwood/user"_s}));
    // The scene holds both pages by plain pointers and the window outlives this test's locals, so
    // the scene is emptied before they are destroyed.
    window.ShowQml("Item {}");
}

} // namespace
} // namespace Korvid
