/*
 * Tests how the package manager fetches a package, which views and notices it shows, and what it
 * reports to the sign-in. The first tests drive the hub client and the folder addresses alone,
 * partly against stub servers. The others build a PackageDevice over a test backend, often with a
 * fault on the package request, and log in. A login may stop at a prompt or an error view without
 * an outcome; the test then calls the action stored with that view to carry the task on.
 */
#include "hub/adapter/HubServerUriHandler.h"
#include "hub/adapter/IHubServerUriHandler.h"
#include "packages/PackageDevice.h"
#include "platform/display/KeepScreenOn.h"
#include "platform/http/HttpClientProvider.h"
#include "platform/http/HttpExceptions.h"
#include "support/core/ExpectThrows.h"
#include "support/http/StubHttpServer.h"
#include "support/http/TestAuthority.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

using DevHub::Fault;
using DevHub::Paths::Package;

// Gives a fixed address and token, so the request's address can be checked without a sign-in.
class FixedHubAddress final : public IHubServerUriHandler {
public:
    explicit FixedHubAddress(QString address) : address_(std::move(address)) {}
    Task<SignedInEndpoint> GetHubServerUriAsync() override { co_return SignedInEndpoint{QUrl(address_), u"token"_s}; }

private:
    QString address_;
};

TEST(PackageHubClient, AsksBelowTheHubsPathWithAnEscapedQuery) {
    PackageHubClient client(std::make_shared<HttpClientProvider>()->GetHttpClient(),
                            std::make_shared<FixedHubAddress>(u"https://hub.example/tenant/hub"_s));
    AuthenticationUser user;
    // Each special character here has a meaning in an address: unescaped, the ampersand would end
    // the value after a, and the hash sign would cut off the rest as a fragment.
    user.CustomHash = u"a&b=c+d#e"_s;
    user.Scope = u"field service"_s;
    user.EnvironmentId = u"prod"_s;
    EXPECT_EQ(Await(client.AuthorizeAsync(user, {})).toString(QUrl::FullyEncoded),
              "https://hub.example/tenant/hub/api/v1/customizing?user_info_hash=a%26b%3Dc%2Bd%23e&scope=field%20service"
              "&environment=prod");
}

TEST(PackageHubClient, RefusesAPackageLargerThanItMayUnpackToBeforeItHasArrived) {
    constexpr qint64 MiB = qint64(1) << 20;
    StubHttpServer server;
    // Writes the headers and the given number of zero bytes, and does not close the connection
    // itself. A client that waited for the whole body before it checked the size would not come to
    // its refusal.
    const auto heldOpen = [](QByteArray head, qint64 sent) {
        return [head, sent](const StubHttpServer::Request&, QTcpSocket& connection) {
            connection.write(head + "\r\n" + QByteArray(sent, '\0'));
        };
    };
    // No length is announced, so the limit of 1 MiB has to be noticed while the 2 MiB arrive.
    server.On("/endless", heldOpen("HTTP/1.1 200 OK\r\nConnection: close\r\n", 2 * MiB));
    // Announces 3 MiB and sends none of them, so the refusal can only come from the header.
    server.On("/announced", heldOpen("HTTP/1.1 200 OK\r\nContent-Length: 3145728\r\n", 0));
    server.On("/small", StubHttpServer::Answer(200, QByteArray(MiB / 2, 'z')));
    const auto client = std::make_shared<HttpClientProvider>()->GetHttpClient();
    const auto read = [&](const char* path) {
        // The response must be handed over once its headers are there. If the client first
        // collected the body, the limit would come too late.
        return Await(PackageHubClient::ReadPackageAsync(
            Await(client->GetAsync(server.Url(QString::fromLatin1(path)), HttpCompletionOption::ResponseHeadersRead)),
            {.UnpackedBytes = MiB}));
    };
    for (const char* path : {"/endless", "/announced"})
        EXPECT_THROWS(read(path), IOException, "The package is larger than the 1.0 MB allowed.") << path;
    EXPECT_EQ(read("/small"), QByteArray(MiB / 2, 'z'));
}

TEST(PackageHubClient, SendsTheTokenOfTheSignInWhoseHubServerItAsks) {
    // The check is for a user who has been followed by another sign-in, at another hub server.
    StubHttpServer firstHub;
    StubHttpServer otherHub;
    otherHub.On("/hub/api/v1/customizing", StubHttpServer::Answer(304));
    const auto signIn = std::make_shared<FakeSignIn>();
    signIn->HubUrl = otherHub.Url(u"/hub"_s);
    signIn->Token = u"other-token"_s;
    PackageHubClient client(std::make_shared<HttpClientProvider>()->GetHttpClient(),
                            std::make_shared<HubServerUriHandler>(signIn));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // This user's hub and token are decoys. The request must go to the other hub with the other
    // token, and firstHub must receive nothing.
    AuthenticationUser first{.HubServerUrl = firstHub.Url(u"/hub"_s)};
    first.Tokens = Tokens::Create(u"refresh"_s, u"first-token"_s, DateTime::FromQDateTime(now.addSecs(3600)),
                                  DateTime::FromQDateTime(now));

    // The version passed here travels as If-None-Match, and the 304 answers that it is still
    // current.
    EXPECT_EQ(Await(client.GetAsync(Await(client.AuthorizeAsync(first, u"v1"_s)))).StatusCode, 304);
    ASSERT_EQ(otherHub.Requests.size(), 1);
    EXPECT_EQ(otherHub.Requests[0].Headers["authorization"], "Bearer other-token");
    EXPECT_EQ(otherHub.Requests[0].Headers["if-none-match"], "v1");
    EXPECT_TRUE(firstHub.Requests.isEmpty());
}

