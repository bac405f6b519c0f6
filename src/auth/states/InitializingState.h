#pragma once

#include "auth/states/WaitForNextStateStateBase.h"
#include "foundation/values/Value.h"

namespace Korvid {

/// Its presence in the settings says that the application has started on this installation before.
struct AuthenticationManagerSettings {
    static constexpr auto SettingsName = "Korvid.Components.AuthenticationManager.States.AuthenticationManagerSettings";
    Value ToValue() const { return ValueMap(); }
    static AuthenticationManagerSettings FromValue(const Value&) { return {}; }
};

/// The first state: fixes the authentication service's address, moves the sign-in data of earlier releases, forgets
/// a user that a previous installation left, and chooses the first real state from the stored user and the network.
class InitializingState final : public WaitForNextStateStateBase {
public:
    explicit InitializingState(IAuthenticationManagerBaseInternal& owner)
        : WaitForNextStateStateBase(owner, "InitializingState") {}

    Task<Factory> ExecuteStateEntryActionAsync(CancellationToken token) override;

private:
    Task<> HandleLegacyDataAsync();
    Task<> CheckFirstTimeSetUpAsync();
    Task<bool> HasStartedBeforeAsync();
    Task<Factory> ChooseNextStateAsync();
};

} // namespace Korvid
