/*
 * Drives the view-model of an online page the way a web view does: it asks about addresses,
 * reports progress, titles and errors, and requests downloads. The fakes of the rig answer and
 * record, and the view double keeps the loads, reloads and redirect history that the view-model
 * leaves there. Much of it concerns an ended session, where a chain of redirects reaches the login
 * host, the session is renewed, and the page is loaded again from the start of the chain. Timed
 * behaviour runs on timers that the test advances itself.
 */
#include "navigation/pages/NavigationUriCustomizingError.h"
#include "screens/online_page/OnlinePageFakes.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"

#include <gtest/gtest.h>

namespace Korvid {
namespace {

using namespace std::chrono_literals;

const QUrl Page(u"http://127.0.0.1:8080/portal/orders"_s);
const QUrl Redirect(u"http://127.0.0.1:8080/?ec=302"_s);
// Its host is the one that SessionSignIn takes for its login host. The code and the token are
// words that the logging test can search for.
const QUrl
    Login(u"https://login.example.com/auth/redirect?code=one-time-secret&type=replace_tok&access_token=token-secret"_s);

class OnlinePageViewModelTest : public testing::Test {
protected:
    // The view-model gets a plain pointer. The view is declared before the page, so it outlives
    // the fixture's own reference to it.
    OnlinePageViewModelTest() { page->SetView(&view); }

    /// The chain that a page whose session has ended goes through, as the web view asks about it.
    bool FollowChainToLogin() {
        // False lets the web view load the address itself, and true means that the view-model has
        // taken it over. Just the login address at the end should be taken over.
        EXPECT_FALSE(page->ShouldOverrideUrlLoading(Page));
        EXPECT_FALSE(page->ShouldOverrideUrlLoading(Redirect));
        return page->ShouldOverrideUrlLoading(Login);
    }

