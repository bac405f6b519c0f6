#include "auth/login/LoginDialogues.h"

#include "auth/errors/SignInExceptions.h"
#include "auth/login/AuthenticationManagerUtils.h"
#include "auth/login/ILoginScreens.h"
#include "auth/login/ILoginStateSwitch.h"
#include "auth/oidc/OidcClientWrapper.h"
#include "foundation/settings/InstallationSettings.h"
#include "foundation/texts/Texts.h"
#include "foundation/time/DateTimeService.h"
#include "platform/http/HttpClientProvider.h"
#include "support/auth/FormFillingBrowser.h"
#include "support/core/Await.h"
#include "support/devhub/TestBackend.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

/// A user who answers each screen as the test says, and leaves the sign-in (cancels it) when the script is over.
struct ScriptedScreens final : ILoginScreens {
    // Each screen is recorded before it is answered, so the one on which the user leaves appears
    // in Shown too.
    Task<LoginOption> ShowProviderSelectionAsync(ProviderSelectionScreen screen, CancellationToken) override {
        Shown.append(u"providers:"_s + screen.Banner);
        // The counter is compared before it is lowered. With the default of 1 the first screen is
        // answered (1 <= 0 is false) and the second one cancels the sign-in (0 <= 0). Leaving only
        // cancels the token: an option is still returned, and the dialogue has to notice the
        // cancellation itself.
        if (ProviderChoices-- <= 0)
            Leave();
        // With an empty list, value(0) returns a default LoginOption instead of reading out of
        // range.
        co_return screen.Options.value(0);
    }
    Task<> ShowTelemetryPopupAsync() override {
        ++TelemetryPopups;
        if (TelemetryFailure)
            std::rethrow_exception(TelemetryFailure);
        co_return;
    }
    Task<> ShowWaitingForLoginAsync() override {
        Shown.append(u"waiting"_s);
        co_return;
    }
    Task<std::optional<AuthenticationEnvironment>> ShowEnvironmentSelectionAsync(EnvironmentSelectionScreen screen,
                                                                                 CancellationToken) override {
        Shown.append(u"environments:"_s + screen.FirstName);
        // No choice left means that the user goes back, which is not the same as leaving: nullopt
        // is returned and nothing is cancelled.
        if (EnvironmentChoices.isEmpty())
            co_return std::nullopt;
        co_return screen.Environments.value(EnvironmentChoices.takeFirst());
    }
    Task<> ShowErrorAsync(ErrorScreen screen, CancellationToken) override {
        Shown.append(u"error:"_s + screen.Banner + u'|' + screen.Header + u'|' + screen.Description);
        // Counts like ProviderChoices: the default of 1 lets the user try again once, and the
        // second error screen cancels.
        if (Retries-- <= 0)
            Leave();
        co_return;
    }

    void Leave() const {
        // Without a source the script cannot cancel anything, and a dialogue would then go on
        // asking after the script is over.
        if (Exit)
            Exit->Cancel();
    }

    QStringList Shown;
    int ProviderChoices = 1;
    QList<int> EnvironmentChoices;
    int Retries = 1;
    int TelemetryPopups = 0;
    std::exception_ptr TelemetryFailure;
    // Not owned. It points at the fixture's source, which has to outlive the use of the screens.
    const CancellationSource* Exit = nullptr;
};

struct RecordingSwitch final : ILoginStateSwitch {
    Task<> SwitchToLoginInProgressAsync(AuthenticationUser user) override {
        return RecordAsync(u"LoginInProgress"_s, user);
    }
    Task<> SwitchToNotLoggedInOfflineAsync(QString message) override {
        return RecordAsync(u"NotLoggedInOffline:"_s + message);
    }
    Task<> SwitchToLoggedInAsync(AuthenticationUser user) override { return RecordAsync(u"LoggedIn"_s, user); }
    Task<> SwitchToReloginOfflineAsync(AuthenticationUser user, QString message) override {
        return RecordAsync(u"ReloginOffline:"_s + message, user);
    }
    Task<> SwitchToFatalErrorAsync(std::optional<FatalErrorTexts> texts) override {
        return RecordAsync(texts ? u"FatalError:"_s + texts->Banner + u'|' + texts->Header : u"FatalError"_s);
    }