TEST(PackageFolders, ADevelopmentServerGivesTheScriptsAddressesBesideItsBase) {
    // Addresses resolve as relative links do: whatever follows the last slash of the base is
    // replaced. So app/ is kept as a folder, while app without a slash gives way to index.js.
    const struct {
        const char* Base;
        const char* StartupFile;
    } cases[] = {{"http://dev.local:8080", "http://dev.local:8080/index.js"},
                 {"http://dev.local:8080/app/", "http://dev.local:8080/app/index.js"},
                 {"http://dev.local:8080/app", "http://dev.local:8080/index.js"}};
    for (const auto& [base, startupFile] : cases) {
        const PackageFolders folders = PackageFolders::OnDevelopmentServer(QUrl(base));
        EXPECT_TRUE(folders.IsDevelopmentServer());
        EXPECT_EQ(folders.StartupFile, startupFile);
        EXPECT_EQ(folders.ConfigurationFile, QString(startupFile).replace(u"index.js"_s, u"configuration.json"_s));
    }
    // Without a scheme the text parses as a relative address, which offers nothing to resolve the
    // scripts against.
    EXPECT_THROWS(PackageFolders::OnDevelopmentServer(QUrl(u"dev.local"_s)), ArgumentException, "not absolute");
}

class PackageManagerTest : public testing::Test {
protected:
    LogCapture log;
    TestBackend backend;
    QTemporaryDir folder;
};

TEST_F(PackageManagerTest, WithoutServerOrPackageTheErrorViewOffersReloginWhichReportsTheFailure) {
    PackageDevice device(folder.path(), backend);
    // Always rather than Next, so a repeated request fails as well.
    backend.Faults().Always({Package}, Fault::Disconnect());
    QList<bool> finished;
    const Subscription subscription =
        device.Packages->CustomizingInjectionFinished.Subscribe([&](bool injected) { finished.append(injected); });
    device.Login();
    // Copied, because an action may show another view, and the vector may then move its entries.
    const ShownPackageView error = device.Views->LastError();
    EXPECT_EQ(error.Error.Status, 403);
    EXPECT_FALSE(error.Error.BackupAvailable);

    error.Actions.Relogin();
    // Relogin gives up on the package: the sign-in and the subscribers to the event are each told
    // of the failure exactly once.
    EXPECT_EQ(device.Outcomes, QList<bool>{false});
    EXPECT_EQ(finished, QList<bool>{false});
}

TEST_F(PackageManagerTest, AHubAddressWithoutSchemeIsAnUnexpectedFailureNotAMissingServer) {
    PackageDevice device(folder.path(), backend);
    // As typed at the sign-in: there is nothing to ask, so this is no server out of reach.
    device.SignIn->HubUrl = u"hub.example"_s;
    device.Login();
    const ShownPackageView& shown = device.Views->LastError();
    // A hub out of reach gives 403, as in the test above; 500 marks a failure that nobody
    // expected.
    EXPECT_EQ(shown.Error.Status, 500);
    EXPECT_THAT(MessageOf(shown.Error.Failure).toStdString(), testing::StartsWith("Hub Uri is null but shouldn't"));
    EXPECT_TRUE(log.Text().contains(u"Exception during contacting Hub Server to check/download Customizing"_s));
    EXPECT_TRUE(device.Outcomes.isEmpty());
}

TEST_F(PackageManagerTest, AHubWhoseRootIsNotTrustedGivesTheErrorViewThatRootsName) {
    const TestAuthority authority;
    StubHttpServer hub(authority.Issue());
    PackageDevice device(folder.path(), backend);
    device.SignIn->HubUrl = hub.Url().toString();
    device.Login();
    const PackageError& error = device.Views->LastError().Error;
    EXPECT_EQ(error.Status, 403);
    // The error view says it as the sign-in does, from the name in the refusal.
    const auto* request = ExceptionAs<Exception>(error.Failure);
    ASSERT_TRUE(request);
    const auto* refusal = ExceptionAs<SslCertificateException>(request->InnerException());
    ASSERT_TRUE(refusal) << Describe(error.Failure).toStdString();
    EXPECT_EQ(refusal->Certificate(), "Test Root");
    // The connection is refused during the TLS handshake, so no request ever gets to the hub.
    EXPECT_TRUE(hub.Requests.empty());
}

