/*
 * Walks through a login against the local test backend as a user would. The test opens the
 * authorization page with the parameters of an OAuth code request, clicks the first account with a
 * real mouse click and catches the redirect to the application's own scheme. It then loads the
 * page again to see that the session answers without a click.
 */
#include "support/devhub/TestBackend.h"
#include "support/ui/WaitUntilPainted.h"
#include "ui/web/WebTest.h"

#include <QUrlQuery>

namespace Korvid {
namespace {

class LocalLoginPage : public WebTest {};

TEST_F(LocalLoginPage, AClickOnAnAccountEndsAtTheClientsRedirectAddress) {
    TestBackend backend;
    const QByteArray query = DevHub::EncodeParameters({{"client_id", backend.Auth().Settings().ClientId},
                                                       {"redirect_uri", "tambrelauth://callback"},
                                                       {"response_type", "code"},
                                                       {"scope", "openid"},
                                                       {"state", "7"},
                                                       {"code_challenge", "challenge"},
                                                       {"code_challenge_method", "S256"}});
    Show();
    QList<QUrlQuery> results;
    QObject::connect(View, &HybridWebView::shouldOverrideUrlLoading, [&](auto* request) {
        // Only the client's own scheme is taken over, as the browser could not load it. Other
        // addresses go on as usual.
        request->SetHandled(request->Uri().scheme() == u"tambrelauth");
        if (request->Handled())
            results.append(QUrlQuery(request->Uri()));
    });
    Load([&] { View->SetUri(QUrl(backend.Url() + DevHub::Paths::Authorize + u'?' + query)); });
    // A finished load does not mean that anything has been painted, so the background color is
    // awaited before the screenshot.
    WaitUntil([&] { return Window.ColorAt({5, 5}) == QColor("#F2F5F9"); });
    Window.SaveScreenshot("web/local-login");

    WaitUntilPainted(*View);
    const Value button = Eval("document.querySelector('button').getBoundingClientRect()");
    // The rectangle is measured from the page's corner and used as a place in the window, which
    // fits as long as the view begins at the window's corner. Twenty pixels further in lies within
    // the button.
    Window.ClickAt({button["x"].AsDouble() + 20, button["y"].AsDouble() + 20});
    WaitUntil([&] { return !results.isEmpty(); });
    // The state must come back as it was sent, next to the code.
    EXPECT_EQ(results[0].queryItemValue("state"), "7");
    EXPECT_TRUE(results[0].hasQueryItem("code"));

    // The session spares the page a second time, and then nobody has clicked.
    Eval("0");
    // Reloading asks for authorization again, and a second redirect arrives.
    View->Reload();
    WaitUntil([&] { return results.size() == 2; });
    EXPECT_THAT(Events.filter("error"), testing::IsEmpty());
}

} // namespace
} // namespace Korvid
