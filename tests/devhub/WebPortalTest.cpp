/*
 * Drives a test backend's portal pages over HTTP, as a browser would. A session starts at the
 * front door or by exchanging an access token, and comes back as a cookie that the tests must pass
 * on by hand, since the client keeps none. Each test gets its own backend, so ended sessions and
 * stored signatures don't reach the next one.
 */
#include "support/devhub/TestBackend.h"

#include <QBuffer>
#include <QImage>
#include <QUrl>

#include <gmock/gmock.h>
#include <httplib.h>

namespace DevHub {
namespace {

using Korvid::TestBackend;
using testing::HasSubstr;

constexpr char CrmBackendToken[] = "session!user-ravi";

httplib::Headers CookieOf(const httplib::Result& answer) {
    // Cuts "name=value; Path=/portal/; ..." at the first semicolon, as the attributes don't belong
    // in a request's Cookie header.
    const std::string cookie = answer->get_header_value("Set-Cookie");
    return {{"Cookie", cookie.substr(0, cookie.find(';'))}};
}

std::string FrontDoor(const std::string& sid, const std::string& target) {
    // The target has a query of its own: unencoded, an "&" in it would end retURL early.
    // "?serial=B-200" goes out as "%3Fserial%3DB-200".
    return (Paths::FrontDoor + "?display=touch&sid=" + QUrl::toPercentEncoding(QString::fromStdString(sid)) +
            "&retURL=" + QUrl::toPercentEncoding(QString::fromStdString(target)))
        .toStdString();
}

class WebPortal : public testing::Test {
protected:
    TestBackend backend_;
    // Must stay below `backend_`, whose address it takes when it is built. It doesn't follow
    // redirects, so the tests see the 302 itself.
    httplib::Client browser_{backend_.Url().toStdString()};
};

TEST_F(WebPortal, PagesWantTheFrontDoorsSessionAndElseSendTheBrowserToTheCrmLogin) {
    const std::string page = "/portal/equipment?serial=B-200";
    EXPECT_EQ(browser_.Get(page)->get_header_value("Location"), "/?ec=302");
    EXPECT_EQ(browser_.Get(FrontDoor("forged", page))->get_header_value("Location"), "/?ec=302");
    // The token is good here, so the 400 is for the target on another host.
    EXPECT_EQ(browser_.Get(FrontDoor(CrmBackendToken, "https://example.com/"))->status, 400);

    const httplib::Result entered = browser_.Get(FrontDoor(CrmBackendToken, page));
    EXPECT_EQ(entered->status, 302);
    EXPECT_EQ(entered->get_header_value("Location"), page);
    EXPECT_THAT(entered->get_header_value("Set-Cookie"), HasSubstr("; Path=/portal/;"));
    const httplib::Headers session = CookieOf(entered);
    EXPECT_THAT(browser_.Get(page, session)->body, HasSubstr("Host.scanBarcode("));
    EXPECT_THAT(browser_.Get("/portal/equipment?serial=%3Cb%3EB-200", session)->body,
                HasSubstr("Unit &lt;b&gt;B-200: in service"))
        << "the serial is text, not markup";

    // The old cookie stops working, while the same token still opens a new session.
    backend_.Portal().EndSessions();
    EXPECT_EQ(browser_.Get(page, session)->status, 302);
    EXPECT_EQ(browser_.Get(page, CookieOf(browser_.Get(FrontDoor(CrmBackendToken, page))))->status, 200);
}

TEST_F(WebPortal, TheOwnBackendsSessionServesToo) {
    // A client apart from `browser_`, which must get in by the cookie alone, without the bearer
    // token.
    httplib::Client exchange(backend_.Url().toStdString());
    exchange.set_bearer_token_auth(backend_.AccessToken().toStdString());
    const httplib::Headers session = CookieOf(exchange.Get(Paths::Token2Cookie.toStdString()));
    EXPECT_EQ(browser_.Get("/portal/history", session)->status, 200);
    EXPECT_EQ(browser_.Get("/portal/nothing-here", session)->status, 404);
}

TEST_F(WebPortal, AHandoverTakesOnlyAPngAndTheManualIsADownload) {
    const httplib::Headers session = CookieOf(browser_.Get(FrontDoor(CrmBackendToken, "")));
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    const auto post = [&](const QByteArray& dataUrl) {
        // Base64 may hold "+", which a form body would turn into a space.
        return browser_.Post("/portal/equipment/handover", session,
                             "signature=" + QUrl::toPercentEncoding(dataUrl).toStdString(),
                             "application/x-www-form-urlencoded");
    };

    EXPECT_EQ(post("data:image/png;base64,bm90IGEgcGljdHVyZQ==")->status, 400);
    EXPECT_EQ(post("data:image/png;base64," + png.data().toBase64())->status, 200);
    // Exactly one entry: the refused post before it stored nothing.
    EXPECT_EQ(backend_.Portal().Signatures(), QList<QByteArray>({png.data()}));

    const httplib::Result manual = browser_.Get("/portal/equipment/manual", session);
    EXPECT_EQ(manual->get_header_value("Content-Type"), "application/pdf");
    EXPECT_THAT(manual->get_header_value("Content-Disposition"), testing::StartsWith("attachment;"));
}

} // namespace
} // namespace DevHub