    Task<> RecordAsync(const QString& state, std::optional<AuthenticationUser> user = {}) {
        // The text after the colon comes from the caller, so one string comparison covers both the
        // state and its message.
        States.append(state);
        // States that come without a user reset User to nullopt, so a test never reads the user of
        // an earlier state by mistake.
        User = std::move(user);
        // Leaving a state cancels what it started.
        if (Exit)
            Exit->Cancel();
        co_return;
    }

    QStringList States;
    std::optional<AuthenticationUser> User;
    const CancellationSource* Exit = nullptr;
};

/// A client whose sign-ins fail as the test says, and then succeed through the real one.
struct FailingClient final : IOidcClientWrapper {
    Task<LoginResultInternal> LoginAsync(LoginRequest request, CancellationToken token) override {
        // Failures are used up from the front, one for each attempt. Once the list is empty, the
        // sign-in goes to the real client, so three entries mean that the fourth attempt is real.
        // The other calls skip the list.
        if (!Failures.isEmpty())
            std::rethrow_exception(Failures.takeFirst());
        co_return co_await Real->LoginAsync(std::move(request), token);
    }
    Task<RefreshResultInternal> RefreshTokenAsync(QString refreshToken, RefreshTokenKeeper keep,
                                                  CancellationToken token) override {
        return Real->RefreshTokenAsync(std::move(refreshToken), std::move(keep), std::move(token));
    }
    Task<UserInfoResult> GetUserInfoAsync(QString accessToken, CancellationToken token) override {
        return Real->GetUserInfoAsync(std::move(accessToken), std::move(token));
    }
    Task<> RevokeRefreshTokenAsync(QString refreshToken, CancellationToken token) override {
        return Real->RevokeRefreshTokenAsync(std::move(refreshToken), std::move(token));
    }

    std::shared_ptr<IOidcClientWrapper> Real;
    QList<std::exception_ptr> Failures;
};

/// Both dialogues over real HTTP against the local backend, with a scripted user at the screens.
class LoginDialoguesTest : public testing::Test {
protected:
    LoginDialoguesTest() {
        // The screens and the switch get the address of the member, not a copy of the source. A
        // test may therefore assign a new CancellationSource to exit, and both go on with the new
        // one.
        screens->Exit = &exit;
        states->Exit = &exit;
        // The real client gets its HTTP client from the same provider as the browser, so both work
        // with the provider's cookies.
        client->Real = std::make_shared<OidcClientWrapper>(
            AuthenticationManagerUtils::GetOidcClientOptions(QUrl(backend.Url()), credentials,
                                                             std::make_shared<OneBrowser>(browser), clock),
            provider->GetHttpClient());
    }

    // The address is a parameter so that a test can point the dialogue at a service that is gone,
    // while the client inside keeps the address of the running backend.
    LoginDialogueContext Context(const QUrl& authService) const {
        return {.Http = provider->GetHttpClient(),
                .AuthServerBaseUrl = authService,
                .ClientId = credentials.ClientId,
                .Clock = clock,
                .Screens = screens,
                .Client = client,
                .Switch = states};
    }

    void SignIn() { Await(LoginDialogues::PerformLoginAsync(Context(QUrl(backend.Url())), exit.Token())); }

    /// Someone else at the same browser, which first forgets the earlier session.
    void SignInAs(const QString& userId) {
        // The browser was built on a client of this provider, so clearing the provider's cookies
        // is what ends its session. Changing only the form field would not be enough if the
        // backend still knew the earlier user by cookie.
        provider->ClearCookies();
        browser->Fields = {{"user", userId}};
    }

    LogCapture log;
    // Members are built in this order: the browser further down needs the provider's client and
    // the id of the backend's first user, so both have to stand above it.
    TestBackend backend;
    const OidcClientCredentials credentials =
        OidcClientCredentials::FromInstallation(InstallationSettings::FromJson("{}"));
    const std::shared_ptr<IHttpClientProvider> provider = std::make_shared<HttpClientProvider>();
    const std::shared_ptr<IDateTimeService> clock = std::make_shared<DateTimeService>();
    const std::shared_ptr<FormFillingBrowser> browser = std::make_shared<FormFillingBrowser>(
        provider->GetHttpClient(), QList<std::pair<QString, QString>>{{"user", backend.FirstUser().Id}});
    const std::shared_ptr<ScriptedScreens> screens = std::make_shared<ScriptedScreens>();
    const std::shared_ptr<RecordingSwitch> states = std::make_shared<RecordingSwitch>();
    const std::shared_ptr<FailingClient> client = std::make_shared<FailingClient>();
    CancellationSource exit;
};

