/*
 * Answers questions about the signed-in user by passing them to the state object of the moment,
 * and serves those states in turn with clients, screens, cookies and events. A public call checks
 * its thread and gives a lambda to RunStateAgnosticAsync, which supplies the current state and a
 * token; the result comes back as a task. The constructor enters the first state unless told not
 * to, and NotifyApplicationInitialized must follow so that this state learns the launch switch.
 * HTTP and OpenID Connect clients are built at first use and then kept. A failure while a state
 * initializes ends in HandleStateInitializationException, which picks the state to show next.
 */
#include "auth/manager/AuthenticationManager.h"

#include "auth/errors/SignInExceptions.h"
#include "auth/login/ILoginScreens.h"
#include "auth/login/LoginDialogues.h"
#include "auth/manager/IAuthenticationAfterLoginTaskProvider.h"
#include "auth/manager/ISignInHost.h"
#include "auth/oidc/OidcClientWrapper.h"
#include "auth/states/AuthenticationManagerStates.h"
#include "auth/states/FatalErrorState.h"
#include "auth/storage/AuthenticationStorageLegacy.h"
#include "auth/storage/AuthenticationStore.h"
#include "auth/user/UserAndEnvironmentUtils.h"
#include "foundation/launch/CommandLineArguments.h"
#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "platform/http/IHttpClientProvider.h"
#include "platform/secrets/ISecureStorage.h"

