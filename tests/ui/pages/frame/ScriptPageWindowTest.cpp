/*
 * Shows scripted pages in a test window over a test database and checks what the user would see. A
 * generator script gives the page's structure, a host runs it, and Show wraps that host in a
 * CustomPage, puts it into the window and reports it visible. Saving data that the page has read
 * makes the generator run again, and Runs counts the runs. Much of this is asynchronous: the tests
 * poll with WaitUntil for what must appear, and settle data, host or window before they claim that
 * nothing happened.
 */
#include "navigation/views/INavigationView.h"
#include "support/core/ManualTimers.h"
#include "support/ui/TestWindow.h"
#include "sync/cleanup/ICleanupAlerts.h"
#include "sync/cleanup/ModificationCleanup.h"
#include "ui/controls/content_blocker/ContentBlocker.h"
#include "ui/pages/footers/FooterFactory.h"
#include "ui/pages/footers/base/IBaseFooterModel.h"
#include "ui/pages/frame/factory/ScriptPageViews.h"
#include "ui/pages/frame/views/CustomPage.h"
#include "ui/pages/frame/views/CustomPageViewModel.h"
#include "ui/pages/frame/views/ScriptPageView.h"
#include "ui/pages/segments/content/ContentParser.h"
#include "ui/pages/segments/tabs/ITabModel.h"
#include "ui/services/edits/EditService.h"
#include "ui/theme/device/DeviceConfiguration.h"
#include "ui/theme/hosting/PageContext.h"

namespace Korvid {

namespace {

/// A page of the order of its props: its subject on a card, and a card of a keyword that nothing shows.
constexpr auto OrderCards = R"((async props => {
    runs++;
    const order = await load('Order', props.uid);
    return { type: 'notePage', props: { id: 'order' }, children: [
        { type: 'noteCard', id: 'subject', props: { title: 'Subject', text: order.Subject } },
        { type: 'mapElement', props: { id: 'map' } },
        { type: 'noteCard', id: 'status', props: { title: 'Status', text: 'Open' } }] };
}))";

// Takes the place of the clean-up's dialogs: it completes at once, as if the button had been
// pressed, and keeps each alert as "title|message|button".
class RecordedAlerts : public ICleanupAlerts {
public:
    Task<> DisplayAlertAsync(QString title, QString message, QString button) override {
        Shown.append(title + u'|' + message + u'|' + button);
        co_return;
    }

    QStringList Shown;
};

class ScriptPageWindowTest : public PageHostTest {
protected:
    // Returns the page's root item, from which a test reaches the PageContext. The page is kept in
    // the fixture and replaced by the next call. It is reported visible only once it is in the
    // window; a page reported hidden puts off its updates, as the test of the covered page shows.
    QQuickItem* Show(const std::shared_ptr<CustomPageModel>& host) {
        page = Make<CustomPage>(Make<CustomPageViewModel>(host));
        QQuickItem* view = window.ShowPage(u"Tambrel.Pages"_s, u"CustomPageView"_s, page);
        page->NotifyGetVisible();
        return view;
    }

    /// The text of the card of this id, empty while it is not shown.
    QString CardText(const QString& id) {
        // For "subject" this looks for "noteCard:subject" and then for the text inside that card,
        // so that the text of another card is not taken for it. Asking IsShown first lets tests
        // poll before the card exists.
        const QString card = u"noteCard:"_s + id;
        return window.IsShown(card) ? window.TextOf(window.Find(u"text"_s, window.Find(card))) : QString();
    }

    void SaveInBothThemes(const QString& name) { window.SaveInBothThemes("pages/" + name); }

    ScopedService footers{Service::UiPageFooterFactory, std::make_shared<FooterFactory>()};
    ScopedService edits{Service::EditService, Make<EditService>()};
    /// Before the window, which goes first.
    std::shared_ptr<CustomPage> page;
    TestWindow window{{.Size = {900, 640}}};
};

