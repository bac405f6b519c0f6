/*
 * Reports failures through the real view services and checks the error page that results.
 * ShowErrorOnErrorPageAsync does not return a page; it navigates, and the fixture reads the latest
 * recorded navigation, takes the texts and the exception out of its URI and has ScriptPageViews
 * build the page from them. So a report must come before the page is read, and both halves,
 * writing the URI and reading it, are under test together. The tests cover the texts, the
 * application's close, the user's language, the back button and the look on a desktop and a phone.
 */
#include "framework/tasks/ApplicationClosing.h"
#include "navigation/pages/NavigationUriCustomizingError.h"
#include "navigation/views/INavigationView.h"
#include "support/culture/ScopedCulture.h"
#include "ui/pages/frame/error/ErrorPageViewModel.h"
#include "ui/pages/frame/factory/ScriptPageViews.h"
#include "ui/pages/frame/views/StatusBar.h"
#include "ui/pages/kinds/PageKindsTest.h"
#include "ui/services/views/ViewServices.h"
#include "ui/theme/actions/JsActionsUtil.h"
#include "ui/theme/hosting/PageContext.h"

#include <QScopeGuard>

namespace Korvid {
namespace {

class ErrorPageTest : public PageKindsTest {
protected:
    // The options reach the test window through the base, which is how the phone variant below
    // gets its size and idiom.
    explicit ErrorPageTest(const TestWindowOptions& options = {}) : PageKindsTest(options) {}

    /// Reports a failure as a tab's action does, and shows the page that it leads to.
    void ShowReportedFailure(const QString& screenshot) {
        const auto failure = std::make_exception_ptr(Exception(u"order.close is not a function"_s));
        Await(realViews->ShowErrorOnErrorPageAsync(failure, u"TabAction thrown an Exception."_s));
        const auto page = ShownErrorPage();
        ASSERT_TRUE(page);
        const QQuickItem* const root = window.ShowPage(u"Tambrel.Pages"_s, u"ErrorPageView"_s, page);
        // White over the dark picture.
        EXPECT_EQ(StatusBar::EffectiveTextColorOfPage(root), StatusBarTextColor::White);
        // The caller's words go to the code line and the exception's message to the description,
        // so the title stays general.
        EXPECT_EQ(window.TextOf("errorPageTitle"), "An Error Occurred");
        EXPECT_EQ(window.TextOf("errorPageDescription"), "order.close is not a function");
        EXPECT_EQ(window.TextOf("errorPageCode"), "TabAction thrown an Exception.");
        EXPECT_TRUE(window.IsShown("button_report"));
        // The call stack is part of the report in ErrorDict, but is not put before the user.
        EXPECT_FALSE(window.IsShown("errorPageCallstack"));
        SaveInBothThemes(screenshot);
    }

    /// The error page that the script pages' views give for the target of the latest navigation.
    std::shared_ptr<ErrorPageViewModel> ShownErrorPage() {
        // Needs at least one recorded navigation, as last() must not be called on an empty list.
        const NavigationUri target = navigation->Navigations.last();
        const auto details = NavigationUriCustomizingError::GetMessageDetails(target);
        const auto view = Await(scriptViews.GetErrorPageAsync(details.Message, details.Description, details.Code,
                                                              NavigationUriCustomizingError::GetException(target)));
        // Null if the view holds another kind of content, so the tests assert the page before they
        // read it.
        return std::dynamic_pointer_cast<ErrorPageViewModel>(view->Content());
    }

    ScriptPageViews scriptViews{[] { return nullptr; }, data.Manager(), nullptr};
    // The base registers menuViews as the view service; the tests call this instance directly, so
    // that the real reporting runs.
    std::shared_ptr<ViewServices> realViews =
        std::make_shared<ViewServices>(nullptr, nullptr, nullptr, ViewServices::Options{});
};

// The user reads the cause in words; where it happened is the code line under it.
TEST_F(ErrorPageTest, AFailureReportedWithItsErrorHasTheGeneralTitleTheErrorsMessageAndWhatTheCallerSaid) {
    const auto failure = std::make_exception_ptr(Exception(u"order.close is not a function"_s));
    Await(realViews->ShowErrorOnErrorPageAsync(failure, u"TabAction thrown an Exception."_s));
    const auto page = ShownErrorPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Title(), "An Error Occurred");
    EXPECT_EQ(page->Description(), "order.close is not a function");
    EXPECT_EQ(page->Code(), "TabAction thrown an Exception.");
    // Made afresh at each read, with the same content.
    EXPECT_EQ(page->ErrorDict(), page->ErrorDict());
    const QVariantMap report = page->ErrorDict();
    EXPECT_EQ(report.value("Description"), "order.close is not a function");
    EXPECT_EQ(report.value("Code"), "TabAction thrown an Exception.");
    EXPECT_TRUE(report.value("Callstack").toString().contains("order.close is not a function"));

