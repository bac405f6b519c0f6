/*
 * Replaces the sign-in for the dashboard tests: a read of the user answers with what the test last
 * put into the public fields, and a logout is counted and answered with the task the test
 * supplied. The fields are plain values, so changing them notifies nobody. A test that wants a
 * shown card to follow sets User first and then raises LoggedIn or Unauthenticated, which come
 * from the interface. The remaining queries complete with fixed answers.
 */
#pragma once

#include "auth/facades/IAuthenticationManager.h"
#include "framework/errors/Exception.h"
#include "framework/tasks/TaskCompletionSource.h"

namespace Korvid {

/// A sign-in whose user the test sets; it counts the logouts asked for. UI thread.
class FakeAuthentication final : public IAuthenticationManager {
public:
    std::optional<AuthenticationUser> User;
    /// While set, reading the user fails.
    bool IsUnreadable = false;
    /// While set, a read waits for it.
    std::optional<TaskCompletionSource<>> Held;
    int Logouts = 0;
    /// What a logout waits for; none by default.
    Task<> Logout;

    Task<std::optional<AuthenticationUser>> GetUserAsync() override {
        // Checked before Held, so an unreadable user fails without waiting even when both are set.
        if (IsUnreadable)
            throw InvalidOperationException("The stored user cannot be read.");
        if (Held) {
            // The copy lets a test reset or replace Held while this read is suspended.
            const TaskCompletionSource<> held = *Held;
            co_await held.GetTask();
        }
        // Evaluated after the wait, so a held read returns the user as of its release, not as of
        // the call.
        co_return User;
    }
    // Not a coroutine: the count has risen by the time the call returns, even if the task never
    // completes. User stays as it is, so a test that wants the user gone must reset it itself.
    Task<> PerformLogoutAsync() override {
        ++Logouts;
        return Logout;
    }

    Task<std::optional<QUrl>> GetBackendWebServiceBaseUrlAsync() override { co_return std::nullopt; }
    Task<std::optional<QUrl>> GetBackendWebPageBaseUrlAsync() override { co_return std::nullopt; }
    Task<std::optional<QUrl>> GetBackendCustomWebServiceBaseUrlAsync() override { co_return std::nullopt; }
    Task<std::optional<QString>> GetBackendAccessTokenAsync() override { co_return std::nullopt; }
    Task<std::optional<QUrl>> CreateSafeAuthenticatedRedirectUrlAsync(QString) override { co_return std::nullopt; }
    Task<> HandleWebSessionExpiredAsync(std::function<void()>) override { co_return; }
    Task<bool> IsSpecificBackendAsync(BackendProviderType) override { co_return false; }
    Task<std::optional<UserPropertiesForDatabase>> GetUserPropertiesAsync() override { co_return std::nullopt; }
    Task<RefreshStatus> RefreshTokenAsync() override { co_return RefreshStatus::LoggedIn; }
    Task<std::optional<QString>> GetAccessTokenAsync() override { co_return std::nullopt; }
    Task<std::optional<SignedInEndpoint>> GetSignedInEndpointAsync(SignedInService) override { co_return std::nullopt; }
    QUrl AuthServerBaseUrl() const override { return {}; }
    Task<bool> IsOnlineLoginUrlAsync(QUrl) override { co_return false; }
};

} // namespace Korvid