TEST_F(ScriptPageWindowTest, ShowsWhatThePageReadAndItsChangeInPlaceBesideAnErrorCard) {
    const auto host = Open({.Generator = QString::fromUtf8(OrderCards)});
    Show(host);
    WaitUntil([&] { return CardText(u"subject"_s) == "Leak"; });
    EXPECT_EQ(CardText(u"status"_s), "Open");
    // The mapElement of the structure is the unknown type. Its place shows the error, and the
    // cards before and after it are shown as usual.
    EXPECT_EQ(window.TextOf("errorTitle"), "Unknown element type");
    // Kept to compare by address after the update: a card that was built anew would show the same
    // text but be another item.
    QQuickItem* const subject = window.Find(u"noteCard:subject"_s);
    SaveInBothThemes(u"script-page"_s);

    data.Save(u"await api.updateAsync(await load('Order', 'o1'), { Subject: 'Leaking badly' })"_s);
    WaitUntil([&] { return CardText(u"subject"_s) == "Leaking badly"; });
    // One run from opening the page and one from the save.
    EXPECT_EQ(Runs(), 2);
    // Updated in place: the card's view stays.
    EXPECT_EQ(window.Find(u"noteCard:subject"_s), subject);
}

TEST_F(ScriptPageWindowTest, RunsAgainOnlyForWhatItReadAndWhileCoveredOnceItIsShownAgain) {
    const auto host = Open({.Generator = QString::fromUtf8(OrderCards)});
    Show(host);
    WaitUntil([&] { return CardText(u"subject"_s) == "Leak"; });

    // The page read o1 only.
    data.Save(u"await api.updateAsync(await load('Order', 'o2'), { Subject: 'Dripping' })"_s);
    // The news of the save and the host's answer to it both take time. A count read before the two
    // have settled would still be 1 even if a second run were on its way.
    data.Settle();
    Settle(host);
    EXPECT_EQ(Runs(), 1);

    // Covered by another page: the changes wait, and one run shows the last of them on return.
    Await(page->NotifyGetHiddenAsync(false));
    // If each change were caught up on by itself, these two saves would bring the count to three.
    // The two expected at the end are the first run and a single one on return.
    data.Save(u"await api.updateAsync(await load('Order', 'o1'), { Subject: 'Flooding' })"_s);
    data.Save(u"await api.updateAsync(await load('Order', 'o1'), { Subject: 'Dry' })"_s);
    data.Settle();
    Settle(host);
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(CardText(u"subject"_s), "Leak");
    page->NotifyGetVisible();
    WaitUntil([&] { return CardText(u"subject"_s) == "Dry"; });
    // Settled once more after the text is there, so that a superfluous further run would still be
    // counted.
    data.Settle();
    Settle(host);
    EXPECT_EQ(Runs(), 2);
}

