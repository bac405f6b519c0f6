/*
 * Shows the sign-in screens through the host and turns what the user does on them into results
 * that a caller can await. The screens that need an answer share one pattern: a completion source
 * tied to the token, a screen whose callback completes it, and a wait for its task once the host
 * has shown the screen. The waiting screen asks nothing and does without it.
 */
#include "screens/signin/container/LoginScreens.h"

#include "framework/tasks/TaskCompletionSource.h"
#include "screens/signin/container/LoginUiHost.h"
#include "screens/signin/selection/EnvironmentSelectionViewModel.h"
#include "screens/signin/selection/ProviderSelectionViewModel.h"
#include "screens/signin/status/ErrorUiViewModel.h"
#include "screens/signin/status/WaitingForLoginUiViewModel.h"

namespace Korvid {

LoginScreens::LoginScreens(std::shared_ptr<LoginUiHost> host, Options options)
    : host_(std::move(host)), options_(std::move(options)) {}

Task<LoginOption> LoginScreens::ShowProviderSelectionAsync(ProviderSelectionScreen screen, CancellationToken token) {
    thread_.Check();
    const TaskCompletionSource<LoginOption> choice;
    // Tied to the token before the screen is shown, so that a cancel during the showing counts
    // too.
    choice.CancelOn(token);
    co_await host_->ShowLoginUiAsync(Make<ProviderSelectionViewModel>(
        screen.IsSendReportButtonVisible, ContainerContentViewModelBase::BannerFor(screen.Banner), screen.Options,
        [choice](LoginOption option) { choice.TrySetResult(std::move(option)); }));
    // A choice made while the host was still showing the screen is kept in the source, and this
    // wait then ends at once.
    co_return co_await choice.GetTask();
}

Task<> LoginScreens::ShowWaitingForLoginAsync() {
    thread_.Check();
    // This task ends with the host's showing of the screen, not with the login.
    return host_->ShowLoginUiAsync(Make<WaitingForLoginUiViewModel>());
}

Task<std::optional<AuthenticationEnvironment>>
LoginScreens::ShowEnvironmentSelectionAsync(EnvironmentSelectionScreen screen, CancellationToken token) {
    thread_.Check();
    const TaskCompletionSource<std::optional<AuthenticationEnvironment>> choice;
    choice.CancelOn(token);
    co_await host_->ShowLoginUiAsync(
        Make<EnvironmentSelectionViewModel>(screen.AuthServerBaseUrl, screen.Environments, screen.FirstName,
                                            [choice](std::optional<AuthenticationEnvironment> environment) {
                                                // An empty environment is a result as well and
                                                // reaches the caller as an empty optional.
                                                choice.TrySetResult(std::move(environment));
                                            }));
    co_return co_await choice.GetTask();
}

Task<> LoginScreens::ShowErrorAsync(ErrorScreen screen, CancellationToken token) {
    thread_.Check();
    const TaskCompletionSource<> retried;
    retried.CancelOn(token);
    // Stays empty when there is no caption. Nothing on the screen then completes the source, and
    // only the token can end the wait below.
    std::function<void()> retry;
    if (!screen.RetryButtonCaption.isEmpty())
        retry = [retried] { retried.TrySetCompleted(); };
    co_await host_->ShowLoginUiAsync(Make<ErrorUiViewModel>(
        options_.Logout, ContainerContentViewModelBase::BannerFor(screen.Banner),
        ErrorUiViewModel::ErrorTexts{screen.Header, screen.Description, screen.RetryButtonCaption}, std::move(retry),
        screen.IsLogoutButtonVisible));
    co_await retried.GetTask();
}

} // namespace Korvid
