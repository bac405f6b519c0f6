/*
 * Exercises saving, loading and removing the signed-in user, reading and clearing the data kept
 * under older keys, and the arithmetic behind a token's validity period. The fixture puts a
 * file-backed storage in a temporary folder and shares it between the store and the test body,
 * which reads or writes raw text under the key "user" to see or replace what the store works on. A
 * second storage that throws on use shows how failures come through, and a log capture shows what
 * was reported.
 */
#include "auth/storage/AuthenticationStore.h"

#include "auth/storage/AuthenticationStorageLegacy.h"
#include "foundation/settings/InstallationSettings.h"
#include "foundation/values/Json.h"
#include "platform/secrets/SecureStorage.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"

#include <QTemporaryDir>

namespace Korvid {
namespace {

/// A store that cannot be opened, as a locked keyring.
struct BrokenStorage final : ISecureStorage {
    // None of the three is a coroutine, so the exception leaves the call itself, before there is a
    // task to wait for.
    Task<std::optional<QString>> GetAsync(QString) override { throw SecureStorageException(u"locked"_s); }
    Task<> SetAsync(QString, QString) override { throw SecureStorageException(u"locked"_s); }
    Task<bool> RemoveAsync(QString) override { throw SecureStorageException(u"locked"_s); }
};

// The first name is a null string, so a null field takes part in the round trip. The user id
// appears both as a field and among the attributes.
AuthenticationUser SignedInUser() {
    const DateTime created = DateTime::Parse(u"2025-04-14T10:15:30.123+02:00");
    return {.UserAttributes = {{"user_id", "u-1"}, {"selected_scope", "north"}},
            .CustomAttributes = {{"hsu", "http://127.0.0.1:9/hub"}},
            .CustomPermissions = {{"orders", "write"}},
            .IdentityProviderId = "azureAd.test",
            .IdentityProviderType = IdentityProviderType::AzureAd,
            .BackendProviderType = BackendProviderType::Tambrel,
            // The period is kept as stored, though the two instants are 30 minutes apart.
            .Tokens = Tokens::Create("r-1", "a.b.c", created + TimeSpan(std::chrono::minutes(30)), created, 60),
            .UserId = "u-1",
            .CustomHash = "h+1",
            .HubServerUrl = QUrl("http://127.0.0.1:9/hub"),
            .InstanceUrl = QUrl("http://127.0.0.1:9"),
            .BackendAccessToken = "a.b.c",
            .FirstName = QString(),
            .Username = "maya@example.com",
            .Scope = "north",
            .EnvironmentId = "env",
            .DescriptionOfSelectedAuthenticationEnvironment = "Northwest • north"};
}

class AuthenticationStoreTest : public testing::Test {
protected:
    // Members are built from top to bottom and destroyed in reverse: the folder must exist before
    // the storage gets its path.
    QTemporaryDir folder;
    std::shared_ptr<ISecureStorage> storage =
        std::make_shared<SecureStorage>(InstallationSettings::FromJson(R"({"secretStore": "file"})"), folder.path());
    AuthenticationStore store{storage};
    LogCapture log;
};

TEST_F(AuthenticationStoreTest, KeepsTheUserAsOneJsonTextInTheOrderOfItsFields) {
    const AuthenticationUser user = SignedInUser();
    Await(store.SaveUserAsync(user));

    const QString stored = *Await(storage->GetAsync("user"));
    EXPECT_EQ(ParseJson(stored).AsMap().Keys(),
              QStringList({"UserAttributes", "CustomAttributes", "CustomPermissions", "IdentityProviderId",
                           "IdentityProviderType", "BackendProviderType", "Tokens", "UserId", "CustomHash",
                           "HubServerUrl", "InstanceUrl", "BackendAccessToken", "AccessToken", "FirstName", "Username",
                           "Scope", "EnvironmentId", "DescriptionOfSelectedAuthenticationEnvironment"}));
    // The two raw strings join into one, so field order, milliseconds and the +02:00 offset must
    // all match exactly.
    EXPECT_TRUE(stored.contains(
        R"("Tokens":{"RefreshToken":"r-1","AccessToken":"a.b.c","AccessTokenCreation":"2025-04-14T10:15:30.123+02:00",)"
        R"("AccessTokenExpiration":"2025-04-14T10:45:30.123+02:00","AccessTokenValidityPeriod":60})"))
        << stored.toStdString();
    // Enums are stored as numbers, so renumbering them would change the meaning of users already
    // saved.
    EXPECT_TRUE(stored.contains(R"("IdentityProviderType":1,"BackendProviderType":1,)"));
    EXPECT_TRUE(stored.contains(R"("FirstName":null,)"));

    EXPECT_EQ(Await(store.LoadUserAsync()), user);
}

TEST_F(AuthenticationStoreTest, AUserWithoutTokensHasNoAccessToken) {
    AuthenticationUser user = SignedInUser();
    user.Tokens.reset();
    Await(store.SaveUserAsync(user));

    EXPECT_TRUE(Await(storage->GetAsync("user"))->contains(R"("Tokens":null,)"));
    EXPECT_TRUE(Await(storage->GetAsync("user"))->contains(R"("AccessToken":null,)"));
    const auto loaded = Await(store.LoadUserAsync());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Tokens, std::nullopt);
    EXPECT_EQ(loaded->AccessToken(), std::nullopt);
}

TEST_F(AuthenticationStoreTest, ReadsWhatItKnowsAndLeavesTheRestAtItsDefaults) {
    // The stored AccessToken has no effect because the user's value comes from Tokens, which is
    // absent here. The unknown key is passed over, and a null Scope leaves the default.
    Await(storage->SetAsync("user", R"({"UserId": "u-2", "AccessToken": "ignored", "Unknown": [1], "Scope": null})"));
    const auto loaded = Await(store.LoadUserAsync());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, (AuthenticationUser{.UserId = "u-2"}));
}

