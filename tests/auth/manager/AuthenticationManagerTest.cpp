/*
 * Drives the state machine behind the sign-in from start to logout, with a local backend, a clock
 * set by the test, and screens and a host that record what they are asked. A test brings the
 * manager into a state with SignIn or Start, changes one condition such as the network, the clock
 * or a fault of the backend, and then checks the state, the screens, the events and the stored
 * user. Start returns before the sign-in has settled, so tests wait for a state or a recorded
 * entry before they check. Stop followed by Start plays a restart over the same stored data.
 */
#include "auth/login/AuthenticationUrlUtils.h"
#include "auth/states/AuthenticationManagerStates.h"
#include "auth/states/InitializingState.h"
#include "auth/states/LoggedInState.h"
#include "auth/states/LogoutConditions.h"
#include "auth/states/OfflineStartOrAccessExpiredCasOfflineState.h"
#include "auth/storage/AuthenticationStore.h"
#include "foundation/texts/Texts.h"
#include "foundation/time/DateTimeService.h"
#include "foundation/values/Json.h"
#include "framework/tasks/DueCommits.h"
#include "platform/http/CookieContainer.h"
#include "support/auth/SignInRig.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

// Saving this stands for a change that has not been sent yet. It makes the database object to a
// logout, and its survival shows that nothing was deleted.
const std::vector<AffectedBusinessObject> Order{{"Order", "1"}};

/// A store that cannot be opened, as a locked keyring.
struct LockedStorage final : ISecureStorage {
    // These methods are no coroutines, so the exception leaves the call itself and not an awaited
    // task. Callers have to cope with a store that fails this early.
    Task<std::optional<QString>> GetAsync(QString) override { throw SecureStorageException(u"locked"_s); }
    Task<> SetAsync(QString, QString) override { throw SecureStorageException(u"locked"_s); }
    Task<bool> RemoveAsync(QString) override { throw SecureStorageException(u"locked"_s); }
};

/// The rig's own store, whose writes fail once told to, as a keyring that gets locked meanwhile.
struct WritesFailing final : ISecureStorage {
    explicit WritesFailing(std::shared_ptr<ISecureStorage> inner) : Inner(std::move(inner)) {}

    Task<std::optional<QString>> GetAsync(QString key) override { return Inner->GetAsync(key); }
    Task<> SetAsync(QString key, QString value) override {
        // Only writing fails. Reading and removing go on, so the manager can still find a stored
        // user while it cannot keep a new one.
        if (Fails)
            throw SecureStorageException(u"locked"_s);
        return Inner->SetAsync(key, value);
    }
    Task<bool> RemoveAsync(QString key) override { return Inner->RemoveAsync(key); }

    std::shared_ptr<ISecureStorage> Inner;
    // Atomic, because a test switches it while the manager is running and may be writing on
    // another thread.
    std::atomic<bool> Fails = false;
};

class AuthenticationManagerTest : public testing::Test, public SignInRig {
protected:
    // The log is printed only for a failed test, where the order of the state switches usually
    // explains what went wrong.
    void TearDown() override {
        if (HasFailure())
            std::cerr << log.Text(LogLevel::Info).toStdString() << std::endl;
    }

    // Opens a store of its own over the same secrets, so it shows what was really written and not
    // what the manager holds in memory. It gives nullopt when no user is stored.
    std::optional<AuthenticationUser> StoredUser() { return Await(AuthenticationStore(secrets).LoadUserAsync()); }

    LogCapture log;
};

TEST_F(AuthenticationManagerTest, AFirstSignInWaitsForThePackageAndAnnouncesTheUserBeforeTheScreensGo) {
    // Without an outcome the check of the package stays open, and the manager remains in
    // LoginInProgressState until Complete is called.
    afterLogin->Outcome.reset();
    Start();
    WaitForState(u"LoginInProgressState"_s);
    EXPECT_EQ(screens->Shown, QStringList({"providers", "environments"}));
    EXPECT_EQ(events, QStringList{"CleanUpOrdered"});
    // The token is already available in this state, although LoggedIn has not been announced. The
    // package check may need it for its own requests.
    EXPECT_EQ(Await(manager->GetAccessTokenAsync()), afterLogin->Users.value(0).AccessToken());

    // The listener writes into the host's trace, so the event and the hiding of the screens land
    // in one list and their order can be compared.
    subscriptions_ += manager->LoggedIn.Subscribe([this] { host->Trace.append(u"LoggedIn"_s); });
    afterLogin->Complete(true);
    WaitUntil([&] { return host->Trace.contains(u"hide"_s); });
    // Cutting the trace at "LoggedIn" and expecting exactly one entry after it proves the order:
    // were the screens hidden first, "hide" would be missing from this part.
    EXPECT_EQ(host->Trace.mid(host->Trace.indexOf("LoggedIn")), QStringList({"LoggedIn", "hide"}));
    EXPECT_EQ(StoredUser()->UserId, backend.FirstUser().Id);
    EXPECT_EQ(Await(manager->GetSignedInEndpointAsync(SignedInService::HubServer))->Address,
              afterLogin->Users.value(0).HubServerUrl);
    EXPECT_TRUE(log.Contains("AuthenticationManager: Switch to state LoginInProgressState"));
}

TEST_F(AuthenticationManagerTest, WhileThePackageIsCheckedALogoutDoesNothingAndARefreshWaitsForTheNextState) {
    afterLogin->Outcome.reset();
    Start();
    WaitForState(u"LoginInProgressState"_s);

    // The call returns without a dialog and without a change of state; a log entry is all that it
    // leaves behind.
    Await(manager->PerformLogoutAsync());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "PerformLogoutAsync was called in LoginInProgressState, this should not "
                                             "happen."));
    EXPECT_EQ(StateName(), u"LoginInProgressState"_s);
    const Task<RefreshStatus> refresh = manager->RefreshTokenAsync();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "RefreshTokenAsync was called in LoginInProgressState"));
    // The refresh is neither refused nor started here. Its task stays open and is answered by the
    // state that follows.
    EXPECT_FALSE(refresh.IsCompleted());

    // The signed-in state answers it: its tokens are fresh, so nobody is asked.
    backend.ForgetRequests();
    afterLogin->Complete(true);
    EXPECT_EQ(Await(refresh), RefreshStatus::LoggedIn);
    EXPECT_EQ(StateName(), u"LoggedInState"_s);
    EXPECT_EQ(Refreshes(), 0);
    EXPECT_EQ(StoredUser()->UserId, backend.FirstUser().Id);
    EXPECT_FALSE(events.contains(u"Unauthenticated"_s));
}

