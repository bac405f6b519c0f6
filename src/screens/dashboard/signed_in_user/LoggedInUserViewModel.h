#pragma once

#include "auth/facades/IAuthenticationManager.h"
#include "framework/commands/Commands.h"

#include <qqmlregistration.h>

namespace Korvid {

/// The card of the signed-in user: through which provider, as whom, in which environment and at which address, with
/// the way to log out. It follows every sign-in and every loss of the user for as long as it lives; until its first
/// look at the sign-in it shows nobody. UI thread.
class LoggedInUserViewModel final : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Whether the card shows a user: whenever the sign-in has one, even one without a name, who may still log out
    /// here, rather than only while `UserName` is set.
    DERIVED_PROPERTY(bool, IsSignedIn, isSignedIn_.Get())
    /// Null while nobody is signed in.
    DERIVED_PROPERTY(QString, UserName, userName_.Get())
    /// These three keep the last user's while nobody is signed in.
    DERIVED_PROPERTY(QString, ServiceUrl, serviceUrl_.Get())
    DERIVED_PROPERTY(QString, Environment, environment_.Get())
    DERIVED_VALUE(IdentityProviderType, Service, service_.Get())
    DERIVED_PROPERTY(bool, HasEnvironment, !Environment().trimmed().isEmpty())
    DERIVED_PROPERTY(QString, ServiceIcon, IconOf(Service()))
    DERIVED_PROPERTY(QString, ServiceTitle, TitleOf(Service()))
    /// The sign-in asks, where it must, whether to log out.
    COMMAND(LogoutDialog, authenticationManager_->PerformLogoutAsync())

public:
    explicit LoggedInUserViewModel(std::shared_ptr<IAuthenticationManager> authenticationManager);

private:
    static QString IconOf(IdentityProviderType type);
    static QString TitleOf(IdentityProviderType type);
    Task<> UpdateUserInfoAsync();

    const std::shared_ptr<IAuthenticationManager> authenticationManager_;
    Observable<bool> isSignedIn_{false};
    Observable<QString> userName_;
    Observable<QString> serviceUrl_;
    Observable<QString> environment_;
    Observable<IdentityProviderType> service_{IdentityProviderType::Salesforce};
    Subscriptions subscriptions_;
};

} // namespace Korvid
