/*
 * Keeps the card's observable values in step with the authentication manager. The constructor
 * subscribes to both sign-in events and starts a first look; all three paths end in
 * `UpdateUserInfoAsync`, which asks for the current user instead of relying on what the event
 * says. The properties that QML reads are derived from the values set there.
 */
#include "screens/dashboard/signed_in_user/LoggedInUserViewModel.h"

#include "foundation/texts/Texts.h"
#include "framework/observables/ChangeBatch.h"
#include "framework/tasks/OwnerThread.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {

REGISTER_VIEW(LoggedInUserViewModel, "Tambrel.Screens", "LoggedInUserInfoView");

LoggedInUserViewModel::LoggedInUserViewModel(std::shared_ptr<IAuthenticationManager> authenticationManager)
    : authenticationManager_(std::move(authenticationManager)) {
    // Queued, so that the sign-in's raise never waits for the card.
    const OwnerThread owner(*this);
    subscriptions_ +=
        authenticationManager_->LoggedIn.Subscribe(owner.Handler([this] { return UpdateUserInfoAsync(); }));
    subscriptions_ +=
        authenticationManager_->Unauthenticated.Subscribe(owner.Handler([this] { return UpdateUserInfoAsync(); }));
    // The first look comes after the subscriptions, so a sign-in that happens in between still
    // leads to an update.
    Detach(owner.RunAsync([this] { return UpdateUserInfoAsync(); }));
}

QString LoggedInUserViewModel::IconOf(IdentityProviderType type) {
    // Any provider other than `AzureAd` gets the Salesforce icon; `TitleOf` divides them the same
    // way, so icon and title match.
    return type == IdentityProviderType::AzureAd ? QString(Icon::Microsoft) : QString(Icon::Salesforce);
}

QString LoggedInUserViewModel::TitleOf(IdentityProviderType type) {
    return Texts::General(type == IdentityProviderType::AzureAd ? u"Tambrel"_s : u"Salesforce"_s);
}

Task<> LoggedInUserViewModel::UpdateUserInfoAsync() {
    const std::optional<AuthenticationUser> user = co_await authenticationManager_->GetUserAsync();
    // Opened after the await, so that the batch spans the setters alone and not the wait for the
    // user.
    const ChangeBatch batch;
    isSignedIn_.Set(user.has_value());
    userName_.Set(user ? user->Username : QString());
    if (!user)
        co_return;
    serviceUrl_.Set(user->InstanceUrl.toString());
    service_.Set(user->IdentityProviderType);
    environment_.Set(user->DescriptionOfSelectedAuthenticationEnvironment);
}

} // namespace Korvid