TEST_F(AuthenticationManagerTest, AnswersFromTheSignedInUserAndEmptyWithoutOne) {
    // Holding the provider screen open keeps the manager without a user for as long as the first
    // half of the test needs.
    screens->HoldProviders = true;
    Start();
    WaitUntil([&] { return !screens->Shown.isEmpty(); });
    EXPECT_EQ(Await(manager->GetUserAsync()), std::nullopt);
    EXPECT_EQ(Await(manager->GetAccessTokenAsync()), std::nullopt);
    EXPECT_EQ(Await(manager->GetBackendWebServiceBaseUrlAsync()), std::nullopt);
    EXPECT_EQ(Await(manager->GetSignedInEndpointAsync(SignedInService::HubServer)), std::nullopt);
    EXPECT_EQ(Await(manager->GetUserPropertiesAsync()), std::nullopt);
    EXPECT_EQ(Await(manager->RefreshTokenAsync()), RefreshStatus::NotLoggedIn);
    EXPECT_FALSE(Await(manager->IsSpecificBackendAsync(BackendProviderType::Tambrel)));
    // With nobody signed in there is nothing to confirm, so the logout must not open a dialog.
    Await(manager->PerformLogoutAsync());
    EXPECT_FALSE(host->Trace.join(u' ').contains(u"dialog"_s));
    Stop();

    screens->HoldProviders = false;
    SignIn();
    // The expected values come from the stored user, so these checks also show that the manager
    // and the store agree.
    const AuthenticationUser user = *StoredUser();
    EXPECT_EQ(Await(manager->GetBackendWebServiceBaseUrlAsync()), user.InstanceUrl);
    EXPECT_EQ(Await(manager->GetBackendWebPageBaseUrlAsync()), user.InstanceUrl);
    EXPECT_EQ(Await(manager->GetBackendAccessTokenAsync()), user.BackendAccessToken);
    EXPECT_EQ(Await(manager->GetUserPropertiesAsync())->UserId, user.UserId);
    EXPECT_EQ(Await(manager->IsSpecificBackendAsync(user.BackendProviderType)), true);
}

TEST_F(AuthenticationManagerTest, AnExpiredWebSessionIsRenewedOrTheTokenRefreshed) {
    SignIn();
    backend.ForgetRequests();
    int renewed = 0;
    // The token was refreshed just now, so the session alone is renewed.
    Await(manager->HandleWebSessionExpiredAsync([&] { ++renewed; }));
    EXPECT_EQ(renewed, 1);
    EXPECT_EQ(Refreshes(), 0);
    // One exchange of the token for a cookie and no refresh: a token this fresh cannot be the
    // reason why the session ended.
    EXPECT_EQ(backend.Requests({DevHub::Paths::Token2Cookie}).size(), 1);

    // Otherwise the token is refreshed first, and the session then renewed with the new one.
    clock->Advance(TimeSpan(std::chrono::minutes(10)));
    // Ten minutes later the token no longer counts as just refreshed, so a refresh comes before
    // the exchange.
    Await(manager->HandleWebSessionExpiredAsync([&] { ++renewed; }));
    EXPECT_EQ(renewed, 2);
    EXPECT_EQ(Refreshes(), 1);
    const QList<DevHub::Request> exchanges = backend.Requests({DevHub::Paths::Token2Cookie});
    ASSERT_EQ(exchanges.size(), 2);
    // The requests were not forgotten in between, so index 1 is the second exchange. It has to
    // carry the renewed token; with the old one the session would hang on a token that has been
    // replaced.
    EXPECT_EQ(exchanges[1].Credentials("Bearer"), Await(manager->GetAccessTokenAsync()));
    EXPECT_EQ(StateName(), u"LoggedInState"_s);
}

TEST_F(AuthenticationManagerTest, AWebSessionWhoseTokenCannotBeRefreshedIsNeverReportedRenewed) {
    // Both answers hit the token request. A refusal leads to signing in again and an unavailable
    // service leads offline, but in neither case may the callback run.
    const struct {
        const char* Answer;
        DevHub::Fault Fault;
        QString State;
    } cases[] = {
        {"refused", DevHub::Fault::Status(400, R"({"error": "invalid_grant"})"), "ReloginOnlineState"},
        {"unavailable", DevHub::Fault::Status(503), "OfflineStartOrAccessExpiredCasOfflineState"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.Answer);
        // Each pass starts from nothing: the user of the pass before is removed and the clock,
        // which that pass moved on by ten minutes, is set back. Otherwise the second pass would
        // begin with a stored user.
        Await(AuthenticationStore(FileSecrets()).RemoveUserAsync());
        clock->Set(DateTimeService().Now());
        SignIn();
        clock->Advance(TimeSpan(std::chrono::minutes(10)));
        // The fault is placed after the sign-in, because that uses the token address too and would
        // take the fault meant for the refresh.
        backend.Faults().Next({DevHub::Paths::Token}, example.Fault);
        backend.ForgetRequests();
        bool renewed = false;
        Await(manager->HandleWebSessionExpiredAsync([&] { renewed = true; }));
        EXPECT_FALSE(renewed);
        EXPECT_EQ(StateName(), example.State);
        EXPECT_TRUE(backend.Requests({DevHub::Paths::Token2Cookie}).isEmpty());
        Stop();
    }
}

TEST_F(AuthenticationManagerTest, ASlowBackendSessionHoldsTheSignInForTenSecondsAtMost) {
    // This instance type makes the user a Salesforce one, as the last check but one confirms, so
    // the web session is started through the front door.
    backend.Auth().Configure([](DevHub::AuthSettings& settings) { settings.Users[0].InstanceType = u"0"_s; });
    const DevHub::Gate frontDoor;
    // The gate holds the answer back without failing it, which is how a slow backend looks to the
    // client.
    backend.Faults().Always({u"/secur/frontdoor.jsp"_s}, DevHub::Fault::Held(frontDoor));
    // The timers have to be replaced before Start, so that the waits begun during the sign-in are
    // already under the test's control.
    ManualTimers timers;
    Start();
    WaitForState(u"LoggedInState"_s);

    // Beside the switch's own watchdog, which also waits ten seconds.
    WaitUntil([&] { return std::ranges::count(timers.PendingDelays(), LoggedInState::GetTimeout(false)) == 2; });
    // Two waits of the same length are pending by now. Moving time before both had been registered
    // would leave one of them waiting for good.
    EXPECT_FALSE(events.contains(u"LoggedIn"_s));
    timers.Advance(LoggedInState::GetTimeout(false));
    WaitUntil([&] { return host->Trace.contains(u"hide"_s); });
    EXPECT_TRUE(events.contains(u"LoggedIn"_s));
    EXPECT_TRUE(log.Contains("Web session update could NOT be completed within timeout, continue."));
    EXPECT_EQ(StoredUser()->BackendProviderType, BackendProviderType::Salesforce);
    // Lets the held request end, so that it does not outlast the test.
    frontDoor.Open();
}

TEST_F(AuthenticationManagerTest, AWebSessionThatCannotStartSendsTheUserOfflineAndOneRefusedDoesNot) {
    backend.Auth().Configure([](DevHub::AuthSettings& settings) { settings.Users[0].InstanceType = u"0"_s; });
    // The connection is cut at the front door, and yet the sign-in below completes: a web session
    // that the backend does not grant is tolerated.
    backend.Faults().Always({u"/secur/frontdoor.jsp"_s}, DevHub::Fault::Disconnect());
    SignIn();
    EXPECT_TRUE(events.contains(u"LoggedIn"_s));

    AuthenticationUser user = *StoredUser();
    // With an empty instance address the update of the web session fails as such. That failure is
    // not tolerated and sends the user offline.
    user.InstanceUrl = QUrl();
    Await(manager->SwitchStateAsync(AuthenticationManagerStates::LoggedIn(user)));
    EXPECT_EQ(StateName(), u"OfflineStartOrAccessExpiredCasOfflineState"_s);
    EXPECT_TRUE(log.Contains("UpdateWebSessionAsync failed in LoggedInState, switching to "
                             "OfflineStartOrAccessExpiredCasOffline state."));
}

