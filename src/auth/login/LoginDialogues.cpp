/*
 * Runs the interactive sign-in as a loop: read the offered options, wait for the user at a screen,
 * open the browser, build the user and hand it to the state switch. PerformLoginAsync does this
 * for a first sign-in, PerformReloginAsync for a known user who must come back as the same one. A
 * failure in a round is sorted into a Next, which decides between another round with a banner, a
 * switch of state and a silent end. The loops own their context by value; the coroutines that
 * borrow it by reference must be awaited before the loop returns.
 */
#include "auth/login/LoginDialogues.h"

#include "auth/errors/SignInExceptions.h"
#include "auth/login/ILoginScreens.h"
#include "auth/login/ILoginStateSwitch.h"
#include "auth/login/LoginUtils.h"
#include "auth/oidc/IOidcClientWrapper.h"
#include "auth/user/UserAndEnvironmentUtils.h"
#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "foundation/time/IDateTimeService.h"

namespace Korvid::LoginDialogues {
namespace {

const QString UnexpectedIssue = u"Unexpected issue occurred while login/refresh."_s;

/// What an attempt that failed leads to.
struct Next {
    // Retry starts another round, Offline switches to the matching offline state, and End leaves
    // without a switch. Fatal comes only from NextAfterReloginFailure. A default Next is a Retry
    // without a text.
    enum Kind { Retry, Offline, Fatal, End } Kind = Retry;
    /// The banner of the next attempt, or the message of the switch.
    std::optional<QString> Text = {};
    std::optional<FatalErrorTexts> FatalTexts = {};
};

Task<LoginOption> ChooseProviderAsync(const LoginDialogueContext& context, QString error, QList<LoginOption> options,
                                      CancellationToken token) {
    // Started but not awaited yet, so the provider screen is already visible while the questions
    // below are asked, and a choice made meanwhile is kept in the task. In the first round the
    // error is empty, which hides both the banner and the report button.
    Task<LoginOption> choice = context.Screens->ShowProviderSelectionAsync(
        {.Banner = error, .IsSendReportButtonVisible = !error.isEmpty(), .Options = std::move(options)}, token);
    // The questions about crash and usage reports only ride on this screen: if they fail, the user still signs in,
    // and is asked again at the next sign-in screen.
    try {
        co_await context.Screens->ShowTelemetryPopupAsync();
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"The questions about crash and usage reports failed"_s);
    }
    co_return co_await choice;
}

Task<LoginResultInternal> OpenLoginDialogAsync(const LoginDialogueContext& context, LoginOption option,
                                               CancellationToken token) {
    Log::LogInfo("Login option with provider id '{}' chosen.", option.ProviderId);
    // Awaited before the browser is started, so this task must complete once the screen is shown.
    // If it lasted until the end of the sign-in, LoginAsync would never be reached.
    co_await context.Screens->ShowWaitingForLoginAsync();
    co_return co_await context.Client->LoginAsync({.FrontChannelExtraParameters = option.Parameters}, token);
}

Task<AuthenticationEnvironment> ComputeSelectedEnvironmentAsync(const LoginDialogueContext& context,
                                                                QList<AuthenticationEnvironment> environments,
                                                                QString firstName, CancellationToken token) {
    // A single environment leaves nothing to choose, so the screen is skipped.
    if (environments.size() == 1)
        co_return environments.first();
    const std::optional<AuthenticationEnvironment> chosen = co_await context.Screens->ShowEnvironmentSelectionAsync(
        {.AuthServerBaseUrl = context.AuthServerBaseUrl, .Environments = environments, .FirstName = firstName}, token);
    // Going back is reported as a cancel, which NextAfterAnyLoginFailure turns into a retry. The
    // user lands on the provider selection again and the sign-in just made in the browser is
    // dropped.
    if (!chosen)
        throw UserCancelException();
    co_return *chosen;
}

/// Without a refresh token the sign-in lasts as long as its access token, and each later start asks for it again: the
/// user hears of it at once rather than at the next start.
void NoticeMissingRefreshToken(const LoginDialogueContext& context, const LoginResultInternal& result) {
    if (!result.RefreshToken.isEmpty())
        return;
    Log::LogWarn("The service gave no refresh token: the user will have to sign in at each start.");
    if (context.ShowNotice)
        context.ShowNotice(Texts::General("SignInWithoutRefreshToken"));
}

/// What a first login and a re-login make of a failure alike.
Next NextAfterAnyLoginFailure(const std::exception_ptr& failure, const CancellationToken& token) {
    // Rethrown only to sort it by type. The first handler that fits wins, so a derived exception
    // type has to stand before its base.
    try {
        std::rethrow_exception(failure);
    } catch (const UserCancelException&) {
        Log::LogInfo("The user cancelled the login dialog");
        // No text, so the loop keeps its banner: if the last round ended with an error, that error
        // is still shown after the cancel.
        return {};
    } catch (const ServerConnectivityException& error) {
        Log::LogErrorException(failure);
        // An Offline result must carry a text, because both loops dereference it without a check.
        return {Next::Offline, error.Message()};
    } catch (const OperationCanceledException&) {
        // Only a cancellation of this token means that the state was left. One that arises
        // elsewhere, for instance inside a request, counts as an unexpected failure and gets
        // another round.
        if (token.IsCancellationRequested())
            return {Next::End};
        Log::LogErrorException(failure, UnexpectedIssue);
        return {Next::Retry, Texts::General("Unknown_Error")};
    } catch (const LoginIssueException& error) {
        Log::LogErrorException(failure);
        return {Next::Retry, error.UserMessage()};
    } catch (const TokenRefreshException& error) {
        // A re-login whose code the service refused is told as a first sign-in's, not as an unexpected error.
        Log::LogErrorException(failure);
        const QString banner = Texts::General("BackendDoesNotSupportTambrel");
        // With the explanation "E" the banner has two lines, the general text and then "E";
        // without one it is the general text alone.
        return {Next::Retry, error.Explanation().isEmpty() ? banner : banner + u'\n' + error.Explanation()};
    } catch (...) {
        Log::LogErrorException(failure, UnexpectedIssue);
        return {Next::Retry, Texts::General("Unknown_Error")};
    }
}

// Sorts out the failures that a re-login treats in its own way and leaves the rest to
// NextAfterAnyLoginFailure.
Next NextAfterReloginFailure(const std::exception_ptr& failure, const CancellationToken& token) {
    try {
        std::rethrow_exception(failure);
    } catch (const FatalLoginException& error) {
        Log::LogErrorException(failure);
        return {.Kind = Next::Fatal,
                .FatalTexts = FatalErrorTexts{error.UserMessage(), Texts::General("InfrastructureChange"), u""_s}};
    } catch (const EnvironmentNotFoundException& error) {
        Log::LogErrorException(failure);
        return {Next::Retry, error.UserMessage()};
    } catch (const WrongUserLoggedInException& error) {
        Log::LogErrorException(failure);
        return {Next::Retry, error.UserMessage()};
    } catch (const ArgumentException&) {
        // The provider is no longer offered, or the stored user names an unknown kind: retrying cannot help.
        Log::LogFatalException(failure);
        return {Next::Fatal};
    } catch (...) {
    }
    // Reached only through the empty handler above. The failure is passed on unlogged, since the
    // shared function logs it.
    return NextAfterAnyLoginFailure(failure, token);
}

} // namespace