namespace Korvid {

// `secrets` is copied into both stores rather than moved, because a move into the first would
// leave the second with a null pointer. The host, the screens and the after-login provider are
// stored as they come and resolved only when a method calls them, so nothing here may rely on
// them.
AuthenticationManager::AuthenticationManager(Deferred<IAuthenticationAfterLoginTaskProvider> afterLogin,
                                             Deferred<ISignInHost> host, Deferred<ILoginScreens> screens,
                                             std::shared_ptr<ISecureStorage> secrets,
                                             std::shared_ptr<ISettingsStorageProvider> settings,
                                             std::shared_ptr<IConnectivity> connectivity,
                                             std::shared_ptr<IHttpClientProvider> http,
                                             std::shared_ptr<IDateTimeService> clock,
                                             std::shared_ptr<IBrowserService> browser, Options options)
    : afterLogin_(std::move(afterLogin)),
      host_(std::move(host)),
      screens_(std::move(screens)),
      store_(std::make_shared<AuthenticationStore>(secrets)),
      legacyStore_(std::make_unique<AuthenticationStorageLegacy>(secrets)),
      settings_(std::move(settings)),
      connectivity_(std::move(connectivity)),
      http_(std::move(http)),
      clock_(std::move(clock)),
      browser_(std::move(browser)),
      credentials_(std::move(options.Credentials)),
      authServerBaseUrl_(std::move(options.AuthServerUrl)) {
    // This comes last because a state reaches the stores, the settings and the clients through
    // this object, and they must all be in place before it asks.
    if (options.EnterFirstState)
        SetInitialState(AuthenticationManagerStates::Initializing());
}

// Defaulted here and not in the header, since destroying the unique_ptr to
// AuthenticationStorageLegacy needs the complete type, which the header only declares.
AuthenticationManager::~AuthenticationManager() = default;

// The calls of the facade, each answered by the state of the moment.

Task<std::optional<QString>> AuthenticationManager::GetAccessTokenAsync() {
    // This function is no coroutine, so the check runs in the call itself and not at some later
    // await. The other calls that return RunStateAgnosticAsync directly keep the same order.
    thread_.Check();
    // The lambda may run more than once, with another state each time. It must therefore use the
    // state and token it is given and keep neither for later.
    return RunStateAgnosticAsync([](AuthenticationManagerStateBase& state, CancellationToken token) {
        return state.GetAccessTokenAsync(token);
    });
}

Task<std::optional<SignedInEndpoint>> AuthenticationManager::GetSignedInEndpointAsync(SignedInService service) {
    thread_.Check();
    // Address and token are fetched inside one lambda, so that a repeat starts both again. Two
    // separate calls to RunStateAgnosticAsync could pair the token of one state with the address
    // of the next.
    return RunStateAgnosticAsync([service](AuthenticationManagerStateBase& state, CancellationToken token) {
        return EndpointOfAsync(state, service, std::move(token));
    });
}

// Address and token are both asked of the one state, whose user never changes; a state that is left in between has
// the next one asked again, as for any call. The running call keeps the state alive.
Task<std::optional<SignedInEndpoint>> AuthenticationManager::EndpointOfAsync(AuthenticationManagerStateBase& state,
                                                                             SignedInService service,
                                                                             CancellationToken token) {
    // Both start empty, so a service that gets no address in the switch ends in the nullopt below.
    std::optional<QString> bearer;
    std::optional<QUrl> address;
    switch (service) {
    // The hub's address is a property of the user, while the backend addresses below are asked of
    // the state directly. With no user the address stays empty, and a token already fetched is
    // dropped.
    case SignedInService::HubServer: {
        bearer = co_await state.GetAccessTokenAsync(token);
        // The await before this may have taken long enough for the state to be left. Throwing here
        // keeps the second question from going to a state that no longer counts.
        token.ThrowIfCancellationRequested();
        const std::optional<AuthenticationUser> user = co_await state.GetUserAsync(token);
        if (user)
            address = user->HubServerUrl;
        break;
    }
    // Both backend services use the same backend token and differ only in their address.
    case SignedInService::BackendWebService:
        bearer = co_await state.GetBackendAccessTokenAsync(token);
        token.ThrowIfCancellationRequested();
        address = co_await state.GetBackendWebServiceBaseUrlAsync(token);
        break;
    case SignedInService::BackendCustomWebService:
        bearer = co_await state.GetBackendAccessTokenAsync(token);
        token.ThrowIfCancellationRequested();
        address = co_await state.GetBackendCustomWebServiceBaseUrlAsync(token);
        break;
    }
    // The last await needs its own check, or a pair from a state left during it would be returned
    // as current.
    token.ThrowIfCancellationRequested();
    // Only a missing address means that there is no endpoint. An address without a token is still
    // returned, with an empty Token, so callers must look at Token before they use it.
    if (!address)
        co_return std::nullopt;
    co_return SignedInEndpoint{.Address = *address, .Token = bearer};
}

Task<std::optional<UserPropertiesForDatabase>> AuthenticationManager::GetUserPropertiesAsync() {
    thread_.Check();
    // Goes through the public GetUserAsync, so a change of state during the call is dealt with
    // there. The optional is passed on as it is, which leaves the case of no user to
    // GetPropertiesForDatabase.
    co_return UserAndEnvironmentUtils::GetPropertiesForDatabase(co_await GetUserAsync());
}

Task<RefreshStatus> AuthenticationManager::RefreshTokenAsync() {
    thread_.Check();
    return RunStateAgnosticAsync(
        [](AuthenticationManagerStateBase& state, CancellationToken token) { return state.RefreshTokenAsync(token); });
}

Task<bool> AuthenticationManager::IsOnlineLoginUrlAsync(QUrl uri) {
    thread_.Check();
    // The address is captured by value and copied into the call, not moved out of the capture,
    // because a second run of the lambda needs it again.
    return RunStateAgnosticAsync([uri](AuthenticationManagerStateBase& state, CancellationToken token) {
        return state.IsOnlineLoginUrlAsync(uri, token);
    });
}

Task<std::optional<QUrl>> AuthenticationManager::GetBackendWebServiceBaseUrlAsync() {
    thread_.Check();
    return RunStateAgnosticAsync([](AuthenticationManagerStateBase& state, CancellationToken token) {
        return state.GetBackendWebServiceBaseUrlAsync(token);
    });
}

Task<std::optional<QUrl>> AuthenticationManager::GetBackendWebPageBaseUrlAsync() {
    thread_.Check();
    return RunStateAgnosticAsync([](AuthenticationManagerStateBase& state, CancellationToken token) {
        return state.GetBackendWebPageBaseUrlAsync(token);
    });
}

Task<std::optional<QUrl>> AuthenticationManager::GetBackendCustomWebServiceBaseUrlAsync() {
    thread_.Check();
    return RunStateAgnosticAsync([](AuthenticationManagerStateBase& state, CancellationToken token) {
        return state.GetBackendCustomWebServiceBaseUrlAsync(token);
    });
}

Task<std::optional<QString>> AuthenticationManager::GetBackendAccessTokenAsync() {
    thread_.Check();
    return RunStateAgnosticAsync([](AuthenticationManagerStateBase& state, CancellationToken token) {
        return state.GetBackendAccessTokenAsync(token);
    });
}

Task<std::optional<QUrl>> AuthenticationManager::CreateSafeAuthenticatedRedirectUrlAsync(QString redirectUrl) {
    thread_.Check();
    // The text is copied for each run, for the same reason as the address in
    // IsOnlineLoginUrlAsync.
    return RunStateAgnosticAsync([redirectUrl](AuthenticationManagerStateBase& state, CancellationToken token) {
        return state.CreateSafeAuthenticatedRedirectUrlAsync(redirectUrl, token);
    });
}

Task<std::optional<AuthenticationUser>> AuthenticationManager::GetUserAsync() {
    thread_.Check();
    return RunStateAgnosticAsync(
        [](AuthenticationManagerStateBase& state, CancellationToken token) { return state.GetUserAsync(token); });
}

Task<> AuthenticationManager::PerformLogoutAsync() {
    thread_.Check();
    return RunStateAgnosticAsync(
        [](AuthenticationManagerStateBase& state, CancellationToken token) { return state.PerformLogoutAsync(token); });
}

Task<> AuthenticationManager::HandleWebSessionExpiredAsync(std::function<void()> renewed) {
    thread_.Check();
    // The callback is copied for each run as well, so a state that takes over in the middle of the
    // call still receives it.
    return RunStateAgnosticAsync([renewed](AuthenticationManagerStateBase& state, CancellationToken token) {
        return state.HandleWebSessionExpiredAsync(renewed, token);
    });
}

Task<bool> AuthenticationManager::IsSpecificBackendAsync(BackendProviderType type) {
    thread_.Check();
    return RunStateAgnosticAsync([type](AuthenticationManagerStateBase& state, CancellationToken token) {
        return state.IsSpecificBackendAsync(type, token);
    });
}

// The lifecycle

void AuthenticationManager::NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir&) {
    // The result below is set whether or not the switch was given; otherwise a start without it
    // would leave the waiting state stuck.
    thread_.Check();
    // Taken out now, since the arguments live only for this call; the first state waits for it.
    authenticationUrl_.SetResult(arguments.TryPopArgumentValue(u"authenticationUrl"_s));
}