TEST_F(AuthenticationManagerTest, ATokenWithFourMinutesLeftIsRefreshedOnceForManyCallers) {
    SignIn();
    const std::optional<QString> before = Await(manager->GetAccessTokenAsync());
    // Together with the four minutes named in the title, 56 minutes give a token life of sixty.
    // This is close enough to the end for a plain request for the token to renew it first.
    clock->Advance(TimeSpan(std::chrono::minutes(56)));
    backend.ForgetRequests();

    std::vector<Task<std::optional<QString>>> callers;
    // The tasks are started without being awaited, so eight requests and the forced refresh below
    // are under way together and have to share one refresh.
    for (int i = 0; i < 8; ++i)
        callers.push_back(manager->GetAccessTokenAsync());
    const Task<RefreshStatus> forced = manager->RefreshTokenAsync();
    for (auto& caller : callers) {
        const std::optional<QString> token = Await(caller);
        EXPECT_TRUE(token && token != before);
        // Comparing with the first caller rules out that a later one got a token of a second
        // refresh.
        EXPECT_EQ(token, Await(callers.front()));
    }
    EXPECT_EQ(Await(forced), RefreshStatus::LoggedIn);
    EXPECT_EQ(Refreshes(), 1);
    EXPECT_EQ(StateName(), u"LoggedInState"_s);

    // Just renewed, a forced refresh asks nobody.
    EXPECT_EQ(Await(manager->RefreshTokenAsync()), RefreshStatus::LoggedIn);
    EXPECT_EQ(Refreshes(), 1);
    // The shared token is also the one that was stored, so a restart would go on with it.
    EXPECT_EQ(StoredUser()->AccessToken(), Await(callers.front()));
}

TEST_F(AuthenticationManagerTest, EachEndpointPairsTheUsersAddressWithTheTokenOfTheSameSignIn) {
    SignIn();
    const auto endpoint = [&](SignedInService service) {
        // A missing endpoint turns into an empty one and shows up as an unequal value, instead of
        // ending the test with an access to an empty optional.
        return Await(manager->GetSignedInEndpointAsync(service)).value_or(SignedInEndpoint());
    };
    AuthenticationUser user = *StoredUser();
    EXPECT_EQ(endpoint(SignedInService::HubServer), (SignedInEndpoint{user.HubServerUrl, user.AccessToken()}));
    // The backend's own services go with BackendAccessToken, the hub with the user's access token.
    // Mixing them up would send a token to a service that it was not meant for.
    EXPECT_EQ(endpoint(SignedInService::BackendWebService),
              (SignedInEndpoint{user.InstanceUrl, user.BackendAccessToken}));
    EXPECT_EQ(endpoint(SignedInService::BackendCustomWebService),
              (SignedInEndpoint{AuthenticationUrlUtils::CreateBackendCustomWebServiceBaseUrl(user.BackendProviderType,
                                                                                             user.InstanceUrl),
                                user.BackendAccessToken}));

    // A token about to expire is renewed first and comes with the address of the renewed user.
    const std::optional<QString> before = user.AccessToken();
    clock->Advance(TimeSpan(std::chrono::minutes(56)));
    const SignedInEndpoint renewed = endpoint(SignedInService::HubServer);
    // Read again, since the refresh has written a new user. The comparison below would otherwise
    // use the old token.
    user = *StoredUser();
    EXPECT_EQ(Refreshes(), 1);
    EXPECT_NE(renewed.Token, before);
    EXPECT_EQ(renewed, (SignedInEndpoint{user.HubServerUrl, user.AccessToken()}));
}

TEST_F(AuthenticationManagerTest, AFailedRefreshDecidesBetweenSigningInAgainAndWorkingOffline) {
    // Only a refusal by the service makes the user sign in again. An unavailable service, a cut
    // connection and an unreadable answer say nothing about the sign-in, so the user goes on
    // offline.
    const struct {
        const char* Answer;
        DevHub::Fault Fault;
        RefreshStatus Status;
        QString State;
    } cases[] = {
        {"refused", DevHub::Fault::Status(400, R"({"error": "invalid_request"})"), RefreshStatus::NotLoggedIn,
         "ReloginOnlineState"},
        {"unavailable", DevHub::Fault::Status(503), RefreshStatus::CannotLogIn,
         "OfflineStartOrAccessExpiredCasOfflineState"},
        {"cut off", DevHub::Fault::Disconnect(), RefreshStatus::CannotLogIn,
         "OfflineStartOrAccessExpiredCasOfflineState"},
        {"garbled", DevHub::Fault::Status(200, "{"), RefreshStatus::CannotLogIn,
         "OfflineStartOrAccessExpiredCasOfflineState"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.Answer);
        Await(AuthenticationStore(FileSecrets()).RemoveUserAsync());
        clock->Set(DateTimeService().Now());
        SignIn();
        // Directly after a sign-in a forced refresh asks nobody. Ten minutes are enough for the
        // request to be really sent and to meet the fault.
        clock->Advance(TimeSpan(std::chrono::minutes(10)));
        backend.Faults().Next({DevHub::Paths::Token}, example.Fault);
        EXPECT_EQ(Await(manager->RefreshTokenAsync()), example.Status);
        EXPECT_EQ(StateName(), example.State);
        // In each of the four cases the stored user stays and Unauthenticated is not raised, since
        // that event goes with the deletion of data.
        EXPECT_EQ(StoredUser()->UserId, backend.FirstUser().Id);
        EXPECT_FALSE(events.contains(u"Unauthenticated"_s));
        Stop();
    }
}

TEST_F(AuthenticationManagerTest, AnEnvironmentNoLongerOfferedAsksToSignInAgainAndSaysWhich) {
    SignIn();
    const QString chosen = StoredUser()->EnvironmentId;
    backend.Auth().Configure([&](DevHub::AuthSettings& settings) {
        for (DevHub::Environment& environment : settings.Users.first().Environments) {
            // Renaming the chosen environment makes it disappear for the refresh, while the user
            // and the tokens stay valid. So only the missing environment can be the cause of the
            // new sign-in.
            if (environment.Id == chosen)
                environment.Id += u"-moved"_s;
        }
    });
    // Moves past the time in which a forced refresh counts as just done, so that the service is
    // asked and the change noticed.
    clock->Advance(TimeSpan(std::chrono::minutes(10)));

    EXPECT_EQ(Await(manager->RefreshTokenAsync()), RefreshStatus::NotLoggedIn);
    EXPECT_EQ(StateName(), u"ReloginOnlineState"_s);
    // The screen that asks the same user to sign in again names the environment in its banner.
    WaitUntil([&] { return screens->Shown.last().startsWith(u"error:"_s); });
    // The banner comes directly after "error:", and the bar closes it, so the text has to be the
    // whole banner and not just a part of the screen.
    EXPECT_TRUE(screens->Shown.last().startsWith(u"error:"_s + Texts::General("EnvironmentNotFound", chosen) + u'|'))
        << screens->Shown.last().toStdString();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Environment " + chosen));
    EXPECT_EQ(StoredUser()->UserId, backend.FirstUser().Id);
    EXPECT_FALSE(events.contains(u"Unauthenticated"_s));
}