Task<> PerformLoginAsync(LoginDialogueContext context, CancellationToken token) {
    QString error;
    while (!token.IsCancellationRequested()) {
        // A coroutine cannot await inside a catch handler. The handler therefore only stores the
        // failure, and the switches that follow from it are awaited after the block.
        std::exception_ptr failure;
        try {
            // Read again in each round, so a retry sees the providers offered now and a lost
            // connection is noticed before a screen is shown.
            QList<LoginOption> options =
                co_await LoginUtils::GetLoginOptionsAsync(context.Http, context.AuthServerBaseUrl, context.ClientId);
            // The state may have been left during the wait. Throwing here leads through the
            // handler to Next::End, so no further screen or browser opens for a sign-in that is no
            // longer wanted.
            token.ThrowIfCancellationRequested();
            const LoginOption option = co_await ChooseProviderAsync(context, error, std::move(options), token);
            token.ThrowIfCancellationRequested();
            const LoginResultInternal result = co_await OpenLoginDialogAsync(context, option, token);
            token.ThrowIfCancellationRequested();

            ValueMap claims = UserAndEnvironmentUtils::ConvertClaimsToDictionary(result.UserClaims);
            const QList<AuthenticationEnvironment> environments = UserAndEnvironmentUtils::GetEnvironments(claims);
            // Taken out now because the claims are moved into the user below.
            const QString firstName = claims["given_name"].StringOr();
            const AuthenticationEnvironment environment =
                co_await ComputeSelectedEnvironmentAsync(context, environments, firstName, token);
            token.ThrowIfCancellationRequested();

            // The last argument tells whether the environment was the only one: true for one
            // environment, false when the user picked from several.
            AuthenticationUser user = UserAndEnvironmentUtils::CreateUser(
                std::move(claims), environment, Tokens::FromLogin(result, context.Clock->Now()), option.ProviderId,
                environments.size() == 1);
            Log::LogInfo("Login successful.");
            NoticeMissingRefreshToken(context, result);
            // Still inside the try block: a switch that throws is treated like a failed sign-in
            // and can start another round.
            co_await context.Switch->SwitchToLoginInProgressAsync(std::move(user));
            co_return;
        } catch (...) {
            failure = std::current_exception();
        }
        // This function never gives Fatal, so what remains after End and Offline is a retry.
        const Next next = NextAfterAnyLoginFailure(failure, token);
        if (next.Kind == Next::End)
            co_return;
        if (next.Kind == Next::Offline) {
            co_await context.Switch->SwitchToNotLoggedInOfflineAsync(*next.Text);
            co_return;
        }
        error = next.Text.value_or(error);
    }
}