// A run that gives the structure of the run before changes no object and tells no view of a change.
TEST_F(ScriptPageWindowTest, AnUnchangedUpdateAnnouncesNothingAndKeepsEveryView) {
    // The script reads no data, so only UpdatePage makes it run again. Each run creates new
    // function objects for onCloseWithPendingData and actionAsync, and these must not count as a
    // change although they are never identical to those of the run before.
    const auto host = Open({.Generator = uR"((() => (runs++, { type: 'notePage', props: { id: 'p',
        onCloseWithPendingData: () => ({ message: 'Unsaved' }) }, children: [
        { type: 'tab', props: { id: 't1', caption: 'Work',
            infoBar: { type: 'list', list: [{ id: 'hours', caption: 'Hours', value: '7.5 h' }] },
            actions: { title: 'Work', actions: [{ id: 'start', type: 'action', icon: 'Korvid.svg.icons.Plus.svg',
                caption: 'Start', actionAsync: async () => {} }] } },
          children: [{ type: 'noteCard', id: 'a', props: { title: 'Pump', text: 'Running' } }] },
        { type: 'tab', props: { id: 't2' }, children: [] }] })))"_s});
    Show(host);
    WaitUntil([&] { return CardText(u"a"_s) == "Running"; });
    QQuickItem* const card = window.Find(u"noteCard:a"_s);
    const auto model = std::dynamic_pointer_cast<BasePageModel>(host->Model());
    ASSERT_NE(model, nullptr);
    const auto tabs = model->Tabs();
    const auto slot = tabs[0]->CustomModels()[0];
    // The slot exists before its element does. Without this wait, a late arrival of the element
    // would be recorded as a change.
    WaitUntil([&] { return slot->Model() != nullptr; });
    const auto element = slot->Model();

    // Declared before the subscriptions that write to it, so it is destroyed after them.
    QStringList changes;
    Quillmark::Subscriptions counted;
    const auto count = [&](ObservableObject& object) {
        counted += object.PropertyChanged.Subscribe([&](const QString& name) { changes.append(name); });
    };
    count(*model);
    count(*std::dynamic_pointer_cast<ObservableObject>(model->FooterModel()));
    for (const auto& tab : tabs)
        count(*std::dynamic_pointer_cast<ObservableObject>(tab));
    count(*std::dynamic_pointer_cast<ObservableObject>(slot));
    count(*element);

    host->UpdatePage(u"test"_s);
    WaitUntil([&] { return Runs() == 2; });
    // The script raises the count before it returns its structure, so the second run is not yet
    // applied when the count reaches 2. An empty list of changes means something only after the
    // data, the host and the content parser's queue have finished.
    data.Settle();
    Settle(host);
    Await(ContentParser::WaitForBackgroundQueueAsync());
    EXPECT_EQ(changes, QStringList());
    EXPECT_EQ(host->Model(), model);
    EXPECT_EQ(model->Tabs(), tabs);
    EXPECT_EQ(slot->Model(), element);
    EXPECT_EQ(window.Find(u"noteCard:a"_s), card);
}

TEST_F(ScriptPageWindowTest, ABlockThatLastsApologisesOverThePageAndTheApologyStaysASecond) {
    // Made before the page is shown, so that from the start time moves only by Advance.
    ManualTimers timers;
    const auto host = Open({.Generator = QString::fromUtf8(OrderCards)});
    Show(host);
    timers.Advance(std::chrono::milliseconds(50));
    WaitUntil([&] { return CardText(u"subject"_s) == "Leak"; });

    // Held in an optional so that the test can end the block at a chosen moment with reset.
    std::optional<Subscription> blocked = page->BlockInput();
    WaitUntil([&] { return window.IsShown(u"InputBlocker"_s); });
    // The apology is due after 2000 ms of blocking: at 1990 ms it must be missing, and the 10 ms
    // below bring it.
    timers.Advance(std::chrono::milliseconds(1990));
    window.Settle();
    EXPECT_FALSE(window.IsShown(u"InputBlockerMessage"_s));
    timers.Advance(std::chrono::milliseconds(10));
    WaitUntil([&] { return window.IsShown(u"InputBlockerMessage"_s); });
    SaveInBothThemes(u"input-blocker"_s);

    // Ended at 2.5 s, the apology stays until 3 s.
    timers.Advance(std::chrono::milliseconds(500));
    blocked.reset();
    window.Settle();
    EXPECT_TRUE(window.IsShown(u"InputBlockerMessage"_s));
    // The apology came at 2000 ms. With the 500 ms before the block ended and these 500 ms it has
    // stood for its full second, and blocker and message go together.
    timers.Advance(std::chrono::milliseconds(500));
    WaitUntil([&] { return !window.IsShown(u"InputBlocker"_s); });
    EXPECT_FALSE(window.IsShown(u"InputBlockerMessage"_s));
}