TEST_F(AuthenticationManagerTest, ARefreshTokenReplacedByARefreshThatFailsLaterIsKept) {
    // The service takes the old refresh token back as it hands out the new one; then the user info does not come.
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "after a restart" : "in the same run");
        Await(AuthenticationStore(FileSecrets()).RemoveUserAsync());
        clock->Set(DateTimeService().Now());
        SignIn();
        // Switched on only after the sign-in. From now on a refresh hands out a new refresh token
        // and the one used for it no longer works.
        backend.Auth().Configure([](DevHub::AuthSettings& settings) { settings.RotatesRefreshTokens = true; });
        clock->Advance(TimeSpan(std::chrono::minutes(56)));
        // The token exchange succeeds and the request for the user info after it fails. Were the
        // new refresh token stored only at the end of the whole refresh, it would be lost here and
        // the old one would already be void.
        backend.Faults().Next({DevHub::Paths::UserInfo}, DevHub::Fault::Status(503));
        EXPECT_EQ(Await(manager->RefreshTokenAsync()), RefreshStatus::CannotLogIn);
        EXPECT_EQ(StateName(), u"OfflineStartOrAccessExpiredCasOfflineState"_s);

        if (restart) {
            Stop();
            Start();
            // Waiting for either outcome lets a wrong one fail quickly at the check of the state
            // below, instead of running into a time-out.
            WaitUntil([&] { return StateName() == u"LoggedInState"_s || StateName() == u"ReloginOnlineState"_s; });
        } else {
            EXPECT_EQ(Await(manager->RefreshTokenAsync()), RefreshStatus::LoggedIn);
        }
        EXPECT_EQ(StateName(), u"LoggedInState"_s);
        EXPECT_TRUE(StoredUser()->Tokens);
        // The backend serves both passes, so the setting is taken back before the next sign-in.
        backend.Auth().Configure([](DevHub::AuthSettings& settings) { settings.RotatesRefreshTokens = false; });
        Stop();
    }
}

TEST_F(AuthenticationManagerTest, ARevokedSignInAsksTheSameUserToSignInAgainAndKeepsTheData) {
    SignIn();
    database.Save(Order);
    backend.Auth().RevokeAllTokens();
    // The revocation is noticed only when the token is near its end: the request for it then
    // starts a refresh, which the service refuses.
    clock->Advance(TimeSpan(std::chrono::minutes(56)));

    EXPECT_EQ(Await(manager->GetAccessTokenAsync()), std::nullopt);
    EXPECT_EQ(StateName(), u"ReloginOnlineState"_s);
    // The first sign-in showed two screens, the providers and the environments. A third one is the
    // request to sign in again.
    WaitUntil([&] { return screens->Shown.size() > 2; });
    EXPECT_EQ(screens->Shown.last(), u"error:|"_s + Texts::General("ReloginHeader") + u'|' +
                                         Texts::General("ReloginDescription", afterLogin->Users.value(0).Username));
    EXPECT_EQ(Texts::General("ReloginHeader"), u"Authentication Expired"_s);
    const std::optional<AuthenticationUser> stored = StoredUser();
    EXPECT_EQ(stored->UserId, backend.FirstUser().Id);
    // The tokens are dropped but the user stays, so that the new sign-in can be compared with the
    // same user and the data still has an owner.
    EXPECT_FALSE(stored->Tokens);
    EXPECT_EQ(events, QStringList({"CleanUpOrdered", "LoggedIn"}));
    EXPECT_TRUE(DatabaseExists());
    // The unsent order is still reported, so the lost sign-in has not touched it.
    EXPECT_NE(Await(database->OnLogoutRequestedAsync()), std::nullopt);
}

TEST_F(AuthenticationManagerTest, ASignInAgainThatLosesTheNetworkSaysSoAndStillOffersTheLogout) {
    SignIn();
    backend.Auth().RevokeAllTokens();
    clock->Advance(TimeSpan(std::chrono::minutes(56)));
    EXPECT_EQ(Await(manager->GetAccessTokenAsync()), std::nullopt);
    EXPECT_EQ(StateName(), u"ReloginOnlineState"_s);

    // The last screen is already an error screen, so the wait has to look for a further one
    // instead of just for "error:".
    const qsizetype shown = screens->Shown.size();
    connectivity->Force(NetworkAccess::None);
    WaitForState(u"ReloginOfflineState"_s);
    WaitUntil([&] { return screens->Shown.size() > shown; });
    EXPECT_EQ(screens->Shown.last(), u"error:|"_s + Texts::General("LoginNoConnectionMessage") + u'|' +
                                         Texts::General("LoginGenericErrorMessage"));
    EXPECT_TRUE(screens->LogoutOffered.last()) << "the user must be able to leave a sign-in that cannot go on";

    connectivity->Force(NetworkAccess::Internet);
    // The network alone brings the state back to asking online; nobody has to tap anything.
    WaitForState(u"ReloginOnlineState"_s);
}

TEST_F(AuthenticationManagerTest, ARestartWithTheServersDownWorksOfflineWithTheStoredUser) {
    SignIn();
    database.Save(Order);
    const std::optional<AuthenticationUser> signedIn = StoredUser();
    Stop();
    // Forgets the events of the first run, so that the empty list checked below speaks for the
    // restart only.
    events.clear();
    backend.SetReachable(false);

    Start();
    WaitForState(u"OfflineStartOrAccessExpiredCasOfflineState"_s);
    // The package check runs with the stored user although no server was reached, so the app can
    // open with the data it has.
    EXPECT_EQ(afterLogin->Users.last(), *signedIn);
    EXPECT_EQ(Await(manager->GetUserAsync()), signedIn);
    EXPECT_EQ(Await(manager->GetAccessTokenAsync()), signedIn->AccessToken());
    EXPECT_EQ(host->Trace.last(), u"hide"_s);
    EXPECT_EQ(events, QStringList());
    EXPECT_TRUE(DatabaseExists());
    EXPECT_TRUE(log.Contains("AuthenticationManager: Switch to state StartupOfflineState"));

    // Forced, the refresh still cannot run, and the user stays.
    EXPECT_EQ(Await(manager->RefreshTokenAsync()), RefreshStatus::CannotLogIn);
    EXPECT_EQ(StateName(), u"OfflineStartOrAccessExpiredCasOfflineState"_s);
}

TEST_F(AuthenticationManagerTest, OfflineWhileTheServiceIsBackTheTokenIsRefreshedAfterAMinute) {
    SignIn();
    Stop();
    backend.SetReachable(false);
    // Created between Stop and Start, so that the wait of the offline state is registered with
    // these timers and not with real time.
    ManualTimers timers;
    Start();
    WaitForState(u"OfflineStartOrAccessExpiredCasOfflineState"_s);
    backend.SetReachable(true);
    backend.ForgetRequests();

    // Time may move only once the wait is registered. The refresh is then due at 59 + 1 = 60
    // seconds, and the check between the two steps shows that it does not come early.
    timers.WaitForDelay(OfflineStartOrAccessExpiredCasOfflineState::Minute);
    timers.Advance(std::chrono::seconds(59));
    EXPECT_EQ(Refreshes(), 0);
    timers.Advance(std::chrono::seconds(1));
    WaitUntil([&] { return StateName() == u"LoggedInState"_s && host->Trace.last() == u"hide"_s; });
    EXPECT_EQ(Refreshes(), 1);
}

