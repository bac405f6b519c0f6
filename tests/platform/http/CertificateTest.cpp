/*
 * Checks which server certificates the HTTP client accepts, by sending real requests to TLS
 * servers on this machine. TestAuthority issues the certificates, AcceptRoots lists root
 * thumbprints the way a command line would, and Contact reports the failure of one request. Roots
 * have to be listed before the contact they are meant to affect.
 */
#include "foundation/launch/CommandLineArguments.h"
#include "platform/http/CertificatePolicy.h"
#include "platform/http/HttpFixture.h"
#include "support/http/TestAuthority.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

class CertificateTest : public HttpFixture {
protected:
    void AcceptRoots(const QString& thumbprints) {
        auto arguments = CommandLineArguments::GetCommandLineArguments({"-acceptedRootCertificates", thumbprints});
        provider.NotifyApplicationInitialized(arguments, QDir());
    }

    /// The failure of a request to a new server, which must then have seen nothing of it; null for a success.
    std::exception_ptr Contact(const QSslConfiguration& tls) {
        // A new server for each contact makes for a new handshake, so no earlier connection can
        // hide a refusal. Since the certificate is checked before the request goes out, a refused
        // server has counted 0 requests and an accepted one 1.
        StubHttpServer secure(tls);
        const auto send = client->GetAsync(secure.Url());
        AwaitCompletion(send);
        EXPECT_EQ(secure.Requests.size(), send.Error() ? 0 : 1);
        EXPECT_TRUE(!send.Error() || ExceptionAs<HttpRequestException>(send.Error()));
        return send.Error();
    }

    TestAuthority authority;
    LogCapture log{LogLevel::Error};
};

TEST_F(CertificateTest, APrivateRootIsRefusedByName) {
    const std::exception_ptr error = Contact(authority.Issue());

    ASSERT_TRUE(error);
    // The caller gets an HttpRequestException; the certificate's part in it is found one level
    // down, as the inner exception.
    const auto* cause = ExceptionAs<SslCertificateException>(ExceptionAs<Exception>(error)->InnerException());
    ASSERT_TRUE(cause);
    EXPECT_EQ(cause->Certificate(), "Test Root");
    EXPECT_TRUE(log.Contains("name of the untrusted certificate: Test Root. Make sure no SSL Interception is active."));
}

TEST_F(CertificateTest, AListedRootVouchesOnlyForWhatItReallySigned) {
    // Blanks are trimmed, empty entries dropped and letters raised, so " ab12 ,, " yields just
    // "AB12".
    AcceptRoots(" ab12 ,, " + authority.Thumbprint());
    EXPECT_THAT(provider.GetCertificatePolicy()->AcceptedRoots(),
                testing::ElementsAre("AB12", authority.Thumbprint().toUpper()));
    const TestAuthority impostor;
    QSslConfiguration forged = impostor.Issue();
    // The listed root is sent along here but did not sign the certificate. Looking for its
    // thumbprint in the chain without checking signatures would accept this server.
    forged.setLocalCertificateChain({forged.localCertificate(), authority.Root()});

    // Once before and once after the root has become an anchor.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(Contact(forged));
        EXPECT_TRUE(Contact(impostor.Issue()));
        EXPECT_TRUE(Contact(authority.Issue("elsewhere.example")));
        EXPECT_TRUE(Contact(authority.Issue("localhost", -1)));
        EXPECT_FALSE(Contact(authority.Issue()));
    }
    // Once roots are listed, these refusals leave no error in the log, unlike the refusal in the
    // test before.
    EXPECT_EQ(log.Text(), "");
}

TEST_F(CertificateTest, ListedRootsReplaceThoseOfTheSystem) {
    QSslConfiguration system = QSslConfiguration::defaultConfiguration();
    // The guard copies `system` before the root is added, so it restores the untouched settings.
    // They are shared by the whole process and would otherwise reach later tests.
    const auto restore = qScopeGuard([system] { QSslConfiguration::setDefaultConfiguration(system); });
    system.addCaCertificate(authority.Root());
    QSslConfiguration::setDefaultConfiguration(system);
    EXPECT_FALSE(Contact(authority.Issue()));

    // This lists the root of another, new authority. The one that the system settings still trust
    // is thereby no longer accepted.
    AcceptRoots(TestAuthority().Thumbprint());

    EXPECT_TRUE(Contact(authority.Issue()));
}

TEST_F(CertificateTest, RequestsThatMeetTheRootTogetherAllGetThrough) {
    AcceptRoots(authority.Thumbprint());
    StubHttpServer secure(authority.Issue());

    // The sends are started before the first is awaited, so several handshakes can meet the root
    // while it is still unknown. A 404 is enough as an answer, since it comes after the handshake.
    std::vector<Task<HttpResponse>> sends;
    for (int i = 0; i < 10; ++i)
        sends.push_back(client->GetAsync(secure.Url()));

    for (const auto& send : sends)
        EXPECT_EQ(Await(send).StatusCode, 404);
    EXPECT_EQ(secure.Requests.size(), 10);
}

} // namespace
} // namespace Korvid