TEST_F(AuthenticationStoreTest, NothingStoredIsNoUserAndRemovingItIsStillReported) {
    EXPECT_EQ(Await(store.LoadUserAsync()), std::nullopt);
    EXPECT_EQ(log.Text(), "");

    // Nothing has been saved yet, and still the removal succeeds and is logged.
    Await(store.RemoveUserAsync());
    EXPECT_EQ(log.Text(), "User removed from secure storage.");

    Await(store.SaveUserAsync(SignedInUser()));
    Await(store.RemoveUserAsync());
    EXPECT_EQ(Await(store.LoadUserAsync()), std::nullopt);
}

TEST_F(AuthenticationStoreTest, AStoredTextThatIsNoUserFailsAndStays) {
    // The first text breaks off inside an object, the second is valid JSON but an array. Both must
    // raise an error rather than pass for no user, and loading must not erase what it could not
    // read.
    for (const QString& text : {u"{\"UserId\": "_s, u"[1, 2]"_s}) {
        Await(storage->SetAsync("user", text));
        EXPECT_THROW(Await(store.LoadUserAsync()), JsonException) << text.toStdString();
        EXPECT_EQ(Await(storage->GetAsync("user")), text);
    }
}

TEST_F(AuthenticationStoreTest, AStoreThatCannotBeUsedIsAnErrorAndNeverNoUser) {
    const auto broken = std::make_shared<BrokenStorage>();
    AuthenticationStore failing(broken);
    EXPECT_THROWS(Await(failing.LoadUserAsync()), SecureStorageException, "locked");
    EXPECT_THROWS(Await(failing.SaveUserAsync(SignedInUser())), SecureStorageException, "locked");
    EXPECT_THROWS(Await(failing.RemoveUserAsync()), SecureStorageException, "locked");
    // The removal is logged only after the storage has carried it out, so a failed one leaves no
    // such line.
    EXPECT_FALSE(log.Contains("User removed"));

    AuthenticationStorageLegacy legacy(broken);
    EXPECT_THROW(Await(legacy.LoadRefreshTokenAsync()), SecureStorageException);
}