TEST_F(AuthenticationManagerTest, OfflineWhileInTheBackgroundTheMinuteBeforeTheRefreshStartsWithTheResume) {
    SignIn();
    Stop();
    backend.SetReachable(false);
    ManualTimers timers;
    Start();
    // The pause is announced before the offline state is reached, so the state has to look at it
    // on entry and must not start its wait.
    manager->NotifyApplicationPaused();
    WaitForState(u"OfflineStartOrAccessExpiredCasOfflineState"_s);
    backend.SetReachable(true);
    backend.ForgetRequests();
    // Work still in the queue could start the wait later. Running it first makes the missing delay
    // below a real result.
    RunQueuedWork();
    EXPECT_THAT(timers.PendingDelays(),
                testing::Not(testing::Contains(OfflineStartOrAccessExpiredCasOfflineState::Minute)));

    manager->NotifyApplicationResumed();
    timers.WaitForDelay(OfflineStartOrAccessExpiredCasOfflineState::Minute);
    timers.Advance(std::chrono::seconds(59));
    // The service has been back since before the resume, yet the full minute counts from the
    // resume.
    EXPECT_EQ(Refreshes(), 0);
    timers.Advance(std::chrono::seconds(1));
    WaitUntil([&] { return StateName() == u"LoggedInState"_s; });
    EXPECT_EQ(Refreshes(), 1);
}

// The minute's wait that a resume starts belongs to the offline state: a refresh that leaves it ends the wait.
TEST_F(AuthenticationManagerTest, TheRefreshCheckThatAResumeStartsEndsWhenItsStateIsLeft) {
    SignIn();
    Stop();
    backend.SetReachable(false);
    ManualTimers timers;
    Start();
    manager->NotifyApplicationPaused();
    WaitForState(u"OfflineStartOrAccessExpiredCasOfflineState"_s);
    backend.SetReachable(true);
    manager->NotifyApplicationResumed();
    // The wait must really be running before the refresh, or its absence at the end would prove
    // nothing.
    timers.WaitForDelay(OfflineStartOrAccessExpiredCasOfflineState::Minute);

    EXPECT_EQ(Await(manager->RefreshTokenAsync()), RefreshStatus::LoggedIn);
    WaitUntil([&] { return StateName() == u"LoggedInState"_s; });
    // Gives the ended wait the chance to leave the timers before they are read.
    RunQueuedWork();
    EXPECT_THAT(timers.PendingDelays(),
                testing::Not(testing::Contains(OfflineStartOrAccessExpiredCasOfflineState::Minute)));
}

TEST_F(AuthenticationManagerTest, ALogoutWithUnsentChangesWarnsAndOnlyAConfirmedOneDeletesEverything) {
    SignIn();
    database.Save(Order);
    // The text is taken from the database itself, so the dialog below has to show the listener's
    // objection word for word.
    const QString warning = *Await(database->OnLogoutRequestedAsync());
    // Cookies have to exist now; otherwise finding none after the logout would not show that they
    // were deleted.
    ASSERT_FALSE(http->GetCookieContainer()->AllCookies().isEmpty());

    // Cancelling must leave the user, the database and the cookies as they are, so each of the
    // three is checked before the confirmed logout.
    host->Choice = u"cancelLogout"_s;
    Await(manager->PerformLogoutAsync());
    EXPECT_EQ(host->Trace.last(), u"dialog:"_s + Texts::General("Logout") + u'|' + warning);
    EXPECT_EQ(StateName(), u"LoggedInState"_s);
    EXPECT_TRUE(StoredUser());
    EXPECT_TRUE(DatabaseExists());
    EXPECT_FALSE(http->GetCookieContainer()->AllCookies().isEmpty());
    EXPECT_TRUE(log.Contains("LogoutDialogAsync cancelled"));
    EXPECT_TRUE(log.Contains("Logout cancelled"));

    host->Choice = u"acceptLogout"_s;
    // Keeps the sign-in that follows the logout at its first screen. Without this the scripted
    // user would sign in again and store a new user before the checks.
    screens->HoldProviders = true;
    Await(manager->PerformLogoutAsync());
    EXPECT_TRUE(host->Trace.contains("log modifications"));
    EXPECT_FALSE(StoredUser());
    EXPECT_FALSE(DatabaseExists());
    EXPECT_TRUE(http->GetCookieContainer()->AllCookies().isEmpty());
    // The first two events, CleanUpOrdered and LoggedIn, belong to the sign-in. What follows shows
    // the order: first the logout is announced, then the signed-out start orders its clean-up.
    EXPECT_EQ(events.mid(2), QStringList({"Unauthenticated", "CleanUpOrdered"}));
    EXPECT_EQ(StateName(), u"NotLoggedInOnlineState"_s);
}

TEST_F(AuthenticationManagerTest, AListenerThatCannotTellWhetherItObjectsAsksTheUserWithItsFailure) {
    // One listener fails while it is being called, the other returns normally but hands over a
    // task that has failed. Both have to count as an objection: taking a failure for consent could
    // delete unsent changes.
    const std::function<void(LogoutRequestedArgs&)> listeners[] = {
        [](LogoutRequestedArgs&) { throw Exception(u"The outbox cannot be read."_s); },
        [](LogoutRequestedArgs& args) {
            args.PossiblyRequestCancel(Task<std::optional<QString>>::FromException(
                std::make_exception_ptr(Exception(u"The outbox cannot be read."_s))));
        },
    };
    SignIn();
    for (const auto& listener : listeners) {
        // The subscription lives for one pass, so the second listener is tested without the first.
        const Subscription failing = manager->LogoutRequested.Subscribe(listener);
        host->Choice = u"cancelLogout"_s;
        Await(manager->PerformLogoutAsync());
        // The message of the exception takes the place of the usual warning, so the user sees why
        // the question could not be answered.
        EXPECT_EQ(host->Trace.last(), u"dialog:"_s + Texts::General("Logout") + u"|The outbox cannot be read."_s);
        EXPECT_EQ(StateName(), u"LoggedInState"_s);
        EXPECT_TRUE(StoredUser());
        EXPECT_TRUE(DatabaseExists());
    }

    // The user may still log out, as from any objection.
    const Subscription failing = manager->LogoutRequested.Subscribe(listeners[0]);
    host->Choice = u"acceptLogout"_s;
    screens->HoldProviders = true;
    Await(manager->PerformLogoutAsync());
    EXPECT_FALSE(StoredUser());
    EXPECT_FALSE(DatabaseExists());
}

TEST_F(AuthenticationManagerTest, ACleanUpThatFailsOrReportsAnErrorStopsAtTheErrorScreenWithIt) {
    // The first listener reports its error through the arguments and returns a completed task, the
    // second one throws. Both have to end at the same screen with the same text.
    const std::function<Task<>(CleanUpOrderedEventArgs&)> listeners[] = {
        [](CleanUpOrderedEventArgs& args) {
            args.AddError(u"The attachments cannot be deleted."_s);
            return Task<>();
        },
        [](CleanUpOrderedEventArgs&) -> Task<> { throw Exception(u"The attachments cannot be deleted."_s); },
    };
    for (const auto& listener : listeners) {
        SignIn();
        // Subscribed after the sign-in, because the signed-out start before it orders a clean-up
        // as well and would fail at once. Here the clean-up after the logout is the one that
        // fails.
        const Subscription failing = manager->CleanUpOrdered.Subscribe(listener);
        host->Choice = u"acceptLogout"_s;
        Await(manager->PerformLogoutAsync());
        WaitForState(u"FatalErrorState"_s);
        EXPECT_EQ(screens->Shown.last(),
                  u"error:|"_s + Texts::General("Login_OldData_Title") + u"|The attachments cannot be deleted."_s);
        Stop();
        // The screens outlive Stop, so they are cleared to keep the last error from satisfying the
        // check of the next pass.
        screens->Shown.clear();
    }
}