void AuthenticationManager::NotifyApplicationResumed() {
    thread_.Check();
    // Cleared before the state is told, so that a state which asks IsApplicationPaused while it
    // handles the call already sees false.
    isApplicationPaused_ = false;
    // The local shared_ptr keeps the state alive should it switch to another one during the
    // notification. There may be no state yet, for example when Options held the first one back.
    if (const std::shared_ptr<AuthenticationManagerStateBase> state = CurrentState())
        state->NotifyApplicationResumed(CurrentStateToken());
}

// What the states ask of their owner

std::shared_ptr<IHttpClient> AuthenticationManager::HttpClient() {
    // Asked of the provider once; later calls get the same client for as long as the manager
    // lives.
    if (!httpClient_)
        httpClient_ = http_->GetHttpClient();
    return httpClient_;
}

std::shared_ptr<IOidcClientWrapper> AuthenticationManager::GetOidcClient() {
    // The service address is read when the first caller arrives. SetAuthServerBaseUrl must
    // therefore come before that, since a client already built is not built again.
    if (!oidcClient_) {
        oidcClient_ = std::make_shared<OidcClientWrapper>(
            AuthenticationManagerUtils::GetOidcClientOptions(authServerBaseUrl_, credentials_, browser_, clock_),
            http_->GetHttpClient());
    }
    return oidcClient_;
}

ILoginScreens& AuthenticationManager::Screens() {
    // Resolved at the call and not in the constructor, so the screens need to exist only once a
    // state wants them.
    return *screens_();
}

LoginDialogueContext AuthenticationManager::GetLoginContext(std::shared_ptr<ILoginStateSwitch> states) {
    // The dialogue gets shared ownership of what it uses, and the two callbacks capture the
    // provider and the deferred host instead of `this`. A dialogue that is still running thus
    // holds no pointer to the manager. Building the context also creates both clients if nobody
    // has asked for them before.
    return {.Http = HttpClient(),
            .AuthServerBaseUrl = authServerBaseUrl_,
            .ClientId = credentials_.ClientId,
            .Clock = clock_,
            .Screens = screens_(),
            .Client = GetOidcClient(),
            .Switch = std::move(states),
            .ClearCookies =
                [http = http_] {
                    http->ClearCookies();
                    Log::LogInfo("Cookies cleaned.");
                },
            .ShowNotice = [host = host_](QString text) { host()->ShowNotice(std::move(text)); }};
}

IAuthenticationAfterLoginTaskProvider& AuthenticationManager::GetCallbackAfterLoginProvider() {
    return *afterLogin_();
}