TEST_F(PackageManagerTest, ThePromptsContinueEndsInTheErrorViewOrInThePackageWithItsColours) {
    PackageDevice device(folder.path(), backend, {u"-showDownloadPrompt"_s, u"true"_s});
    device.Login();
    ASSERT_EQ(device.Views->Kinds(), (QStringList{"download", "prompt"})) << log.Text().toStdString();
    const ShownPackageView prompt = device.Views->Shown.back();
    // The size also matters below: with more than 1000 bytes, a download cut off at 300 is certain
    // to be incomplete.
    EXPECT_GT(prompt.Size.value_or(0), 1000);
    EXPECT_EQ(device.Device->Announced, 1);

    backend.Faults().Next({Package}, Fault::Truncated(300));
    Await(prompt.OnContinue());
    EXPECT_EQ(device.Views->LastError().Error.Status, 500);
    EXPECT_TRUE(device.Outcomes.isEmpty());
    // The broken download must leave no folder behind that could pass for an installed package.
    EXPECT_FALSE(QDir(device.Packages->Folders().Package).exists());

    Await(device.Views->LastError().Actions.Retry());
    // The retry starts from the beginning with the same switch set, so it stops at the prompt
    // again.
    ASSERT_EQ(device.Views->Shown.back().Kind, "prompt");
    // Read after the retry, which may have announced a theme of its own, so that the difference
    // below belongs to the continued download alone.
    const int announced = device.Device->Announced;
    // The task ended with the prompt, before there was a package whose colours to load.
    Await(device.Views->Shown.back().OnContinue());
    EXPECT_EQ(device.Outcomes, QList<bool>{true});
    EXPECT_EQ(device.Device->Announced, announced + 1);
}

TEST_F(PackageManagerTest, RetryRunsTheWholeTaskAgainWithTheScreenKeptOn) {
    PackageDevice device(folder.path(), backend);
    // Only the next request is cut off, so the retry gets the whole package.
    backend.Faults().Next({Package}, Fault::Truncated(300));
    device.Login();
    ASSERT_EQ(device.Views->LastError().Error.Status, 500);
    EXPECT_TRUE(device.Views->Shown.front().ScreenKeptOn);
    // The screen is released when the task ends, even though it ended in an error.
    EXPECT_FALSE(KeepScreenOn::IsRunning());
    EXPECT_EQ(device.Device->Announced, 1);

    // The index of the first view that the retry will add. That it is a download view shows that
    // the task ran again from its start.
    const std::size_t before = device.Views->Shown.size();
    Await(device.Views->LastError().Actions.Retry());
    ASSERT_GT(device.Views->Shown.size(), before);
    EXPECT_EQ(device.Views->Shown[before].Kind, "download");
    EXPECT_TRUE(device.Views->Shown[before].ScreenKeptOn);
    EXPECT_EQ(device.Outcomes, QList<bool>{true});
    EXPECT_FALSE(KeepScreenOn::IsRunning());
    // The package that now runs brings its own colours.
    EXPECT_EQ(device.Device->Announced, 2);
}

TEST_F(PackageManagerTest, TheMismatchNoticeWinsOverTheDelayedSynchronizationUntilHidden) {
    PackageDevice device(folder.path(), backend);
    device.Install(backend.DataModelVersion());
    int changes = 0;
    const Subscription subscription = device.Packages->NoticeChanged.Subscribe([&] { ++changes; });
    using Notice = CustomizationPackageManager::Notice;

    // The installed package matches the backend's data model. This one brings version 2.0.0, so
    // the synchronization finds a model that no longer fits.
    backend.Hub().Publish(PackageWithModel(u"2.0.0"_s));
    device.Sync();
    EXPECT_EQ(device.Packages->CurrentNotice(), Notice::DataModelMismatch);
    EXPECT_EQ(changes, 1);

    // The mismatch wins over a delayed synchronization, which shows once the mismatch has ended.
    device.FirstTimeSetup->SyncWorks(false);
    // A repeated report changes nothing: the count goes from 1 to 2 with the first call and stays
    // there. The first call counts although the notice shown remains the mismatch.
    device.FirstTimeSetup->SyncWorks(false);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(device.Packages->CurrentNotice(), Notice::DataModelMismatch);
    device.Packages->HideDataModelMismatchNotice();
    EXPECT_EQ(device.Packages->CurrentNotice(), Notice::SyncDelayed);
    device.FirstTimeSetup->SyncWorks(true);
    EXPECT_EQ(device.Packages->CurrentNotice(), Notice::None);
    // Hiding the mismatch was the third change, and the report that the synchronization works
    // again the fourth.
    EXPECT_EQ(changes, 4);
    // The flag in the stored settings need not be cleared yet when the notice is hidden, so the
    // test polls for it instead of checking once.
    WaitUntil([&] {
        const auto stored = Await(device.Settings->LoadSettingsAsync<CurrentCustomizing>());
        return stored && !stored->NewVersionAvailable;
    });
}

} // namespace
} // namespace Korvid