// The user taps Logout right after leaving an edit whose script still saves what they typed: the logout must look
// for unsent changes once that save is in, and gives up waiting only after the patience.
TEST_F(AuthenticationManagerTest, ALogoutLooksForUnsentChangesOnceTheCommitsUnderWayHaveEnded) {
    SignIn();
    ManualTimers timers;
    host->Choice = u"cancelLogout"_s;
    // Plays a save that is still under way. It counts as such until the subscription is reset.
    Subscription due = DueCommits::Begin();
    Task<> logout = manager->PerformLogoutAsync();
    // Once this delay is pending, the logout is known to be waiting for the commit. The order is
    // saved only now, so a logout that had looked for changes before its wait would miss it.
    timers.WaitForDelay(LogoutConditions::DueCommitsPatience);
    database.Save(Order);
    due.Reset();
    Await(std::move(logout));
    const QString warning = Texts::General("LoggedInUserInfo_OpenModifications_Dialog_Text");
    EXPECT_EQ(host->Trace.last(), u"dialog:"_s + Texts::General("Logout") + u'|' + warning);
    EXPECT_EQ(StateName(), u"LoggedInState"_s);
    ASSERT_TRUE(DatabaseExists());

    host->Trace.clear();
    due = DueCommits::Begin();
    logout = manager->PerformLogoutAsync();
    timers.WaitForDelay(LogoutConditions::DueCommitsPatience);
    // The commit is never ended this time. After the whole patience the logout goes on all the
    // same and still asks about the order saved before.
    timers.Advance(LogoutConditions::DueCommitsPatience);
    Await(std::move(logout));
    EXPECT_EQ(host->Trace.value(0), u"dialog:"_s + Texts::General("Logout") + u'|' + warning);
    EXPECT_TRUE(log.Contains("commits of the user's input have not ended after 10 seconds"));
}

TEST_F(AuthenticationManagerTest, OfflineALogoutAsksFirstAndAWarningClosedWithoutAChoiceKeepsEverything) {
    SignIn();
    // Without a network, signing in again would not be possible, so the user is asked even with nothing unsent.
    connectivity->Force(NetworkAccess::None);
    host->Choice = u"cancelLogout"_s;
    Await(manager->PerformLogoutAsync());
    EXPECT_EQ(host->Trace.last(),
              u"dialog:"_s + Texts::General("Logout") + u'|' + Texts::General("LoggedInUserInfo_Offline_Dialog_Text"));
    EXPECT_TRUE(StoredUser());
    EXPECT_FALSE(events.contains(u"Unauthenticated"_s));

    connectivity->Force(NetworkAccess::Internet);
    database.Save(Order);
    // A dialog closed without a choice returns no value, which has to count as a cancel and not as
    // consent.
    host->Choice.reset();
    // The trace already holds a dialog from the offline part, so the number before and after is
    // compared to prove that the user was asked once more.
    const qsizetype dialogs = host->Trace.filter(u"dialog:"_s).size();
    Await(manager->PerformLogoutAsync());
    EXPECT_EQ(host->Trace.filter(u"dialog:"_s).size(), dialogs + 1);
    EXPECT_TRUE(StoredUser());
    EXPECT_TRUE(DatabaseExists());
    EXPECT_NE(Await(database->OnLogoutRequestedAsync()), std::nullopt);
    EXPECT_FALSE(events.contains(u"Unauthenticated"_s));
}

TEST_F(AuthenticationManagerTest, ALogoutConfirmedWhileTheTokenWasRenewedOrGivenUpStillLogsOut) {
    // While the dialog is open, a caller's token request moves the sign-in on: renewed online, given up offline.
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "renewed" : "offline");
        Await(AuthenticationStore(FileSecrets()).RemoveUserAsync());
        clock->Set(DateTimeService().Now());
        SignIn();
        database.Save(Order);
        if (!online)
            connectivity->Force(NetworkAccess::None);
        // Keeps the dialog open until the task is completed, so that the sign-in can change
        // underneath it.
        host->Held.emplace();
        host->Choice = u"acceptLogout"_s;
        const Task<> logout = manager->PerformLogoutAsync();
        WaitUntil([&] { return host->Trace.last().startsWith(u"dialog:"_s); });

        clock->Advance(TimeSpan(std::chrono::minutes(56)));
        // The token has four minutes left, so this request starts a refresh. Online it renews the
        // user; without a network it moves the manager to the offline state.
        Await(manager->GetAccessTokenAsync());
        EXPECT_EQ(StateName(), online ? u"LoggedInState"_s : u"OfflineStartOrAccessExpiredCasOfflineState"_s);

        screens->HoldProviders = true;
        host->Held->SetCompleted();
        // The confirmation was given for an earlier state than the one now reached. It must still
        // take effect there, and without a second dialog.
        Await(logout);
        EXPECT_FALSE(StoredUser());
        EXPECT_FALSE(DatabaseExists());
        EXPECT_TRUE(events.contains(u"Unauthenticated"_s));
        EXPECT_EQ(host->Trace.filter(u"dialog:"_s).size(), 1) << "the user was asked once";
        // Undone for the next pass: the dialog opens freely again, the records are empty, the
        // network is back and the provider screen no longer holds.
        host->Held.reset();
        host->Trace.clear();
        events.clear();
        connectivity->Force(NetworkAccess::Internet);
        screens->HoldProviders = false;
        Stop();
    }
}

TEST_F(AuthenticationManagerTest, TwoLogoutsConfirmedTogetherLogOutOnce) {
    SignIn();
    database.Save(Order);
    host->Held.emplace();
    host->Choice = u"acceptLogout"_s;
    screens->HoldProviders = true;
    const Task<> first = manager->PerformLogoutAsync();
    const Task<> second = manager->PerformLogoutAsync();
    // Both dialogs have to be open before the answer is given. The one held task then confirms
    // both logouts together.
    WaitUntil([&] { return host->Trace.filter(u"dialog:"_s).size() == 2; });
    host->Held->SetCompleted();
    Await(first);
    // The second logout finds the work already done. It must complete too, without running the
    // deletion and its event a second time.
    Await(second);
    EXPECT_EQ(events.count(u"Unauthenticated"_s), 1);
    EXPECT_EQ(log.Text(LogLevel::Info).count(u"Switch to state LogoutInProgressState"_s), 1);
    EXPECT_EQ(StateName(), u"NotLoggedInOnlineState"_s);
}

TEST_F(AuthenticationManagerTest, TheNextSignInWaitsUntilTheLogoutHasDeletedEverything) {
    SignIn();
    const TaskCompletionSource<> packageDeleted;
    // The listener returns a task that stays open, as if the package took long to delete. The
    // logout has to wait for that task and not just for the call.
    subscriptions_ += manager->Unauthenticated.Subscribe([&] { return packageDeleted.GetTask(); });
    const QStringList shown = screens->Shown;
    screens->HoldProviders = true;

    const Task<> logout = manager->PerformLogoutAsync();
    WaitForState(u"LogoutInProgressState"_s);
    // Whatever could lead to the next screen has run by now, so an unchanged list shows that the
    // sign-in is really held back.
    RunQueuedWork();
    EXPECT_EQ(screens->Shown, shown);
    packageDeleted.TrySetCompleted();
    Await(logout);
    WaitUntil([&] { return screens->Shown.size() > shown.size(); });
    EXPECT_EQ(screens->Shown.last(), u"providers"_s);
}

