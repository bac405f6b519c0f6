/*
 * Prepares the stored data step by step and then derives the next state from it. The order of the
 * steps matters: the migration saves both the user and the marker of an earlier start, and the
 * check that follows deletes the stored user when that marker is absent. The store is read for the
 * choice only after both, so the choice sees what they left behind. An exception that escapes a
 * step ends the entry action without a next state, and the later steps do not run.
 */
#include "auth/states/InitializingState.h"

#include "auth/errors/SignInExceptions.h"
#include "auth/states/AuthenticationManagerStates.h"
#include "auth/storage/AuthenticationStorageLegacy.h"
#include "auth/storage/AuthenticationStore.h"
#include "auth/user/UserAndEnvironmentUtils.h"
#include "foundation/logging/Log.h"
#include "foundation/settings/ISettingsStorageProvider.h"
#include "foundation/texts/Texts.h"
#include "foundation/time/IDateTimeService.h"
#include "foundation/values/Json.h"

namespace Korvid {

using namespace AuthenticationManagerStates;

namespace {

/// Names the setting and what it gave, since only whoever set it can mend it and signing in again cannot.
FatalLoginException UnusableAddressError(bool fromCommandLine, const QString& address) {
    const QString setting = fromCommandLine ? u"-authenticationUrl"_s : u"authentication.url"_s;
    // An empty address gets a text of its own, which names only the setting, as there is no value
    // to quote.
    return FatalLoginException(Format("The {} {} gives no http or https address of the authentication service: \"{}\"",
                                      fromCommandLine ? "launch switch" : "installation setting", setting, address),
                               address.isEmpty()
                                   ? Texts::General("SignIn_AuthServerAddressMissing", setting)
                                   : Texts::General("SignIn_AuthServerAddressUnusable", setting, address));
}

} // namespace

Task<AuthenticationStateFactory> InitializingState::ExecuteStateEntryActionAsync(CancellationToken) {
    IAuthenticationManagerBaseInternal& owner = Owner();
    Log::LogInfo("InitializingState: wait for application initialized.");
    const std::optional<QString> fromCommandLine = co_await owner.GetAuthenticationUrlSwitchAsync();
    Log::LogInfo("InitializingState: application initialized finished.");
    // The switch wins whenever it is present, even when it is empty: an empty switch gives an
    // empty address, which is rejected below and does not fall back to the owner's address.
    const QString address = fromCommandLine.value_or(owner.AuthServerBaseUrl().toString());
    Log::LogInfo("[AuthenticationManagerBase] Using AuthServer: {} From Command Line? {}", address,
                 fromCommandLine ? u"yes"_s : u"no"_s);
    // Strict mode rejects malformed input that QUrl would otherwise try to repair. A bare host
    // name without a scheme parses as a relative path, so its host is empty and it is refused too.
    // QUrl lowers the case of the scheme, so comparing with lower-case names is enough.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"https" && url.scheme() != u"http"))
        throw UnusableAddressError(fromCommandLine.has_value(), address);
    owner.SetAuthServerBaseUrl(url);

    co_await HandleLegacyDataAsync();
    co_await CheckFirstTimeSetUpAsync();
    co_return co_await ChooseNextStateAsync();
}

// The legacy refresh token alone decides whether there is anything to move. A missing access token
// is tolerated and becomes an empty string, but missing claims are not, as no user can be built
// without them.
Task<> InitializingState::HandleLegacyDataAsync() {
    IAuthenticationManagerBaseInternal& owner = Owner();
    AuthenticationStorageLegacy& legacy = owner.LegacyStore();
    Log::LogInfo("InitializingState: start HandleLegacyDataAsync.");
    const std::optional<QString> refreshToken = co_await legacy.LoadRefreshTokenAsync();
    if (!refreshToken) {
        Log::LogInfo("InitializingState: start HandleLegacyDataAsync: no legacy handling needed.");
        co_return;
    }
    const std::optional<StorageAccessToken> accessToken = co_await legacy.LoadAccessTokenAsync();
    const std::optional<ValueMap> claims = co_await legacy.LoadUserClaimAsync();
    // Thrown before anything is saved or removed, so the legacy data stays as it was.
    if (!claims)
        throw InvalidOperationException(u"Token is present but no user information could be found."_s);
    const DateTime now = owner.Clock()->Now();
    // A period of zero counts as valid, so the migrated token is used as it is until its first refresh.
    const Tokens tokens = Tokens::Create(*refreshToken, accessToken ? accessToken->Token : QString(), now, now, 0);
    co_await owner.Store()->SaveUserAsync(UserAndEnvironmentUtils::CreateUserFromLegacyData(*claims, tokens));
    // Writes the marker that CheckFirstTimeSetUpAsync looks for next. Without it, that check would
    // take this for a first start and delete the user just migrated.
    co_await owner.Settings().SaveSettingsAsync(AuthenticationManagerSettings());
    // Comes last, so that a failure in either save leaves the legacy data in place and the next
    // start repeats the migration.
    co_await legacy.RemoveAllAsync();
    Log::LogInfo("InitializingState: start HandleLegacyDataAsync: legacy handling finished.");
}

Task<> InitializingState::CheckFirstTimeSetUpAsync() {
    IAuthenticationManagerBaseInternal& owner = Owner();
    Log::LogInfo("InitializingState: start CheckFirstTimeSetUpAsync.");
    if (co_await HasStartedBeforeAsync()) {
        Log::LogInfo("InitializingState: start CheckFirstTimeSetUpAsync: the app was already started before.");
        co_return;
    }
    // The user goes before the marker is written. If the removal fails, the marker is still absent
    // and the next start tries again; the other way round, the old user would be kept for good.
    co_await owner.Store()->RemoveUserAsync();
    co_await owner.Settings().SaveSettingsAsync(AuthenticationManagerSettings());
    Log::LogInfo("InitializingState: start CheckFirstTimeSetUpAsync: the app was never started before, user and token "
                 "were deleted.");
}

// Tells three cases apart: a readable marker gives true, no marker gives false, and a damaged one
// is replaced and gives true.
Task<bool> InitializingState::HasStartedBeforeAsync() {
    ISettingsStorageProvider& settings = Owner().Settings();
    try {
        co_return (co_await settings.LoadSettingsAsync<AuthenticationManagerSettings>()).has_value();
    } catch (const JsonException&) {
        // The marker speaks by being there, and it holds nothing else: a damaged one still says that this installation
        // has started before, and the stored user stays. A file that cannot be read at all still fails the start.
        Log::LogWarn("InitializingState: the marker of an earlier start is damaged; it still counts and is written "
                     "anew. {}",
                     Describe(std::current_exception()));
    }
    // Stands after the handler because co_await is not allowed inside a catch block; only the
    // damaged case gets here.
    co_await settings.SaveSettingsAsync(AuthenticationManagerSettings());
    co_return true;
}

Task<AuthenticationStateFactory> InitializingState::ChooseNextStateAsync() {
    // A store that cannot be read fails here, and the fatal error follows: never the clean-up of a signed-out start.
    const std::optional<AuthenticationUser> user = co_await Owner().Store()->LoadUserAsync();
    // Read once, so that the log line and the choice below rest on the same answer.
    const NetworkState network = CurrentNetworkState();
    // Says only that tokens are stored, not that they are still valid; their age plays no part in
    // the choice.
    const bool hasTokens = user && user->Tokens;
    Log::LogInfo("InitializingState: User present?:{}, Token present?:{}, NetworkState:{}.",
                 user ? u"True"_s : u"False"_s, hasTokens ? u"True"_s : u"False"_s,
                 network == NetworkState::Online ? u"Online"_s : u"Offline"_s);
    const bool online = network == NetworkState::Online;
    if (!user)
        co_return online ? NotLoggedInOnline() : NotLoggedInOffline();
    // Stored tokens lead to a refresh, or offline to StartupOffline; a user without tokens has to
    // sign in again. For example, a user without tokens on an offline device ends in
    // StartupReloginOffline.
    if (hasTokens)
        co_return online ? RefreshingTokenInitial(*user) : StartupOffline(*user);
    co_return online ? StartupRelogin(*user) : StartupReloginOffline(*user);
}

} // namespace Korvid