namespace {

// Runs detached while the loop goes on, so it owns the client and the token instead of borrowing
// them from the context. A failed revocation is only logged, because it must not disturb the
// user's next attempt.
Task<> RevokeRefusedSignInAsync(std::shared_ptr<IOidcClientWrapper> client, QString refreshToken) {
    try {
        co_await client->RevokeRefreshTokenAsync(std::move(refreshToken));
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const Exception& error) {
        Log::LogWarn("The sign-in of another user could not be revoked: {}", error.Message());
    }
}

/// The provider's session belongs to the wrong user now, and would sign that user in again without a form: the
/// session goes, the next attempt asks for a fresh sign-in of the expected user, and the refused grant ends.
void LeaveTheWrongUser(const LoginDialogueContext& context, const AuthenticationUser& expected,
                       const LoginResultInternal& refused, ValueMap& nextParameters) {
    // Called from a catch handler, where nothing can be awaited; that is why the revocation below
    // is detached. The callback is optional.
    if (context.ClearCookies)
        context.ClearCookies();
    // The standard OpenID Connect parameters: "prompt" with "login" asks for a new authentication
    // even if a session exists, and "login_hint" proposes the expected user name.
    nextParameters.Set(u"prompt"_s, u"login"_s);
    if (!expected.Username.isEmpty())
        nextParameters.Set(u"login_hint"_s, expected.Username);
    if (!refused.RefreshToken.isEmpty())
        Detach(RevokeRefusedSignInAsync(context.Client, refused.RefreshToken));
}

} // namespace

Task<> PerformReloginAsync(LoginDialogueContext context, QString error, AuthenticationUser user,
                           CancellationToken token) {
    // Added to the option's parameters after a sign-in of the wrong user.
    ValueMap afterWrongUser;
    while (!token.IsCancellationRequested()) {
        std::exception_ptr failure;
        try {
            const QList<LoginOption> options =
                co_await LoginUtils::GetLoginOptionsAsync(context.Http, context.AuthServerBaseUrl, context.ClientId);
            // The provider is not asked for again but found from the stored user. An
            // ArgumentException from here ends in the fatal-error state.
            LoginOption option = LoginUtils::GetSelectedOption(user, options);
            // The option is built anew in each round, so the additions have to be applied each
            // time. They are not cleared, and still hold in a later round that follows some other
            // failure.
            for (const auto& [name, value] : afterWrongUser)
                option.Parameters.Set(name, value);
            token.ThrowIfCancellationRequested();
            // Completes when the user asks to sign in again, so the browser does not open by
            // itself, not even in the first round.
            co_await context.Screens->ShowErrorAsync(
                {.Banner = error,
                 .Header = Texts::General("ReloginHeader"),
                 .Description = Texts::General("ReloginDescription", user.Username),
                 .RetryButtonCaption = Texts::General("Relogin"),
                 .IsLogoutButtonVisible = true},
                token);
            token.ThrowIfCancellationRequested();
            const LoginResultInternal result = co_await OpenLoginDialogAsync(context, option, token);
            token.ThrowIfCancellationRequested();

            // Built from the stored user and the new claims, but not accepted until VerifyNewUser
            // has compared the two.
            AuthenticationUser signedIn = UserAndEnvironmentUtils::RecreateUser(
                user, result.UserClaims, Tokens::FromLogin(result, context.Clock->Now()));
            try {
                signedIn = LoginUtils::VerifyNewUser(user, std::move(signedIn));
            } catch (const WrongUserLoggedInException&) {
                // Works from the stored user and the raw result, since signedIn was moved into the
                // call that threw.
                LeaveTheWrongUser(context, user, result, afterWrongUser);
                // Passed on to the outer handler, so that NextAfterReloginFailure turns it into
                // the banner of the next round.
                throw;
            }
            AuthenticationUser newUser = std::move(signedIn);
            Log::LogInfo("ReLogin successful");
            NoticeMissingRefreshToken(context, result);
            co_await context.Switch->SwitchToLoggedInAsync(std::move(newUser));
            co_return;
        } catch (...) {
            failure = std::current_exception();
        }
        const Next next = NextAfterReloginFailure(failure, token);
        if (next.Kind == Next::End)
            co_return;
        if (next.Kind == Next::Offline) {
            // The stored user is handed over unchanged; nothing of the failed attempt is kept.
            co_await context.Switch->SwitchToReloginOfflineAsync(user, *next.Text);
            co_return;
        }
        // Leaving the state cancels the token, which ends the loop.
        if (next.Kind == Next::Fatal)
            co_await context.Switch->SwitchToFatalErrorAsync(next.FatalTexts);
        else
            error = next.Text.value_or(error);
    }
}

} // namespace Korvid::LoginDialogues