TEST_F(AuthenticationManagerTest, APackageGivenUpAtStartUpAsksBeforeItLogsOutAndDeletesUnsentChanges) {
    SignIn();
    database.Save(Order);
    Stop();
    // A false outcome means that the package was given up. For a user with unsent changes this
    // leads to the logout dialog and not straight to a deletion.
    afterLogin->Outcome = false;
    host->Choice = u"cancelLogout"_s;

    Start();
    // The sign-in accounts for the first check, the restart for the second. A third one comes only
    // after the dialog was cancelled and the package tried again.
    WaitUntil([&] { return afterLogin->Users.size() >= 3; });
    EXPECT_TRUE(host->Trace.last().startsWith(u"dialog:"_s));
    EXPECT_TRUE(StoredUser());
    EXPECT_TRUE(DatabaseExists());

    // Each time the package is given up again, until the user confirms.
    host->Choice = u"acceptLogout"_s;
    screens->HoldProviders = true;
    // The clean-up of the signed-out start follows the logout.
    WaitUntil([&] { return events.count(u"CleanUpOrdered"_s) == 2; });
    // The second CleanUpOrdered marks the end of the logout: the first one came with the sign-in,
    // and the cancelled rounds order none.
    EXPECT_EQ(StateName(), u"NotLoggedInOnlineState"_s);
    EXPECT_FALSE(StoredUser());
    EXPECT_FALSE(DatabaseExists());
    EXPECT_TRUE(events.contains("Unauthenticated"));
}

TEST_F(AuthenticationManagerTest, AStoreThatCannotBeOpenedShowsTheErrorAndDeletesNothing) {
    database.Save(Order);
    Start(std::make_shared<LockedStorage>());
    WaitUntil([&] { return !screens->Shown.isEmpty(); });
    EXPECT_EQ(StateName(), u"FatalErrorState"_s);
    // What the store says of itself is what the user can act on.
    EXPECT_EQ(screens->Shown.last(), u"error:|"_s + Texts::General("Login_OldData_Title") + u'|' +
                                         Texts::General("SignIn_SecureStoreUnusable", u"locked"_s));
    EXPECT_EQ(Texts::General("SignIn_SecureStoreUnusable", u"locked"_s),
              u"The store that keeps the signed-in user cannot be used. locked"_s);
    // An unreadable store must not be taken for an empty one. A start without a user orders a
    // clean-up, which would delete the database of a user who is only out of reach.
    EXPECT_EQ(events, QStringList());
    EXPECT_TRUE(DatabaseExists());
    EXPECT_EQ(Await(manager->GetAccessTokenAsync()), std::nullopt);
}

TEST_F(AuthenticationManagerTest, ASignInThatCannotBeKeptSaysWhatTheStoreAnswered) {
    const auto store = std::make_shared<WritesFailing>(FileSecrets());
    // Set before the start: reading works and finds nobody, so the user goes through the whole
    // sign-in, and the store fails only when the result has to be kept.
    store->Fails = true;
    Start(store);
    WaitForState(u"FatalErrorState"_s);
    WaitUntil([&] { return !screens->Shown.isEmpty() && screens->Shown.last().startsWith(u"error:"_s); });
    EXPECT_EQ(screens->Shown.last(), u"error:|"_s + Texts::General("Login_OldData_Title") + u'|' +
                                         Texts::General("SignIn_SecureStoreUnusable", u"locked"_s));
    // A user who could not be stored is not announced, so listeners do not start work for a
    // sign-in that would be gone after a restart.
    EXPECT_FALSE(events.contains(u"LoggedIn"_s));
}

TEST_F(AuthenticationManagerTest, AStoreThatCannotKeepTheRenewedUserEndsInTheErrorStateNotOffline) {
    const auto store = std::make_shared<WritesFailing>(FileSecrets());
    Start(store);
    WaitUntil([&] { return StateName() == u"LoggedInState"_s && host->Trace.contains(u"hide"_s); });
    clock->Advance(TimeSpan(std::chrono::minutes(10)));
    // The sign-in has been stored by now, so it is the refreshed user whose write fails.
    store->Fails = true;

    EXPECT_EQ(Await(manager->RefreshTokenAsync()), RefreshStatus::CannotLogIn);
    WaitForState(u"FatalErrorState"_s);
    // The service did renew the user, so neither the network nor the sign-in is at fault. Working
    // offline would hide that the store is the problem, hence the error state.
    EXPECT_EQ(Refreshes(), 1);
    EXPECT_FALSE(events.contains(u"Unauthenticated"_s));
}

TEST_F(AuthenticationManagerTest, WithoutANetworkAFirstStartWaitsForItOrForRetry) {
    connectivity->Force(NetworkAccess::None);
    Start();
    WaitUntil([&] { return !screens->Shown.isEmpty(); });
    EXPECT_EQ(StateName(), u"NotLoggedInOfflineState"_s);
    EXPECT_EQ(screens->Shown.last(), u"error:|"_s + Texts::General("LoginNoConnectionMessage") + u'|' +
                                         Texts::General("LoginGenericErrorMessage"));
    EXPECT_EQ(Texts::General("LoginNoConnectionMessage"), u"No connection to server"_s);

    // A network without access to the internet is not enough to leave the offline state. The
    // queued work is run first, so that a wrong switch would have happened by the time of the
    // check.
    connectivity->Force(NetworkAccess::Local);
    RunQueuedWork();
    EXPECT_EQ(StateName(), u"NotLoggedInOfflineState"_s);
    connectivity->Force(NetworkAccess::Internet);
    WaitForState(u"LoggedInState"_s);
    EXPECT_TRUE(log.Contains("ConnectivityChecker: ping was successful."));
}

TEST_F(AuthenticationManagerTest, AFreshInstallationForgetsAUserThatAnEarlierOneLeftBehind) {
    SignIn();
    Stop();
    // These settings mark that the app was started before. Removing them while the secrets stay
    // plays a new installation that finds the store of an earlier one.
    Await(settings->RemoveSettingsAsync<AuthenticationManagerSettings>());
    screens->HoldProviders = true;

    Start();
    WaitForState(u"NotLoggedInOnlineState"_s);
    EXPECT_FALSE(StoredUser());
    EXPECT_TRUE(log.Contains("the app was never started before, user and token were deleted."));
}

