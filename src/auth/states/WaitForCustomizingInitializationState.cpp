#include "auth/states/WaitForCustomizingInitializationState.h"

#include "auth/manager/IAuthenticationAfterLoginTaskProvider.h"
#include "auth/states/AuthenticationManagerStates.h"
#include "foundation/logging/Log.h"

namespace Korvid {

using namespace AuthenticationManagerStates;

Task<AuthenticationStateFactory>
WaitForCustomizingInitializationState::ExecuteStateEntryActionAsync(CancellationToken token) {
    Log::LogInfo("{}: start customizing check and download a new version if needed.", Name());
    IAuthenticationManagerBaseInternal& owner = Owner();
    Detach(owner.GetCallbackAfterLoginProvider().RunAfterLoginActionAsync(
        User(), CompletedCallback(token),
        [&owner](std::shared_ptr<ObservableObject> content) { return owner.ShowLoginUiAsync(std::move(content)); }));
    return ToAsync(None());
}

std::function<void(bool)> WaitForCustomizingInitializationState::CompletedCallback(CancellationToken token) {
    return [this, alive = Lifetime(), token](bool success) {
        if (alive.expired() || IsDisposed())
            return;
        Log::LogInfo("{}: result from CustomizingPackageManager: success={}", Name(), success ? u"True"_s : u"False"_s);
        Detach(OnCompletedAsync(success, token));
    };
}

Task<> WaitForCustomizingInitializationState::OnCompletedAsync(bool success, CancellationToken token) {
    return SwitchStateAsync(GetNextState(success), std::move(token));
}

Task<RefreshStatus> WaitForCustomizingInitializationState::RefreshTokenAsync(CancellationToken token) {
    LogUnexpectedCall("RefreshTokenAsync");
    return WaitForNextStateAsync<RefreshStatus>(std::move(token));
}

Task<> WaitForCustomizingInitializationState::PerformLogoutAsync(CancellationToken) {
    LogUnexpectedCall("PerformLogoutAsync");
    return {};
}

Task<> WaitForCustomizingInitializationState::HandleWebSessionExpiredAsync(std::function<void()>,
                                                                           CancellationToken token) {
    LogUnexpectedCall("HandleWebSessionExpiredAsync");
    return WaitForNextStateAsync(std::move(token));
}

AuthenticationStateFactory StartupOnlineState::GetNextState(bool success) {
    return success ? LoggedIn(User()) : LogoutInProgress();
}

Task<> StartupOnlineState::OnCompletedAsync(bool success, CancellationToken token) {
    if (success)
        co_return co_await WaitForCustomizingInitializationState::OnCompletedAsync(true, token);
    // The user gave up on the package (its error view's Relogin). A logout deletes the database with whatever was
    // not sent yet, so it asks first like any other; cancelled, the package is tried again and nothing is lost.
    co_await PerformLogoutInternalAsync(token);
    if (!IsDisposed())
        co_await SwitchStateAsync(StartupOnline(User()), token);
}

AuthenticationStateFactory StartupOfflineState::GetNextState(bool) {
    return OfflineStartOrAccessExpiredCasOffline(User());
}

AuthenticationStateFactory StartupReloginState::GetNextState(bool) {
    return ReloginOnline(User(), userMessage_);
}

AuthenticationStateFactory StartupReloginOfflineState::GetNextState(bool) {
    return ReloginOffline(User());
}

AuthenticationStateFactory LoginInProgressState::GetNextState(bool success) {
    return success ? LoggedIn(User()) : NotLoggedInOnline();
}

} // namespace Korvid