TEST_F(ScriptPageWindowTest, AnOpenPopupPostponesTheApologyUntilThePeriodInWhichItCloses) {
    const auto host = Open({.Generator = QString::fromUtf8(OrderCards)});
    Show(host);
    WaitUntil([&] { return CardText(u"subject"_s) == "Leak"; });
    const auto popup = Make<ContentBlocker>(u"Synchronizing, please wait."_s);
    Await(popup->ShowAsync());

    // Made only once the popup is open, so that the time counted below starts with the block.
    ManualTimers timers;
    const Subscription blocked = page->BlockInput();
    // Two full periods of 2000 ms pass under the open popup. The input is blocked all the while,
    // but the apology is put off each time.
    timers.Advance(std::chrono::milliseconds(2000));
    timers.Advance(std::chrono::milliseconds(2000));
    window.Settle();
    EXPECT_TRUE(window.IsShown(u"InputBlocker"_s));
    EXPECT_FALSE(window.IsShown(u"InputBlockerMessage"_s));

    // Closed half way through the third period: the apology comes at its end.
    timers.Advance(std::chrono::milliseconds(1000));
    // The closing is awaited by polling. Manual time stands still meanwhile, so it takes nothing
    // from the third period.
    Detach(popup->CloseAsync());
    WaitUntil([&] { return !popup->IsShown(); });
    // This makes 2000 + 2000 + 1000 + 990 = 5990 ms. The third period ends at 6000 ms, and not
    // 2000 ms after the popup closed.
    timers.Advance(std::chrono::milliseconds(990));
    window.Settle();
    EXPECT_FALSE(window.IsShown(u"InputBlockerMessage"_s));
    timers.Advance(std::chrono::milliseconds(10));
    WaitUntil([&] { return window.IsShown(u"InputBlockerMessage"_s); });
}

TEST_F(ScriptPageWindowTest, AGeneratorThatGivesNothingShowsTheErrorPage) {
    // Here the host could be created and the generator's result is at fault, so the page itself
    // turns into the error page, with the message as its code.
    Show(Open({.Generator = u"(() => null)"_s}));
    WaitUntil([&] { return window.IsShown(u"errorPageTitle"_s); });
    EXPECT_EQ(window.TextOf("errorPageTitle"), "An Error Occurred");
    EXPECT_EQ(window.TextOf("errorPageCode"),
              "A page generator function may not return null nor undefined, but a valid UI structure");
    SaveInBothThemes(u"error-page"_s);
}

TEST_F(ScriptPageWindowTest, GoingBackFromAPageWithPendingDataWarnsAndDiscardingLeavesTheDatabaseAsItWas) {
    QQuickItem* view = Show(
        Open({.Generator = QString::fromUtf8(OrderCards), .Options = u"({ transientSession: { id: 'visit' } })"_s}));
    WaitUntil([&] { return CardText(u"subject"_s) == "Leak"; });
    // Saved into the page's session: the page shows the new text, while the database keeps "Leak",
    // as the query at the end confirms.
    data.Save(u"await api.updateAsync(await load('Order', 'o1'), { Subject: 'Changed' })"_s);
    WaitUntil([&] { return CardText(u"subject"_s) == "Changed"; });

    // What the page's back button asks.
    const auto context = PageContext::Of(*view);
    EXPECT_FALSE(Await(context->MayCloseAsync()));
    ASSERT_EQ(views->Dialogs.size(), 1);
    EXPECT_TRUE(views->Dialogs[0].startsWith(u"Possible Data Loss|"_s)) << views->Dialogs[0];

    // Until now the dialog was answered by staying, so the page could not close. From here on it
    // is answered by leaving.
    views->Leave = true;
    EXPECT_TRUE(Await(context->MayCloseAsync()));
    // The true tells that the page is closed; a page that is merely covered by another gets false
    // and keeps running later.
    Await(page->NotifyGetHiddenAsync(true));
    EXPECT_EQ(data.Database.Column(u"SELECT Subject FROM `Order` WHERE `$uid` = 'o1'"_s), ValueList{"Leak"});
    EXPECT_TRUE(data.Modifications().isEmpty());
}