TEST_F(AuthenticationManagerTest, TheSignInOfAnEarlierReleaseIsMovedIntoTheOneStoredUserAndRefreshed) {
    const std::shared_ptr<ISecureStorage> store = FileSecrets();
    const QString userId = backend.FirstUser().Id;
    // The older layout spreads the sign-in over several keys. They are written straight into the
    // store, past AuthenticationStore, which knows only the one user.
    Await(store->SetAsync(u"refresh_token"_s, backend.Auth().IssueRefreshToken(userId)));
    Await(store->SetAsync(
        u"userInfo"_s, ToJson(ValueMap{{"user_id", userId},
                                       {"instance_type", "1"},
                                       {"custom_attributes", R"({"hsu": "http://h/hub", "instance_url": "http://h/"})"},
                                       {"custom_permissions", "{}"}})));
    Await(store->SetAsync(u"access_token"_s, ToJson(ValueMap{{"Token", backend.AccessToken()}})));
    Await(store->SetAsync(u"pro"_s, u"azureAd"_s));

    Start();
    WaitUntil(
        [&] { return log.Contains("InitializingState: start HandleLegacyDataAsync: legacy handling finished."); });
    // The log entry marks the end of the move, not of the start. The refresh that follows has to
    // be over before the user is read.
    WaitUntil([&] { return StateName() != u"InitializingState"_s && StateName() != u"RefreshingTokenInitialState"_s; });
    EXPECT_TRUE(log.Contains("AuthenticationManager: Switch to state RefreshingTokenInitialState"));
    // The older data itself counts as proof of an earlier start. Otherwise the rule for a fresh
    // installation would delete the user who has just been moved.
    EXPECT_TRUE(log.Contains("the app was already started before."));
    // The old keys have to go, or the next start would move them again over a newer user.
    for (const QString key : {"refresh_token", "access_token", "userInfo", "pro"})
        EXPECT_EQ(Await(store->GetAsync(key)), std::nullopt) << key.toStdString();
    EXPECT_EQ(StoredUser()->UserId, userId);
    EXPECT_EQ(Refreshes(), 1);
}

TEST_F(AuthenticationManagerTest, ALogoutFromUnusableDataOfAnEarlierReleaseLeavesItBehindForGood) {
    // A refresh token without the user's claims cannot be moved, and stops every start at the error screen.
    Await(FileSecrets()->SetAsync(u"refresh_token"_s, backend.Auth().IssueRefreshToken(backend.FirstUser().Id)));
    Start();
    WaitUntil([&] { return !screens->Shown.isEmpty(); });
    EXPECT_EQ(StateName(), u"FatalErrorState"_s);
    ASSERT_TRUE(screens->LogoutOffered.last());

    host->Choice = u"acceptLogout"_s;
    screens->HoldProviders = true;
    // The logout has to work from the error state without a user, and it has to remove the old key
    // too. With the key still there, the restart below would end at the same error.
    Await(manager->PerformLogoutAsync());
    EXPECT_EQ(Await(FileSecrets()->GetAsync(u"refresh_token"_s)), std::nullopt);
    Stop();
    screens->Shown.clear();
    Start();
    WaitUntil([&] { return !screens->Shown.isEmpty(); });
    EXPECT_EQ(StateName(), u"NotLoggedInOnlineState"_s);
    EXPECT_EQ(screens->Shown, QStringList{"providers"});
}

TEST_F(AuthenticationManagerTest, TheLaunchSwitchNamesTheAuthenticationServiceForTheWholeRun) {
    TestBackend other;
    // The user has to exist at the other backend, since the form is now filled in there.
    browser->Fields = {{"user", other.FirstUser().Id}};
    Start(nullptr, {"-authenticationUrl", other.Url()});
    WaitForState(u"LoggedInState"_s);
    EXPECT_EQ(manager->AuthServerBaseUrl(), QUrl(other.Url()));
    EXPECT_TRUE(log.Contains("Using AuthServer: " + other.Url() + " From Command Line? yes"));
    // The backend whose address is installed saw no token request, so the switch replaces its
    // address and does not merely come before it.
    EXPECT_TRUE(backend.Requests({DevHub::Paths::Token}).isEmpty());
}

TEST_F(AuthenticationManagerTest, AnUnusableServiceAddressNamesItsSettingAndValueOnTheErrorScreen) {
    struct Case {
        const char* Name;
        QStringList Switches;
        QUrl Installed;
        QString Description;
    };
    const QUrl service(backend.Url());
    // In the first two cases the installed address is usable and still not taken: a wrong switch
    // is an error and does not fall back. The third case has no switch and no address, and names
    // the installation setting instead.
    for (const Case& c : {
             Case{
                 "a switch without a scheme",
                 {"-authenticationUrl", "sign-in.example.com"},
                 service,
                 Texts::General("SignIn_AuthServerAddressUnusable", u"-authenticationUrl"_s, u"sign-in.example.com"_s)},
             Case{"a switch of another scheme",
                  {"-authenticationUrl", "ftp://sign-in.example.com"},
                  service,
                  Texts::General("SignIn_AuthServerAddressUnusable", u"-authenticationUrl"_s,
                                 u"ftp://sign-in.example.com"_s)},
             Case{"no address installed",
                  {},
                  QUrl(),
                  Texts::General("SignIn_AuthServerAddressMissing", u"authentication.url"_s)},
         }) {
        SCOPED_TRACE(c.Name);
        // Ends the run of the case before, so that its switches and address do not carry over.
        Stop();
        screens->Shown.clear();
        authServerUrl = c.Installed;
        Start(nullptr, c.Switches);
        WaitUntil([&] { return !screens->Shown.isEmpty(); });
        EXPECT_EQ(StateName(), u"FatalErrorState"_s);
        EXPECT_EQ(screens->Shown.last(), u"error:|"_s + Texts::General("Login_OldData_Title") + u'|' + c.Description);
        EXPECT_TRUE(screens->LogoutOffered.last());
    }
    // The checks above compare one looked-up text with another. This one pins the wording, so a
    // missing entry could not pass unnoticed.
    EXPECT_EQ(Texts::General("SignIn_AuthServerAddressUnusable", u"-authenticationUrl"_s, u"x"_s),
              u"The address of the sign-in service that -authenticationUrl gives cannot be used: \"x\". Please ask "
              u"your administrator to correct it."_s);
    EXPECT_TRUE(log.Contains("The installation setting authentication.url gives no http or https address"));
}

TEST_F(AuthenticationManagerTest, ADamagedMarkerOfAnEarlierStartStillCountsAndKeepsTheStoredUser) {
    SignIn();
    Stop();
    QFile marker(folder.filePath(
        u"settings/Korvid.Components.AuthenticationManager.States.AuthenticationManagerSettings.json"_s));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The beginning of a JSON object that breaks off, as after an interrupted write. The file
    // exists but cannot be read.
    marker.write("{\"");
    marker.close();

    Start();
    WaitForState(u"LoggedInState"_s);
    // Taking the damaged marker for a missing one would make this a fresh installation, and the
    // stored user would be deleted.
    EXPECT_EQ(StoredUser()->UserId, backend.FirstUser().Id);
    EXPECT_TRUE(log.Contains("the marker of an earlier start is damaged"));
    EXPECT_TRUE(Await(settings->LoadSettingsAsync<AuthenticationManagerSettings>())) << "written anew";
}

TEST_F(AuthenticationManagerTest, TheNetworkBackWithTheServiceStillDownSwitchesAfterFivePings) {
    connectivity->Force(NetworkAccess::None);
    screens->HoldProviders = true;
    Start();
    WaitUntil([&] { return !screens->Shown.isEmpty(); });
    backend.SetReachable(false);
    // Created while the manager still waits for the network, so the pauses between the pings are
    // registered here and take no real time.
    ManualTimers timers;

    connectivity->Force(NetworkAccess::Internet);
    // A ping may also wait for its own time-out, so time moves on a second at a time until the checker gives up. The
    // state cannot tell when: the online state that follows fails to reach the service too and may be back offline
    // before it is read.
    const QString givenUp = u"ConnectivityChecker: ping was not successful, we continue anyways."_s;
    int seconds = 0;
    while (!log.Contains(givenUp) && seconds < 30) {
        // Time is moved only when something waits for it. The second condition ends the wait when
        // the checker gives up without a further delay.
        WaitUntil([&] { return !timers.PendingDelays().empty() || log.Contains(givenUp); });
        timers.Advance(std::chrono::seconds(1));
        ++seconds;
    }
    // The limit of 30 steps only keeps a checker that never gives up from blocking the test. The
    // five failed pings are counted in the log, because their spacing may vary with the time-out
    // of each one.
    EXPECT_GE(seconds, 5);
    EXPECT_EQ(log.Text().count(u"Exception from ping try"_s), 5);
    WaitUntil([&] { return log.Contains("AuthenticationManager: Switch to state NotLoggedInOnlineState"); });
}

} // namespace
} // namespace Korvid