TEST_F(LoginDialoguesTest, AFirstSignInLeadsThroughProviderBrowserAndEnvironment) {
    // Index 1 picks the second environment offered, which the checks below expect to be
    // "training".
    screens->EnvironmentChoices = {1};
    SignIn();
    EXPECT_EQ(screens->Shown, QStringList({"providers:", "waiting", "environments:Maya"}));
    EXPECT_EQ(screens->TelemetryPopups, 1);
    ASSERT_EQ(states->States, QStringList{"LoginInProgress"});
    EXPECT_EQ(states->User->EnvironmentId, "training");
    EXPECT_EQ(states->User->IdentityProviderId, "azureAd");
    EXPECT_EQ(states->User->DescriptionOfSelectedAuthenticationEnvironment, "Training");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Login option with provider id 'azureAd' chosen."));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Login successful."));
}

TEST_F(LoginDialoguesTest, AFailingQuestionAboutReportsIsLoggedAndTheChosenProviderStillSignsIn) {
    screens->EnvironmentChoices = {1};
    screens->TelemetryFailure = std::make_exception_ptr(IOException(u"The consent flag cannot be read"_s));
    SignIn();
    EXPECT_EQ(screens->Shown, QStringList({"providers:", "waiting", "environments:Maya"}));
    EXPECT_EQ(states->States, QStringList{"LoginInProgress"});
    // Exactly one error entry: the failure is neither swallowed nor logged again by an outer
    // layer, and the waiting screen above shows that the sign-in went on.
    EXPECT_EQ(log.Messages(LogLevel::Error).filter(u"The consent flag cannot be read"_s).size(), 1) << log.Text();
}

TEST_F(LoginDialoguesTest, TheOnlyEnvironmentIsTakenWithoutAsking) {
    // The second user of the backend has a single environment. No environment script is needed,
    // because the screen is not expected at all.
    SignInAs(backend.Auth().Settings().Users[1].Id);
    SignIn();
    EXPECT_EQ(screens->Shown, QStringList({"providers:", "waiting"}));
    ASSERT_EQ(states->States, QStringList{"LoginInProgress"});
    // No description is kept when there was nothing to choose between, in contrast to "Training"
    // in the first test.
    EXPECT_TRUE(states->User->DescriptionOfSelectedAuthenticationEnvironment.isNull());
}

TEST_F(LoginDialoguesTest, GoingBackFromTheEnvironmentsShowsTheProvidersAgain) {
    // EnvironmentChoices is empty, so the environment screen answers nullopt and the providers
    // come up again. The one ProviderChoice is used up by then, so this second provider screen
    // cancels, and the dialogue ends without reporting a state.
    SignIn();
    EXPECT_EQ(screens->Shown, QStringList({"providers:", "waiting", "environments:Maya", "providers:"}));
    EXPECT_TRUE(states->States.isEmpty());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "The user cancelled the login dialog"));
}

TEST_F(LoginDialoguesTest, AFailedAttemptIsShownAsTheBannerOfTheNext) {
    screens->EnvironmentChoices = {0};
    // Four failures and one success make five provider screens. With 5 choices none of them
    // leaves, since the counter is still 1 at the fifth.
    screens->ProviderChoices = 5;
    client->Failures = {
        std::make_exception_ptr(LoginIssueException(u"x"_s, u"Try again."_s)),
        std::make_exception_ptr(UserCancelException()),
        std::make_exception_ptr(TokenRefreshException(u"invalid_grant"_s)),
        std::make_exception_ptr(std::runtime_error("surprise")),
    };
    SignIn();
    // Read against the failures in order: the first screen has no banner, the LoginIssueException
    // brings its user message, and the user's cancel leaves that banner as it was. The refused
    // refresh and the unknown exception then each bring a general text.
    EXPECT_EQ(screens->Shown.filter("providers:"),
              QStringList({"providers:", "providers:Try again.", "providers:Try again.",
                           "providers:" + Texts::General("BackendDoesNotSupportTambrel"),
                           "providers:" + Texts::General("Unknown_Error")}));
    EXPECT_EQ(states->States, QStringList{"LoginInProgress"});
}

