#pragma once

#include "auth/facades/CleanUpOrderedEventArgs.h"
#include "foundation/records/DialogOption.h"
#include "foundation/states/IMultiStateObject.h"

#include <QUrl>

namespace Quillmark {
class ObservableObject;
}

namespace Korvid {

class AuthenticationManagerStateBase;
class AuthenticationStorageLegacy;
class AuthenticationStore;
class IAuthenticationAfterLoginTaskProvider;
class IConnectivity;
class IDateTimeService;
class IHttpClient;
class IHttpClientProvider;
class ILoginScreens;
class IOidcClientWrapper;
class ILoginStateSwitch;
struct LoginDialogueContext;
class ISettingsStorageProvider;

/// What the sign-in states see of the sign-in manager, their owner. Belongs to the UI thread.
class IAuthenticationManagerBaseInternal
    : public IMultiStateObject<AuthenticationManagerStateBase, IAuthenticationManagerBaseInternal> {
public:
    virtual bool IsApplicationPaused() const = 0;
    /// Fixed by the first state, before any other asks.
    virtual QUrl AuthServerBaseUrl() const = 0;
    virtual void SetAuthServerBaseUrl(QUrl url) = 0;
    /// The value of the launch switch "authenticationUrl", once the application has been initialized.
    virtual Task<std::optional<QString>> GetAuthenticationUrlSwitchAsync() = 0;

    virtual std::shared_ptr<AuthenticationStore> Store() = 0;
    virtual AuthenticationStorageLegacy& LegacyStore() = 0;
    virtual ISettingsStorageProvider& Settings() = 0;
    virtual IConnectivity& Connectivity() = 0;
    virtual IHttpClientProvider& HttpClientProvider() = 0;
    virtual std::shared_ptr<IHttpClient> HttpClient() = 0;
    virtual std::shared_ptr<IDateTimeService> Clock() = 0;
    /// The one for the authentication service of AuthServerBaseUrl, made on first use.
    virtual std::shared_ptr<IOidcClientWrapper> GetOidcClient() = 0;
    virtual ILoginScreens& Screens() = 0;
    /// What an interactive sign-in needs, ending in the states that `states` switches to.
    virtual LoginDialogueContext GetLoginContext(std::shared_ptr<ILoginStateSwitch> states) = 0;
    virtual IAuthenticationAfterLoginTaskProvider& GetCallbackAfterLoginProvider() = 0;

    /// Opens `url` so that the backend's session cookie reaches the jar that the web pages share.
    virtual Task<> PerformWebLoginAsync(QUrl url, CancellationToken token) = 0;
    virtual Task<> PerformLogoutAsync() = 0;
    virtual void ClearCookies() = 0;

    /// Shows `content`, such as a view of the after-login task, in the sign-in overlay; made on first use.
    virtual Task<> ShowLoginUiAsync(std::shared_ptr<ObservableObject> content) = 0;
    /// Harmless when nothing is shown.
    virtual void HideLoginUi() = 0;
    virtual Task<std::optional<DialogOption>> ShowSelectionDialogAsync(QString title, QString message,
                                                                       QList<DialogOption> options) = 0;
    virtual Task<> LogOpenModificationsAsync() = 0;
    /// Ends when a logout begins. A logout that the user has confirmed holds until then, whichever state the sign-in
    /// has moved on to while the user was asked.
    virtual CancellationToken SignedInSession() const = 0;
    virtual void EndSignedInSession() = 0;

    virtual void InvokeLoggedInEvent() = 0;
    /// Ends when every listener has finished, so that the next sign-in finds the last user's data gone.
    virtual Task<> InvokeUnauthenticatedAsync() = 0;
    virtual Task<> InvokeCleanUpOrderedAsync(CleanUpOrderedEventArgs& args) = 0;
    /// The objections of the listeners.
    virtual Task<QStringList> InvokeLogoutRequestedAsync() = 0;
};

} // namespace Korvid
