/*
 * Declares the object that the application asks about its sign-in and that the sign-in states use
 * as their owner. It has two faces: the public one checks the thread and passes calls to the
 * current state, and the private one gives states the services and events they need. Both work on
 * the same fields, so an address set by a state is what AuthServerBaseUrl returns next. Two
 * clients, a one-time launch value and a session token source are what changes during its life,
 * beside the address and the pause flag.
 */
#pragma once

#include "auth/facades/IAuthenticationManager.h"
#include "auth/login/AuthenticationManagerUtils.h"
#include "auth/states/AuthenticationManagerStateBase.h"
#include "foundation/lifecycle/IApplicationEventReceiver.h"
#include "foundation/states/MultiStateObject.h"
#include "framework/components/ComponentConstructor.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class AuthenticationStorageLegacy;
class AuthenticationStore;
class IAuthenticationAfterLoginTaskProvider;
class IBrowserService;
class ILoginScreens;
class ISecureStorage;
class ISignInHost;

/// The sign-in: who is signed in, with which tokens, and the way in and out. It holds no rule of its own beyond
/// handing each call to its state of the moment (src/auth/states), and the few things that the states ask of it: the
/// overlay, the cookies, the OpenID Connect client and its events. Belongs to the UI thread.
class AuthenticationManager final
    : public MultiStateObject<AuthenticationManagerStateBase, IAuthenticationManagerBaseInternal>,
      public IAuthenticationManager,
      public IApplicationEventReceiver {
public:
    // Taken by value, so the constructor can move the parts out. Only the last member has a
    // default that matters to a normal start.
    struct Options {
        /// The authentication service, unless the launch switch "authenticationUrl" names another.
        QUrl AuthServerUrl;
        // The client id alone goes to the login dialogues; the OpenID Connect client is built from
        // the whole value.
        OidcClientCredentials Credentials;
        /// Tests may hold the first state back.
        bool EnterFirstState = true;
    };

    // The three Deferred arguments are not resolved during construction, which lets their objects
    // be created after this one. The others are kept as shared pointers.
    AuthenticationManager(Deferred<IAuthenticationAfterLoginTaskProvider> afterLogin, Deferred<ISignInHost> host,
                          Deferred<ILoginScreens> screens, std::shared_ptr<ISecureStorage> secrets,
                          std::shared_ptr<ISettingsStorageProvider> settings,
                          std::shared_ptr<IConnectivity> connectivity, std::shared_ptr<IHttpClientProvider> http,
                          std::shared_ptr<IDateTimeService> clock, std::shared_ptr<IBrowserService> browser,
                          Options options);
    ~AuthenticationManager() override;

    // IAuthenticationManager
    QUrl AuthServerBaseUrl() const override {
        // Returns a copy, so a caller that keeps it has the address of that moment and does not
        // see a later SetAuthServerBaseUrl.
        thread_.Check();
        return authServerBaseUrl_;
    }
    Task<std::optional<QString>> GetAccessTokenAsync() override;
    Task<std::optional<SignedInEndpoint>> GetSignedInEndpointAsync(SignedInService service) override;
    // The one task here that is not put to the state directly: it is derived from the answer of
    // GetUserAsync.
    Task<std::optional<UserPropertiesForDatabase>> GetUserPropertiesAsync() override;
    Task<RefreshStatus> RefreshTokenAsync() override;
    Task<bool> IsOnlineLoginUrlAsync(QUrl uri) override;
    Task<std::optional<QUrl>> GetBackendWebServiceBaseUrlAsync() override;
    Task<std::optional<QUrl>> GetBackendWebPageBaseUrlAsync() override;
    Task<std::optional<QUrl>> GetBackendCustomWebServiceBaseUrlAsync() override;
    Task<std::optional<QString>> GetBackendAccessTokenAsync() override;
    Task<std::optional<QUrl>> CreateSafeAuthenticatedRedirectUrlAsync(QString redirectUrl) override;
    Task<std::optional<AuthenticationUser>> GetUserAsync() override;
    Task<> PerformLogoutAsync() override;
    Task<> HandleWebSessionExpiredAsync(std::function<void()> renewed) override;
    Task<bool> IsSpecificBackendAsync(BackendProviderType type) override;

    // IApplicationEventReceiver
    void NotifyApplicationInitialized(CommandLineArguments& arguments, const QDir& launchDirectory) override;
    // Pausing only sets the flag, which states read when they need it. Resuming also notifies the
    // current state, so work put off during the pause can be taken up there.
    void NotifyApplicationPaused() override {
        thread_.Check();
        isApplicationPaused_ = true;
    }
    void NotifyApplicationResumed() override;

private:
    // IAuthenticationManagerBaseInternal
    bool IsApplicationPaused() const override { return isApplicationPaused_; }
    void SetAuthServerBaseUrl(QUrl url) override { authServerBaseUrl_ = std::move(url); }
    // The task stays open until NotifyApplicationInitialized has run, so whoever awaits it cannot
    // go on before that. An empty result means that no switch was given.
    Task<std::optional<QString>> GetAuthenticationUrlSwitchAsync() override { return authenticationUrl_.GetTask(); }
    std::shared_ptr<AuthenticationStore> Store() override { return store_; }
    // Only the manager owns this object, so the reference must not be kept beyond the manager's
    // life. The store above is shared and may be.
    AuthenticationStorageLegacy& LegacyStore() override { return *legacyStore_; }
    ISettingsStorageProvider& Settings() override { return *settings_; }
    IConnectivity& Connectivity() override { return *connectivity_; }
    IHttpClientProvider& HttpClientProvider() override { return *http_; }
    std::shared_ptr<IHttpClient> HttpClient() override;
    std::shared_ptr<IDateTimeService> Clock() override { return clock_; }
    std::shared_ptr<IOidcClientWrapper> GetOidcClient() override;
    ILoginScreens& Screens() override;
    LoginDialogueContext GetLoginContext(std::shared_ptr<ILoginStateSwitch> states) override;
    IAuthenticationAfterLoginTaskProvider& GetCallbackAfterLoginProvider() override;
    Task<> PerformWebLoginAsync(QUrl url, CancellationToken token) override;
    void ClearCookies() override;
    Task<> ShowLoginUiAsync(std::shared_ptr<ObservableObject> content) override;
    void HideLoginUi() override;
    Task<std::optional<DialogOption>> ShowSelectionDialogAsync(QString title, QString message,
                                                               QList<DialogOption> options) override;
    Task<> LogOpenModificationsAsync() override;
    // The token belongs to the session of this moment. Work for a later session must ask again,
    // since a token from before EndSignedInSession stays cancelled.
    CancellationToken SignedInSession() const override { return session_.Token(); }
    // The new source is in place before the old one is cancelled. Something that runs because of
    // the cancellation and asks for SignedInSession therefore gets a live token. Example: with
    // token A handed out, this call cancels A, and the next SignedInSession returns B, which is
    // not cancelled.
    void EndSignedInSession() override { std::exchange(session_, CancellationSource()).Cancel(); }
    void InvokeLoggedInEvent() override;
    Task<> InvokeUnauthenticatedAsync() override;
    Task<> InvokeCleanUpOrderedAsync(CleanUpOrderedEventArgs& args) override;
    Task<QStringList> InvokeLogoutRequestedAsync() override;

    // The result is the state to enter next; no state at all is a possible answer, when the error
    // screen itself has failed.
    Factory HandleStateInitializationException(std::exception_ptr error) override;

    // Static, because state, service and token are all it needs. The state is held by reference
    // across awaits, so the caller must keep it alive until the task ends.
    static Task<std::optional<SignedInEndpoint>> EndpointOfAsync(AuthenticationManagerStateBase& state,
                                                                 SignedInService service, CancellationToken token);

    ISignInHost& Host();

    // Guards the public calls and the lifecycle notifications; the constructor does not touch it.
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
    const Deferred<IAuthenticationAfterLoginTaskProvider> afterLogin_;
    const Deferred<ISignInHost> host_;
    const Deferred<ILoginScreens> screens_;
    const std::shared_ptr<AuthenticationStore> store_;
    const std::unique_ptr<AuthenticationStorageLegacy> legacyStore_;
    const std::shared_ptr<ISettingsStorageProvider> settings_;
    const std::shared_ptr<IConnectivity> connectivity_;
    const std::shared_ptr<IHttpClientProvider> http_;
    const std::shared_ptr<IDateTimeService> clock_;
    const std::shared_ptr<IBrowserService> browser_;
    const OidcClientCredentials credentials_;
    // Null until first asked for, as is the next field; neither is reset afterwards.
    std::shared_ptr<IHttpClient> httpClient_;
    std::shared_ptr<IOidcClientWrapper> oidcClient_;
    // Completed once, by the start notification, and read by tasks that may have begun to wait
    // earlier.
    const TaskCompletionSource<std::optional<QString>> authenticationUrl_;
    // Starts as the address from Options and is not const like the credentials, because a state
    // may replace it.
    QUrl authServerBaseUrl_;
    // Replaced whenever a session ends and not cancelled in place, so the source held here is one
    // that has not been cancelled.
    CancellationSource session_;
    bool isApplicationPaused_ = false;
};

} // namespace Korvid