TEST_F(LoginDialoguesTest, AServiceThatCannotBeReachedLeadsOffline) {
    // The backend is destroyed at the end of the inner block, which leaves an address that was
    // real a moment ago and where nothing answers now.
    QUrl gone;
    {
        TestBackend stopped;
        gone = QUrl(stopped.Url());
    }
    Await(LoginDialogues::PerformLoginAsync(Context(gone), exit.Token()));
    ASSERT_EQ(states->States.size(), 1);
    EXPECT_TRUE(states->States[0].startsWith("NotLoggedInOffline:")) << states->States[0].toStdString();
    EXPECT_TRUE(screens->Shown.isEmpty());

    // Reporting the offline state has cancelled exit, and the source is deliberately not renewed
    // here. A dialogue that starts with a cancelled token has to end without reporting a second
    // state.
    Await(LoginDialogues::PerformReloginAsync(Context(gone), {}, {.IdentityProviderId = "azureAd"}, exit.Token()));
    EXPECT_EQ(states->States.size(), 1) << "A cancelled dialogue did something.";
}

TEST_F(LoginDialoguesTest, AKnownUserSignsInAgainOnlyAsThemselves) {
    screens->EnvironmentChoices = {0};
    SignIn();
    const AuthenticationUser maya = *states->User;
    states->States.clear();

    // Another account first; the screen asks again with the reason, and the same user then gets through.
    exit = CancellationSource();
    // Two error screens are needed, one for each attempt. Retries = 2 keeps both from leaving: the
    // counter is 2 at the first and 1 at the second.
    screens->Retries = 2;
    SignInAs(backend.Auth().Settings().Users[1].Id);
    auto relogin = LoginDialogues::PerformReloginAsync(Context(QUrl(backend.Url())), {}, maya, exit.Token());
    // The hook waits for the log entry about the wrong user, which begins with "Expecting", and
    // changes the browser's user before the next attempt. It has to be in place before the
    // dialogue is awaited, as otherwise the second attempt would bring the wrong user again.
    log.When("Expecting", [&] { SignInAs(maya.UserId); });
    Await(relogin);

    const QString description = Texts::General("ReloginDescription", maya.Username);
    EXPECT_EQ(screens->Shown.filter("error:"),
              QStringList({"error:|Authentication Expired|" + description,
                           "error:" + Texts::General("UserChangedOnRestoreRefresh", maya.Username) +
                               "|Authentication Expired|" + description}));
    ASSERT_EQ(states->States, QStringList{"LoggedIn"});
    EXPECT_EQ(states->User->UserId, maya.UserId);
    // The only scripted environment choice was used up by the first sign-in, so the environment is
    // taken over from the known user and not asked for again.
    EXPECT_EQ(states->User->EnvironmentId, maya.EnvironmentId);
    // Different tokens prove that a new sign-in took place and the stored user was not simply
    // handed back.
    EXPECT_NE(states->User->Tokens, maya.Tokens);
}

TEST_F(LoginDialoguesTest, AReloginThatCannotBeMendedEndsInTheErrorState) {
    AuthenticationUser stored{.IdentityProviderId = "withdrawn", .Username = "maya"};
    Await(LoginDialogues::PerformReloginAsync(Context(QUrl(backend.Url())), u"Expired"_s, stored, exit.Token()));
    EXPECT_EQ(states->States, QStringList{"FatalError"});
    EXPECT_TRUE(log.Contains(LogLevel::Fatal, "ProviderId withdrawn could not be found"));

    // The fatal state has cancelled the source, so the second dialogue needs a fresh one. It is
    // assigned into the same member, which keeps the pointers held by the screens and the switch
    // valid.
    exit = CancellationSource();
    states->States.clear();
    stored.IdentityProviderId = "azureAd";
    client->Failures = {std::make_exception_ptr(FatalLoginException(u"x"_s, u"Log out first."_s))};
    Await(LoginDialogues::PerformReloginAsync(Context(QUrl(backend.Url())), {}, stored, exit.Token()));
    // A FatalLoginException brings texts for the error state, with its user message as the banner.
    // The unknown provider above brought none, hence the bare "FatalError" there.
    EXPECT_EQ(states->States, QStringList{"FatalError:Log out first.|Infrastructure Change"});
}

} // namespace
} // namespace Korvid
