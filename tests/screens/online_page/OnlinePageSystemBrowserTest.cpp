/*
 * Runs the way to the system browser from end to end against a local backend with a real sign-in.
 * The provider resolves the address, the manager trades a backend page for a one-time redirect,
 * and the launcher hands the result to a recording desktop handler. The test then follows that
 * redirect with a client that has no cookies, to show that the address alone is enough to reach
 * the page.
 */
#include "platform/desktop/DesktopLauncher.h"
#include "platform/desktop/SystemBrowser.h"
#include "screens/online_page/OnlinePageFakes.h"
#include "screens/online_page/OnlinePageProvider.h"
#include "screens/online_page/OnlinePageSystemBrowserManager.h"
#include "support/auth/SignInRig.h"
#include "support/desktop/RecordingDesktopHandler.h"
#include "support/logging/LogCapture.h"

#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// What a browser with an empty cookie jar shows at the end of the address's redirects.
QString PageInAFreshBrowser(QUrl address) {
    QNetworkAccessManager browser;
    // The access manager takes ownership of the jar, which starts out empty.
    browser.setCookieJar(new QNetworkCookieJar(&browser));
    // Followed one by one: on a busy machine, Qt's own following has sent the first request a second time, which a
    // one-time link refuses.
    for (int hop = 0; hop < 10; ++hop) {
        QNetworkRequest request(address);
        // Qt then returns the redirect itself as the reply, and the loop reads its target and
        // sends the next request.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        std::unique_ptr<QNetworkReply> reply(browser.get(request));
        WaitUntil([&] { return reply->isFinished(); });
        const QUrl next = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        // A reply without a redirection target is the end of the chain, and its body is the page.
        if (next.isEmpty())
            return QString::fromUtf8(reply->readAll());
        // A target may be relative, so it is resolved against the address that has just answered.
        address = address.resolved(next);
    }
    return u"too many redirects"_s;
}

/// The desktop's browser is a recorder, and the sign-in is real: the CRM's technician, signed in at the local backend.
class OnlinePageSystemBrowserTest : public testing::Test, public SignInRig {
protected:
    OnlinePageSystemBrowserTest() {
        const QList<DevHub::User> users = backend.Auth().Settings().Users;
        // The user has to be chosen before SignIn() runs. The result of the search is used
        // unchecked, so the backend's settings must contain a user with instance type "0".
        browser->Fields = {{u"user"_s, std::ranges::find(users, u"0"_s, &DevHub::User::InstanceType)->Id}};
        SignIn();
        auto dependencies = pages.Dependencies();
        // The real sign-in replaces the rig's fake one here and in the manager below, so both work
        // with the same session.
        dependencies.Authentication = manager;
        dependencies.SystemBrowser = std::make_shared<OnlinePageSystemBrowserManager>(
            manager, std::make_shared<SystemBrowser>(std::make_shared<DesktopLauncher>()), pages.Navigation);
        provider = std::make_shared<OnlinePageProvider>(dependencies);
    }

    const RecordingDesktopHandler desktop{{u"http"_s, u"https"_s}};
    // A member is built before the constructor's body runs, so the sign-in there is already
    // captured.
    LogCapture log;
    OnlinePageRig pages;
    std::shared_ptr<OnlinePageProvider> provider;
};

TEST_F(OnlinePageSystemBrowserTest, ABackendPageReachesTheBrowserOnlyAsTheSignedInRedirect) {
    Await(provider->ShowOnlinePageInSystemBrowserAsync(QUrl(u"portal/equipment?serial=B-200"_s)));
    // If no address arrives, value(0) yields an empty one and the checks below fail without an
    // index out of range.
    const QUrl handed = desktop.WaitForAddresses(1).value(0);

    EXPECT_EQ(handed.adjusted(QUrl::RemoveQuery), QUrl(backend.Url() + DevHub::Paths::Redirect));
    const QUrlQuery query(handed);
    EXPECT_EQ(query.queryItemValue(u"type"_s), "replace_tok");
    const QString code = query.queryItemValue(u"code"_s);
    EXPECT_FALSE(code.isEmpty());
    EXPECT_TRUE(pages.Navigation->Navigations.isEmpty()) << "no error page";

    const QString page = PageInAFreshBrowser(handed);
    EXPECT_TRUE(page.contains(u"Unit B-200: in service"_s)) << page.toStdString();
    const QString text = log.Text();
    EXPECT_FALSE(text.contains(code)) << text.toStdString();
    // The token is searched for both plain and percent-encoded, where "!" becomes %21, because an
    // address in the log could carry either.
    for (const QString& token : {u"session!user-ravi"_s, u"session%21user-ravi"_s})
        EXPECT_FALSE(text.contains(token)) << "the backend token: " << text.toStdString();
}

TEST_F(OnlinePageSystemBrowserTest, AnAbsoluteAddressGoesAsItIs) {
    Await(provider->ShowOnlinePageInSystemBrowserAsync(QUrl(u"https://example.com/manual?page=2"_s)));
    EXPECT_EQ(desktop.WaitForAddresses(1), QList<QUrl>({QUrl(u"https://example.com/manual?page=2"_s)}));
    // No code was requested from the backend, so the session played no part in opening a foreign
    // address.
    EXPECT_TRUE(backend.Requests({DevHub::Paths::Token2Code}).isEmpty());
}

} // namespace
} // namespace Korvid