// The page's session holds the file's transaction for as long as the page is open.
TEST_F(ScriptPageWindowTest, TheModificationCleanUpIsRefusedAtOnceWhileAPageEditsInASessionAndRunsOnceItIsClosed) {
    QQuickItem* view = Show(
        Open({.Generator = QString::fromUtf8(OrderCards), .Options = u"({ transientSession: { id: 'visit' } })"_s}));
    WaitUntil([&] { return CardText(u"subject"_s) == "Leak"; });
    data.Save(u"await api.updateAsync(await load('Order', 'o1'), { Subject: 'Changed' })"_s);
    WaitUntil([&] { return CardText(u"subject"_s) == "Changed"; });

    const auto alerts = std::make_shared<RecordedAlerts>();
    const auto cleanup = std::make_shared<ModificationCleanup>(data.Database.Manager(), [alerts] { return alerts; });
    // Kept as a task and not awaited on the spot, because the refusal has to complete while the
    // page's session is still open.
    const Task<> refused = cleanup->ShowDialogAsync();
    WaitUntil([&] { return refused.IsCompleted(); });
    ASSERT_EQ(alerts->Shown.size(), 1);
    EXPECT_EQ(
        alerts->Shown[0],
        "Modification Cleanup|Modification cleanup failed. Quillmark.InvalidOperationException: A page that edits "
        "data is open, and its changes are not stored until it is closed: close it first.|I will try again");
    // The refusal leaves the pending change of the page untouched.
    EXPECT_EQ(CardText(u"subject"_s), "Changed");

    views->Leave = true;
    EXPECT_TRUE(Await(PageContext::Of(*view)->MayCloseAsync()));
    Await(page->NotifyGetHiddenAsync(true));
    // Gives the clean-up a committed modification to remove. Without it the empty list at the end
    // would prove nothing, since the page's own change was discarded.
    data.Save(u"await api.updateAsync(await load('Order', 'o2'), { Subject: 'Saved' })"_s);
    // The clean-up that was refused is used again: a refusal does not stop it from running later.
    Await(cleanup->ShowDialogAsync());
    EXPECT_EQ(alerts->Shown.last(), "Modification Cleanup|Successfully removed all modifications.|Got It");
    EXPECT_TRUE(data.Modifications().isEmpty());
}

TEST_F(ScriptPageWindowTest, APageWhosePreprocessingFailsShowsTheErrorPageAndLaterSavesCommit) {
    // A factory of its own, because the other tests open their hosts directly and would not pass
    // through the step that turns a failed preprocessing into an error page.
    ScriptPageViews factory{[] { return nullptr; }, data.Manager(), nullptr};
    const auto shown = Await(
        factory.GetViewAsync(PageUri({{u"uid"_s, u"o1"_s}}),
                             Describe({.Generator = QString::fromUtf8(OrderCards),
                                       .Preprocessing = u"(async () => { throw new Error('No visit today.'); })"_s,
                                       .Options = u"({ transientSession: { id: 'visit' } })"_s})));
    window.ShowPage(u"Tambrel.Pages"_s, u"ErrorPageView"_s, shown->Content());
    EXPECT_EQ(window.TextOf("errorPageTitle"), "Page");
    EXPECT_TRUE(window.TextOf("errorPageDescription").contains(u"No visit today."_s))
        << window.TextOf("errorPageDescription").toStdString();
    // The preprocessing comes before the generator, and its failure keeps the generator from
    // running at all.
    EXPECT_EQ(Runs(), 0);
    SaveInBothThemes(u"failed-preprocessing"_s);

    data.Save(u"await api.updateAsync(await load('Order', 'o1'), { Subject: 'Saved' })"_s);
    // The options asked for a session. Had it outlived the failed page, this save would be pending
    // in it and the column would still read "Leak".
    EXPECT_EQ(data.Database.Column(u"SELECT Subject FROM `Order` WHERE `$uid` = 'o1'"_s), ValueList{"Saved"});
    EXPECT_EQ(data.Modifications(), QStringList{"update Order o1 Subject"});
}

} // namespace
} // namespace Korvid