    OnlinePageRig rig;
    RecordingOnlinePageView view;
    std::shared_ptr<OnlinePageViewModel> page =
        Make<OnlinePageViewModel>(rig.Dependencies(), OnlinePageUri(QUrl(), Page), u"Orders"_s);
};

TEST_F(OnlinePageViewModelTest, ASignInPageRenewsTheSessionAndReloadsWhereTheChainStartedFourTimesAtMost) {
    for (int renewal = 1; renewal <= 4; ++renewal) {
        // The fake renews within the call, as Held is not set, so the new load can be checked
        // right away.
        EXPECT_TRUE(FollowChainToLogin()) << renewal;
        EXPECT_EQ(view.Loaded.size(), renewal);
        EXPECT_EQ(view.Loaded.last(), Page);
        // The renewal must release the history again, or FinishLoad() would keep it and the next
        // chain would start with old addresses.
        EXPECT_FALSE(view.Wait);
        view.FinishLoad();
        EXPECT_TRUE(view.History.isEmpty());
    }
    // The fifth sign-in address is a page like any other.
    EXPECT_FALSE(FollowChainToLogin());
    EXPECT_EQ(rig.SignIn->Renewals, 4);
    EXPECT_EQ(view.Loaded.size(), 4);
}

// Each leaves the page where it was, with no completed load that would start the next chain afresh.
TEST_F(OnlinePageViewModelTest, ARenewalReloadsWhereItsOwnChainStartedNotWhatThePageDidBefore) {
    const QUrl report(u"http://127.0.0.1:8080/portal/report.pdf"_s);
    const struct {
        const char* Name;
        std::function<void(OnlinePageViewModel&)> Before;
    } cases[] = {
        {"a telephone link", [](OnlinePageViewModel& page) { page.ShouldOverrideUrlLoading(QUrl(u"tel:+4930123"_s)); }},
        {"a load that failed",
         [](OnlinePageViewModel& page) {
             page.ShouldOverrideUrlLoading(QUrl(u"http://127.0.0.1:8080/portal/missing"_s));
             page.ShowError(404);
         }},
        {"a download",
         [&report](OnlinePageViewModel& page) {
             // The web view asks about the address first and only then finds that it is a
             // download, so the address has already been through the decision when no page load
             // follows.
             page.ShouldOverrideUrlLoading(report);
             page.DownloadRequested(report, u"application/pdf"_s);
         }},
    };
    for (const auto& [name, before] : cases) {
        // Each case gets its own rig and view, so neither history nor renewals carry over from the
        // case before.
        OnlinePageRig fresh;
        RecordingOnlinePageView freshView;
        const auto other = Make<OnlinePageViewModel>(fresh.Dependencies(), OnlinePageUri(QUrl(), Page), u"Orders"_s);
        other->SetView(&freshView);
        before(*other);
        EXPECT_FALSE(other->ShouldOverrideUrlLoading(Page)) << name;
        EXPECT_TRUE(other->ShouldOverrideUrlLoading(Login)) << name;
        // The chain is Page, then Login. Loading the telephone link, the missing page or the
        // report instead would mean that an older address was taken for its start.
        EXPECT_EQ(freshView.Loaded, QList<QUrl>({Page})) << name;
    }
}

TEST_F(OnlinePageViewModelTest, ARenewalThatEndsWithoutASessionReleasesTheHistoryAndShowsUnauthorized) {
    // The renewal task still ends normally, but its callback is never called, so the view-model
    // has to notice the missing session by itself.
    rig.SignIn->RenewsSession = false;
    EXPECT_TRUE(FollowChainToLogin());

    EXPECT_FALSE(view.Wait);
    EXPECT_TRUE(view.Loaded.isEmpty());
    ASSERT_TRUE(page->IsErrorVisible());
    EXPECT_EQ(page->ErrorViewModel()->ErrorDescription(), "Unauthorized");
    // The next completed load starts a fresh history, so a later renewal cannot load an address from before.
    view.FinishLoad();
    EXPECT_TRUE(view.History.isEmpty());
}

TEST_F(OnlinePageViewModelTest, ASignInThatCannotAnswerAtOnceLetsTheAddressLoad) {
    // The fake's task stays open for the whole test. The web view needs its answer at once, so the
    // address is let through and no renewal starts.
    rig.SignIn->AnswersAtOnce = false;
    EXPECT_FALSE(FollowChainToLogin());
    EXPECT_EQ(rig.SignIn->Renewals, 0);
    EXPECT_FALSE(view.Wait);
}

TEST_F(OnlinePageViewModelTest, LogsNoCodeAndNoTokenOfTheAddressesItDecidesOn) {
    LogCapture log;
    FollowChainToLogin();
    const QString text = log.Text();
    // These two checks show that the login address was really logged; without them, the missing
    // secrets below would prove nothing.
    EXPECT_TRUE(text.contains("ShouldOverrideUrlLoading (LoginUrl) is called with")) << text;
    EXPECT_TRUE(text.contains("login.example.com")) << text;
    EXPECT_FALSE(text.contains("one-time-secret")) << text;
    EXPECT_FALSE(text.contains("token-secret")) << text;
}

TEST_F(OnlinePageViewModelTest, TelephoneAndMailLinksGoToTheDesktopAndThePageStays) {
    EXPECT_TRUE(page->ShouldOverrideUrlLoading(QUrl(u"tel:+4930123456"_s)));
    EXPECT_TRUE(page->ShouldOverrideUrlLoading(QUrl(u"mailto:service@example.com"_s)));
    EXPECT_EQ(rig.Platform->Navigated,
              QList<QUrl>({QUrl(u"tel:+4930123456"_s), QUrl(u"mailto:service@example.com"_s)}));
    EXPECT_TRUE(view.Loaded.isEmpty());
}

TEST_F(OnlinePageViewModelTest, AFirstReportOfCompletionStepsThroughAPartValueAndHidesTheBar) {
    // Created before the report, so that the delays of the progress bar wait for Advance() and not
    // for real time.
    ManualTimers timers;
    const Task<> done = page->ReportProgressAsync(1.0);
    // A first report of 1.0 is not shown directly: the bar takes a value from 0.20 to 0.79,
    // reaches 1.0 after 150 ms and is hidden after another 150 ms.
    EXPECT_GE(page->Progress(), 0.20);
    EXPECT_LE(page->Progress(), 0.79);
    timers.Advance(150ms);
    EXPECT_EQ(page->Progress(), 1.0);
    timers.Advance(150ms);
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_FALSE(page->IsProgressVisible());

    // A new load after the hidden bar shows it again, and a part value is taken as reported.
    Detach(page->ReportProgressAsync(0.3));
    EXPECT_EQ(page->Progress(), 0.3);
    EXPECT_TRUE(page->IsProgressVisible());
}

// A link followed just as the last page completes: the reports of the new load come while the bar of the old one
// still settles, and the old one's end must not hide the bar or set its value.
TEST_F(OnlinePageViewModelTest, ALoadThatBeginsWhileTheLastOneSettlesKeepsItsBar) {
    // The two cases stop the old load at different steps. After 0.4 the report of 1.0 leaves just
    // the hiding to come, while a lone 1.0 still has its part value to step through.
    const struct {
        const char* Name;
        QList<double> LastLoad;
    } cases[] = {{"a load reported on its way", {0.4, 1.0}}, {"a load whose first report is its end", {1.0}}};
    for (const auto& [name, lastLoad] : cases) {
        ManualTimers timers;
        const auto fresh = Make<OnlinePageViewModel>(rig.Dependencies(), OnlinePageUri(QUrl(), Page), u"Orders"_s);
        for (const double value : lastLoad)
            Detach(fresh->ReportProgressAsync(value));
        // 50 ms is less than one step of 150 ms, so the old load is still settling when 0.1
        // arrives. The 500 ms that follow are enough for all its steps to run out.
        timers.Advance(50ms);
        Detach(fresh->ReportProgressAsync(0.1));
        timers.Advance(500ms);
        EXPECT_EQ(fresh->Progress(), 0.1) << name;
        EXPECT_TRUE(fresh->IsProgressVisible()) << name;

        Detach(fresh->ReportProgressAsync(1.0));
        // One step of 150 ms is enough here, because 0.1 was already shown and the end needs no
        // part value before it.
        timers.Advance(150ms);
        EXPECT_FALSE(fresh->IsProgressVisible()) << name << ": the new load's own end hides it";
    }
}

TEST_F(OnlinePageViewModelTest, ATitleThatIsTheAddressIsNotShown) {
    page->NotifyTitleChanged(u"Open orders"_s);
    EXPECT_EQ(page->Title(), "Open orders");
    // The page's own address as a title leaves the title empty, and the earlier "Open orders" does
    // not stay.
    page->NotifyTitleChanged(Page.toString());
    EXPECT_EQ(page->Title(), "");
}

TEST_F(OnlinePageViewModelTest, TheFirstErrorStaysAndItsBackButtonLeavesThePageWithoutHistory) {
    page->ShowError(404);
    page->ShowError(500, u"Internal"_s);
    EXPECT_EQ(page->ErrorViewModel()->ErrorDescription(), "Not Found");

    // Nothing has said that the page can go back, so the button leaves through the app's
    // navigation and the view is not asked.
    Await(page->ErrorViewModel()->BackButton()->ExecuteAsync());
    EXPECT_EQ(rig.Navigation->BackNavigations, 1);
    EXPECT_EQ(view.Backs, 0);
}

TEST_F(OnlinePageViewModelTest, WithHistoryTheErrorsBackButtonGoesBackInThePageAndHidesTheError) {
    // This flag alone decides between the two ways back; the view's own history list is not filled
    // here.
    page->SetCanGoBackward(true);
    page->ShowError(404);
    Await(page->ErrorViewModel()->BackButton()->ExecuteAsync());
    EXPECT_EQ(view.Backs, 1);
    EXPECT_EQ(rig.Navigation->BackNavigations, 0);
    EXPECT_FALSE(page->IsErrorVisible());
}

TEST_F(OnlinePageViewModelTest, ReloadHidesTheErrorAndReloadsTheView) {
    page->ShowError(503);
    Await(page->Reload()->ExecuteAsync());
    EXPECT_FALSE(page->IsErrorVisible());
    EXPECT_EQ(view.Reloads, 1);
}

TEST_F(OnlinePageViewModelTest, ADownloadGoesToTheDesktopOrSaysOnTheErrorPageWhyItCannot) {
    LogCapture log;
    page->DownloadRequested(QUrl(u"http://127.0.0.1:8080/report.pdf"_s), u"application/pdf"_s);
    // The fake joins description, address and type with spaces, so this one string checks all
    // three arguments and their order.
    EXPECT_EQ(rig.Platform->Downloads, QStringList({"download http://127.0.0.1:8080/report.pdf application/pdf"}));
    EXPECT_TRUE(rig.Navigation->Navigations.isEmpty());

    rig.Platform->StartsDownloads = false;
    page->DownloadRequested(QUrl(u"http://127.0.0.1:8080/report.pdf"_s), u"application/pdf"_s);
    // The call returns no task to await, so the test waits until the error page has been navigated
    // to.
    WaitUntil([&] { return !rig.Navigation->Navigations.isEmpty(); });
    EXPECT_EQ(rig.Navigation->Navigations[0].Action(), NavigationPageType::ErrorPage);
    EXPECT_EQ(MessageOf(NavigationUriCustomizingError::GetException(rig.Navigation->Navigations[0])),
              "Unexpected Browser Error");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "An unexpected error has occurred with the browser!"));
    EXPECT_FALSE(page->IsErrorVisible()) << "the page itself stays as it was";
}

TEST_F(OnlinePageViewModelTest, OpensItsOwnAddressInTheSystemBrowser) {
    Await(page->OpenInExternalBrowser()->ExecuteAsync());
    // The page was made with an empty base and an absolute address, so that address arrives
    // unchanged.
    EXPECT_EQ(rig.Browser->Opened, QList<QUrl>({Page}));
}

} // namespace
} // namespace Korvid