TEST_F(AuthenticationStoreTest, ReadsAndDeletesTheDataOfEarlierReleases) {
    AuthenticationStorageLegacy legacy(storage);
    EXPECT_EQ(Await(legacy.LoadRefreshTokenAsync()), std::nullopt);
    EXPECT_EQ(Await(legacy.LoadUserClaimAsync()), std::nullopt);

    Await(storage->SetAsync("access_token", ""));
    EXPECT_FALSE(Await(legacy.LoadAccessTokenAsync()));
    Await(storage->SetAsync("access_token", R"({"Token": "a.b.c"})"));
    EXPECT_EQ(Await(legacy.LoadAccessTokenAsync())->Token, "a.b.c");
    Await(storage->SetAsync("userInfo", R"({"user_id": "u-1", "instance_type": "1"})"));
    EXPECT_EQ(Await(legacy.LoadUserClaimAsync()), (ValueMap{{"user_id", "u-1"}, {"instance_type", "1"}}));
    Await(storage->SetAsync("userInfo", "[]"));
    EXPECT_THROW(Await(legacy.LoadUserClaimAsync()), JsonException);

    // The keys access_token and userInfo still hold values from the steps above, so all six old
    // keys are filled before the removal. The key "user" belongs to the current store and must
    // survive it.
    for (const QString key : {"refresh_token", "oidc_client", "pro", "service", "user"})
        Await(storage->SetAsync(key, "x"));
    Await(legacy.RemoveAllAsync());
    for (const QString key : {"refresh_token", "access_token", "userInfo", "oidc_client", "pro", "service"})
        EXPECT_EQ(Await(storage->GetAsync(key)), std::nullopt) << key.toStdString();
    EXPECT_EQ(Await(storage->GetAsync("user")), "x");
}

TEST(Tokens, TakeTheirPeriodInWholeMinutesRoundedUp) {
    const DateTime now = DateTime::Parse(u"2025-04-14T10:00:00+02:00");
    // Fractions of a minute become ticks, and the period is the difference rounded up: 59.2 gives
    // 60, 4.2 gives 5, and an expiry half a minute in the past gives 0.
    const auto periodFor = [&](double minutes) {
        const auto expiration = now + TimeSpan::FromTicks(qint64(minutes * TimeSpan::TicksPerMinute));
        return Tokens::Create("r", "a", expiration, now).AccessTokenValidityPeriod;
    };
    EXPECT_EQ(periodFor(59.2), 60);
    EXPECT_EQ(periodFor(60), 60);
    EXPECT_EQ(periodFor(4.2), 5);
    EXPECT_EQ(periodFor(-0.5), 0);
    // A period passed in wins over the computed one, which would be 0 for two equal instants.
    EXPECT_EQ(Tokens::Create("r", "a", now, now, 7).AccessTokenValidityPeriod, 7);
    EXPECT_EQ(Tokens::Create("r", "a", now, now).AccessTokenCreation, now);
}

TEST(Tokens, ARefreshKeepsItsRefreshTokenUnlessTheServiceReplacedIt) {
    const DateTime now = DateTime::Parse(u"2025-04-14T10:00:00Z");
    // The result has no refresh token at first, so the old r-1 is carried over. The period of 60
    // comes from the expiry minus now.
    RefreshResultInternal result{.AccessToken = "a-2", .AccessTokenExpiration = now + TimeSpan::FromMinutes(60)};
    EXPECT_EQ(Tokens::FromRefresh("r-1", result, now), (Tokens{"r-1", "a-2", now, result.AccessTokenExpiration, 60}));
    result.RefreshToken = "r-2";
    EXPECT_EQ(Tokens::FromRefresh("r-1", result, now).RefreshToken, "r-2");
}

} // namespace
} // namespace Korvid