    // Without words from the caller the texts move: the exception's message becomes the code, and
    // a general sentence takes its place as the description.
    Await(realViews->ShowErrorOnErrorPageAsync(failure));
    EXPECT_EQ(ShownErrorPage()->Title(), "An Error Occurred");
    EXPECT_EQ(ShownErrorPage()->Description(), "We're sorry, but this didn't work");
    EXPECT_EQ(ShownErrorPage()->Code(), "order.close is not a function");
}

TEST_F(ErrorPageTest, DuringTheCloseOnlyAFailureThatTheCloseDidNotCauseIsShown) {
    const auto navigations = navigation->Navigations.size();
    ApplicationClosing::Begin();
    // A failed ASSERT returns from the test early; the guard ends the closing state then too, or
    // later tests in the process would run in it.
    const auto ended = qScopeGuard([] { ApplicationClosing::End(); });
    // One failure is a cancellation itself, the other an IOException that carries the
    // ObjectDisposedException inside it.
    for (const auto& closes :
         {std::make_exception_ptr(OperationCanceledException()),
          std::make_exception_ptr(IOException(u"The page could not be read."_s,
                                              std::make_exception_ptr(ObjectDisposedException(u"gone"_s))))})
        Await(realViews->ShowErrorOnErrorPageAsync(closes, u"TabAction thrown an Exception."_s));
    // Neither report may add a navigation to the count taken before the close began.
    EXPECT_EQ(navigation->Navigations.size(), navigations);

    // Closing is still on here: a failure with no link to it must navigate all the same.
    Await(realViews->ShowErrorOnErrorPageAsync(std::make_exception_ptr(Exception(u"No order 4711"_s))));
    ASSERT_TRUE(ShownErrorPage());
    EXPECT_EQ(ShownErrorPage()->Code(), "No order 4711");
}

TEST_F(ErrorPageTest, AFailingActionIsTitledAndDescribedInTheUsersLanguage) {
    // Set before the failure is reported, as both ThrownMessage and the title take their language
    // from the current culture.
    const ScopedCulture german(u"de-DE"_s);
    const auto failure = std::make_exception_ptr(Exception(u"order.close is not a function"_s));
    Await(realViews->ShowErrorOnErrorPageAsync(failure, JsActionsUtil::ThrownMessage(u"TabAction"_s)));
    const auto page = ShownErrorPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Title(), "Ein Fehler ist aufgetreten");
    // The exception's own message is passed on as it is; the title and the caller's words are what
    // gets translated.
    EXPECT_EQ(page->Description(), "order.close is not a function");
    EXPECT_EQ(page->Code(), "TabAction hat eine Ausnahme ausgelöst.");
}

// The shell gives a pushed page its back button; the error page that stands in the place of one keeps it.
TEST_F(ErrorPageTest, AnErrorPageInThePlaceOfAPushedPageLeadsBack) {
    Await(realViews->ShowErrorOnErrorPageAsync(std::make_exception_ptr(Exception(u"No order 4711"_s))));
    QQuickItem* const root = window.ShowPage(u"Tambrel.Pages"_s, u"ErrorPageView"_s, ShownErrorPage());
    // The context stands in for the shell here: it is provided to the page's root item, so the
    // page must be in the window first.
    const auto place = Make<PageContext>();
    place->ProvideTo(*root);
    EXPECT_FALSE(window.IsShown("backButton")) << "a root page has no way back";

    // Changed after the page is on show, so the button has to appear by the change alone.
    place->SetBackButtonType(BackButtonType::Back);
    ASSERT_TRUE(window.IsShown("backButton"));
    SaveInBothThemes(u"error-page-pushed"_s);
    // Read before the click, so that the wait is for exactly one more navigation back.
    const int before = navigation->BackNavigations;
    window.Click("backButton");
    WaitUntil([&] { return navigation->BackNavigations == before + 1; });
}

TEST_F(ErrorPageTest, ShowsItsTextsAndTheReportButtonButNotTheCallStack) {
    ShowReportedFailure(u"error-page-report-desktop"_s);
}

class ErrorPageOnAPhoneTest : public ErrorPageTest {
protected:
    // Narrow and with the phone idiom; the texts and the button are checked by the same steps as
    // on the desktop.
    ErrorPageOnAPhoneTest() : ErrorPageTest({.Size = {400, 720}, .Idiom = FormFactor::Phone}) {}
};

TEST_F(ErrorPageOnAPhoneTest, ShowsItsTextsAndTheReportButtonButNotTheCallStack) {
    ShowReportedFailure(u"error-page-report-phone"_s);
}

} // namespace
} // namespace Korvid