Task<> AuthenticationManager::PerformWebLoginAsync(QUrl url, CancellationToken token) {
    // The answer is of no interest: on the way, the backend's session cookie lands in the jar that the web pages
    // share.
    const HttpResponse response = co_await HttpClient()->GetAsync(url, token);
    // The task ends only after the whole body has been read, so a failure or cancellation during
    // the download reaches the caller too.
    co_await response.Content->ReadAllAsync(token);
}

void AuthenticationManager::ClearCookies() {
    // The web pages use the same jar, so this empties theirs too.
    http_->ClearCookies();
    Log::LogInfo("Cookies cleaned.");
}

ISignInHost& AuthenticationManager::Host() {
    return *host_();
}

Task<> AuthenticationManager::ShowLoginUiAsync(std::shared_ptr<ObservableObject> content) {
    return Host().ShowLoginUiAsync(std::move(content));
}

void AuthenticationManager::HideLoginUi() {
    Host().HideLoginUi();
}

Task<std::optional<DialogOption>> AuthenticationManager::ShowSelectionDialogAsync(QString title, QString message,
                                                                                  QList<DialogOption> options) {
    return Host().ShowSelectionDialogAsync(std::move(title), std::move(message), std::move(options));
}

Task<> AuthenticationManager::LogOpenModificationsAsync() {
    return Host().LogOpenModificationsAsync();
}

void AuthenticationManager::InvokeLoggedInEvent() {
    LoggedIn.Raise();
}

Task<> AuthenticationManager::InvokeUnauthenticatedAsync() {
    // A failure that comes out of the raise passes on to the caller and the log line is not
    // written, unlike the two events below, which collect their failures.
    co_await Unauthenticated.RaiseAsync();
    Log::LogInfo("Unauthenticated event invoked.");
}

// `args` is a reference used across an await, so the caller must keep it alive until the task has
// ended. Listeners and this method add to the same object, which the caller can read afterwards.
Task<> AuthenticationManager::InvokeCleanUpOrderedAsync(CleanUpOrderedEventArgs& args) {
    // A listener that fails has not deleted its part, as surely as one that says so.
    for (const std::exception_ptr& failure : co_await CleanUpOrdered.RaiseCollectingFailuresAsync(args)) {
        Log::LogErrorException(failure, u"A listener of CleanUpOrdered failed."_s);
        // Example: a listener that throws with the message "file in use" leaves "file in use"
        // among the errors, and the remaining failures are still recorded.
        args.AddError(MessageOf(failure));
    }
    Log::LogInfo("CleanUpOrdered event invoked.");
}

Task<QStringList> AuthenticationManager::InvokeLogoutRequestedAsync() {
    LogoutRequestedArgs args;
    // A listener that fails cannot say that nothing speaks against the logout, so its failure objects in its place
    // and the user, who sees it in the dialog, decides.
    for (const std::exception_ptr& failure : LogoutRequested.RaiseCollectingFailures(args)) {
        Log::LogErrorException(failure, u"A listener of LogoutRequested failed."_s);
        args.RequestCancel(MessageOf(failure));
    }
    // Awaited after the loop, so that the objections added for failed listeners are already in
    // `args` when its messages are gathered. `args` lives in the coroutine's frame and so outlasts
    // this wait.
    co_return co_await args.GetMessagesAsync();
}

// Returns the factory of the next state and does not switch itself. `error` must hold an
// exception, because rethrowing a null pointer is undefined.
AuthenticationManager::Factory AuthenticationManager::HandleStateInitializationException(std::exception_ptr error) {
    Log::LogFatalException(error);
    // The error screen is the last resort; should it fail itself, it stays as far as it got.
    if (std::dynamic_pointer_cast<FatalErrorState>(CurrentState()))
        return AuthenticationManagerStates::None();
    // What the user or an administrator can act on is said; anything else is the unexpected error it is.
    try {
        // Rethrowing is the way to learn the type behind an exception_ptr. The empty catch-all at
        // the end keeps an unknown type from leaving this handler and leads to the general error
        // below.
        std::rethrow_exception(error);
    } catch (const FatalLoginException& fatal) {
        // No user is passed, as the failure came before a state was ready to name one.
        return AuthenticationManagerStates::FatalError(std::nullopt, Texts::General("Login_OldData_Title"),
                                                       fatal.UserMessage());
    } catch (const SecureStorageException& store) {
        // Its message says what to start, unlock or repair.
        return AuthenticationManagerStates::FatalError(std::nullopt, Texts::General("Login_OldData_Title"),
                                                       Texts::General("SignIn_SecureStoreUnusable", store.Message()));
    } catch (...) {
    }
    return AuthenticationManagerStates::FatalError();
}

} // namespace Korvid
