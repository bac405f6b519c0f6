/*
 * Plays the part of a client that signs in by the authorization code flow with PKCE, using nothing
 * but HTTP requests. AuthorizeTarget builds the login address, SignIn posts the chosen user there
 * and takes the code from the redirect, and Redeem trades that code for tokens. Every code comes
 * from a new sign-in unless a test wants to use one twice. The last test covers the other trades,
 * of an access token for a cookie or for a code that works once.
 */
#include "devhub/JsonOf.h"
#include "support/devhub/TestBackend.h"

#include <QCryptographicHash>
#include <QUrlQuery>

#include <gmock/gmock.h>

namespace DevHub {
namespace {

using testing::HasSubstr;

const QString Callback = "tambrelauth://callback";
// Its hash goes out with the login and the text itself only when the code is redeemed, which ties
// both steps to the same client. With 48 characters it lies within the 43 to 128 that PKCE allows.
const QByteArray Verifier = "a-verifier-that-is-long-enough-for-the-code-flow";

class LocalAuthService : public testing::Test {
protected:
    std::string AuthorizeTarget(const QString& redirectUri = Callback) {
        // The S256 challenge is the hash in base64url without padding: 32 bytes give 43
        // characters. With a trailing '=' it would not match what the server computes from the
        // verifier.
        const QByteArray challenge = QCryptographicHash::hash(Verifier, QCryptographicHash::Sha256)
                                         .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        const Parameters query{{"client_id", settings_.ClientId},
                               {"redirect_uri", redirectUri},
                               {"response_type", "code"},
                               {"scope", "openid refresh_token"},
                               {"state", "s1"},
                               {"code_challenge", challenge},
                               {"code_challenge_method", "S256"}};
        return (Paths::Authorize + '?' + EncodeParameters(query)).toStdString();
    }

    /// Submits the login page as a browser would.
    QString SignIn() {
        // The form is posted to the full authorize address, so the query with state and challenge
        // goes along. The redirect leads to the app's own scheme; it is not followed, and the code
        // is read from its Location.
        const auto answer = http_.Post(AuthorizeTarget(), httplib::Params{{"user", user_.Id.toStdString()}});
        const QUrlQuery result(QUrl(QString::fromStdString(answer->get_header_value("Location"))));
        EXPECT_EQ(result.queryItemValue("state"), "s1");
        return result.queryItemValue("code");
    }

    const QJsonDocument Token(Parameters form) {
        // The credentials are added here, so a test changes secret_ to act as a client with the
        // wrong secret. A refusal also comes as JSON, which is why tests read "error" and not the
        // status.
        form.insert({{"client_id", settings_.ClientId}, {"client_secret", secret_}});
        return JsonOf(http_.Post(Paths::Token.toStdString(), EncodeParameters(form).toStdString(),
                                 "application/x-www-form-urlencoded"));
    }

    const QJsonDocument Redeem(const QString& code, const QString& verifier = Verifier) {
        return Token({{"grant_type", "authorization_code"},
                      {"code", code},
                      {"redirect_uri", Callback},
                      {"code_verifier", verifier}});
    }

    httplib::Result Get(const QString& path, const QString& accessToken) {
        // The token goes with this one request. http_ itself holds none, so old and new tokens can
        // be tried side by side.
        return http_.Get(path.toStdString(), {{"Authorization", "Bearer " + accessToken.toStdString()}});
    }

    Korvid::TestBackend backend_;
    const AuthSettings settings_ = backend_.Auth().Settings();
    const User user_ = backend_.FirstUser();
    QString secret_ = settings_.ClientSecret;
    httplib::Client http_{backend_.Url().toStdString()};
};

TEST_F(LocalAuthService, TheCodeFlowLeadsToTokensThatLastUntilRevoked) {
    EXPECT_THAT(http_.Get(AuthorizeTarget())->body, HasSubstr(user_.GivenName.toStdString()));
    const QJsonDocument tokens = Redeem(SignIn());
    // Kept as a form, since the same refresh token is used twice: after the access tokens expire,
    // and after all tokens are revoked.
    const Parameters refresh{{"grant_type", "refresh_token"}, {"refresh_token", tokens["refresh_token"].toString()}};
    EXPECT_EQ(JsonOf(Get(Paths::UserInfo, tokens["access_token"].toString()))["sub"].toString(), user_.Id);

    backend_.Auth().ExpireAccessTokens();
    EXPECT_EQ(Get(Paths::UserInfo, tokens["access_token"].toString())->status, 401);
    EXPECT_EQ(Get(Paths::UserInfo, Token(refresh)["access_token"].toString())->status, 200);

    backend_.Auth().RevokeAllTokens();
    EXPECT_EQ(Token(refresh)["error"].toString(), "invalid_grant");
}

TEST_F(LocalAuthService, RefusesAClientThatGetsTheFlowWrong) {
    EXPECT_EQ(http_.Get(AuthorizeTarget("https://elsewhere.example/"))->status, 400);
    // The code is valid, but the hash of this verifier differs from the challenge sent at login.
    EXPECT_EQ(Redeem(SignIn(), "another verifier")["error"].toString(), "invalid_grant");

    const QString code = SignIn();
    EXPECT_TRUE(Redeem(code)["id_token"].isString());
    // A code is used up by its first redemption, although nothing else about the request has
    // changed.
    EXPECT_EQ(Redeem(code)["error"].toString(), "invalid_grant");

    secret_ = "guessed";
    // Signs in again, so that the secret is the only thing wrong; a used code would be refused for
    // another reason.
    EXPECT_EQ(Redeem(SignIn())["error"].toString(), "invalid_client");
}

TEST_F(LocalAuthService, ATokenIsTradedForACookieOrACodeThatOpensOneRedirect) {
    const std::string redirect = Paths::Redirect.toStdString() + "?redirect_uri=http%3A%2F%2Flocalhost%2Fpage";
    EXPECT_NE(http_.Get(redirect)->body.find("Choose an account"), std::string::npos);
    EXPECT_EQ(http_.Post(redirect, httplib::Params{{"user", backend_.FirstUser().Id.toStdString()}})->status, 302);
    // With this type and no code, the answer is a 401 in place of the login page. The client
    // stores no cookies, so the sign-in just above doesn't help this request.
    EXPECT_EQ(http_.Get(redirect + "&type=replace_tok")->status, 401);

    const std::string cookie = Get(Paths::Token2Cookie, backend_.AccessToken())->get_header_value("Set-Cookie");
    EXPECT_EQ(http_.Get(redirect, {{"Cookie", cookie.substr(0, cookie.find(';'))}})->status, 302);

    const std::string code = JsonOf(Get(Paths::Token2Code, backend_.AccessToken()))["code"].toString().toStdString();
    EXPECT_EQ(http_.Get(redirect + "&code=" + code)->get_header_value("Location"), "http://localhost/page");
    // The code opened the redirect once, so the second request with the same address is refused.
    EXPECT_EQ(http_.Get(redirect + "&code=" + code)->status, 401);
}

} // namespace
} // namespace DevHub
