/*
 * Tests the path from sign-in claims to a user: the environments claim is parsed into one entry
 * for each scope, one entry is chosen, and CreateUser joins it with the claims and the payload of
 * the access token. Further tests rebuild a user after a refresh, restore its environment, and
 * migrate older claims that have no environments. ClaimsOf supplies a complete set of claims and
 * TokensWith packs a payload into a token, so a test changes just the part it is about. Faulty
 * data is expected to raise typed exceptions, mostly with exact messages.
 */
#include "auth/user/UserAndEnvironmentUtils.h"

#include "auth/errors/SignInExceptions.h"
#include "foundation/values/Json.h"
#include "support/core/ExpectThrows.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

using namespace UserAndEnvironmentUtils;

// Encodes claims as one part of a JSON Web Token, which calls for the URL-safe alphabet without
// trailing padding.
QString Segment(const ValueMap& claims) {
    return QString::fromLatin1(ToJson(claims).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

/// Its signature is not checked here.
QString AccessToken(const ValueMap& payload) {
    return Segment({{"alg", "RS256"}}) + u'.' + Segment(payload) + u".c2ln"_s;
}

Tokens TokensWith(const ValueMap& payload) {
    const DateTime now = DateTime::Parse(u"2025-04-14T10:00:00Z");
    return Tokens::Create("r", AccessToken(payload), now + TimeSpan::FromMinutes(60), now);
}

// Entry 1 gives its type by name, has two scopes and holds its address only among the attributes.
// Entry 2 gives its type as the number 1, has neither scopes nor description and holds an address
// of its own.
const QString TwoEnvironments = R"({
    "1": {"id": "north", "description": "Northwest", "type": "qa", "scopes": ["metro", "rural"],
          "custom_attributes": {"hsu": "http://127.0.0.1:9/hub", "instance_url": "http://127.0.0.1:9/crm"},
          "custom_permissions": {"orders": "write"}},
    "2": {"id": "train", "type": 1, "instance_url": "http://127.0.0.1:8/", "custom_attributes": {"hsu": "http://h/"},
          "custom_permissions": {}}
})";

// Claim values are plain text, so the environments travel as JSON inside a string. The top-level
// custom_permissions is an empty object, which tells it apart from the permissions of an
// environment.
ValueMap ClaimsOf(const QString& environments = TwoEnvironments) {
    return {{"sub", "u-1"},
            {"user_id", "u-1"},
            {"custom_hash", "h+1"},
            {"preferred_username", "maya@example.com"},
            {"given_name", "Maya"},
            {"instance_type", "1"},
            {"environments", environments},
            {"custom_permissions", "{}"}};
}

TEST(UserAndEnvironmentUtils, GivesOneEnvironmentForEachScopeInTheOrderOfTheClaim) {
    const QList<AuthenticationEnvironment> environments = GetEnvironments(ClaimsOf());
    // Entry 1 gives two, one for each scope; entry 2 names no scopes and gives one with the scope
    // "default".
    ASSERT_EQ(environments.size(), 3);
    EXPECT_EQ(environments[0].Scope, "metro");
    EXPECT_EQ(environments[1].Scope, "rural");
    EXPECT_EQ(environments[2].Scope, "default");
    EXPECT_EQ(environments[0].Id, "north");
    EXPECT_EQ(environments[1].Type, EnvironmentType::Qa);
    EXPECT_EQ(environments[2].Type, EnvironmentType::Training);
    // Without its own address, an environment takes that of its attributes.
    EXPECT_EQ(environments[0].InstanceUrl, "http://127.0.0.1:9/crm");
    EXPECT_EQ(environments[2].InstanceUrl, "http://127.0.0.1:8/");
    EXPECT_EQ(environments[0].CustomPermissions, (ValueMap{{"orders", "write"}}));
    EXPECT_EQ(environments[2].Description, QString());
    EXPECT_TRUE(GetEnvironments(ClaimsOf("{}")).isEmpty());
}

TEST(UserAndEnvironmentUtils, RefusesEnvironmentsThatAreMissingOrMalformed) {
    // In turn: an array, text that is not JSON, an entry without id, one without
    // custom_attributes, an unknown type, and permissions that are an array. The message is the
    // same for each, so it does not tell which part was wrong.
    for (const QString& environments :
         {u"[]"_s, u"not json"_s, uR"({"1": {"custom_attributes": {}}})"_s, uR"({"1": {"id": "x"}})"_s,
          uR"({"1": {"id": "x", "type": "staging", "custom_attributes": {}}})"_s,
          uR"({"1": {"id": "x", "custom_attributes": {}, "custom_permissions": []}})"_s}) {
        EXPECT_THROWS(GetEnvironments(ClaimsOf(environments)), CorruptDataException,
                      "Environments are missing in the user claims or have wrong format.")
            << environments.toStdString();
    }
    ValueMap noClaim = ClaimsOf();
    noClaim.Remove("environments");
    EXPECT_THROW(GetEnvironments(noClaim), CorruptDataException);
}

TEST(UserAndEnvironmentUtils, BuildsTheUserFromTheClaimsTheTokenAndTheChosenEnvironment) {
    // The identity provider is read from "pro" in the token, the backend from instance_type in the
    // claims.
    const Tokens tokens = TokensWith({{"pro", "azureAd"}});
    const auto environments = GetEnvironments(ClaimsOf());
    const AuthenticationUser user = CreateUser(ClaimsOf(), environments[1], tokens, "azureAd.test", false);

    EXPECT_EQ(user.IdentityProviderType, IdentityProviderType::AzureAd);
    EXPECT_EQ(user.BackendProviderType, BackendProviderType::Tambrel);
    EXPECT_EQ(user.IdentityProviderId, "azureAd.test");
    EXPECT_EQ(user.BackendAccessToken, tokens.AccessToken);
    EXPECT_EQ(user.Tokens, tokens);
    EXPECT_EQ(user.UserId, "u-1");
    EXPECT_EQ(user.CustomHash, "h+1");
    EXPECT_EQ(user.Username, "maya@example.com");
    EXPECT_EQ(user.FirstName, "Maya");
    EXPECT_EQ(user.EnvironmentId, "north");
    EXPECT_EQ(user.Scope, "rural");
    EXPECT_EQ(user.InstanceUrl, QUrl("http://127.0.0.1:9/crm"));
    EXPECT_EQ(user.HubServerUrl, QUrl("http://127.0.0.1:9/hub"));
    // These come from the chosen environment; the claim of the same name holds an empty object.
    EXPECT_EQ(user.CustomPermissions, (ValueMap{{"orders", "write"}}));
    EXPECT_EQ(user.DescriptionOfSelectedAuthenticationEnvironment, "Northwest • rural");
    EXPECT_EQ(user.UserAttributes["selected_scope"], Value("rural"));
    for (const char* removed : {"environments", "custom_permissions", "custom_attributes"})
        EXPECT_FALSE(user.UserAttributes.Contains(removed)) << removed;

    EXPECT_TRUE(CreateUser(ClaimsOf(), environments[2], tokens, "azureAd", true)
                    .DescriptionOfSelectedAuthenticationEnvironment.isNull());
}

TEST(UserAndEnvironmentUtils, ACrmBackendTakesItsTokenAndAddressFromTheAccessToken) {
    ValueMap claims =
        ClaimsOf(R"({"1": {"id": "e", "custom_attributes": {"hsu": "http://h/"}, "custom_permissions": {}}})");
    // Backend type 0 makes CreateUser take its backend token from "tok", where type 1 uses the
    // access token itself. The environment has no address of any kind, so that must come from
    // "sfu".
    claims.Set("instance_type", "0");
    const Tokens tokens = TokensWith({{"pro", "salesforce"}, {"tok", "session!1"}, {"sfu", "https://crm.example/x"}});
    const AuthenticationUser user = CreateUser(claims, GetEnvironments(claims)[0], tokens, "sf", true);
    EXPECT_EQ(user.BackendProviderType, BackendProviderType::Salesforce);
    EXPECT_EQ(user.BackendAccessToken, "session!1");
    EXPECT_EQ(user.InstanceUrl, QUrl("https://crm.example/x"));
}

TEST(UserAndEnvironmentUtils, EveryGapInTheDataIsCorruptData) {
    const auto environment = GetEnvironments(ClaimsOf())[0];
    const Tokens azure = TokensWith({{"pro", "azureAd"}});
    // Each call starts from a full set of claims, and an undefined value takes the claim out
    // instead of setting it.
    const auto withClaim = [](const QString& name, Value value) {
        ValueMap claims = ClaimsOf();
        if (value.IsUndefined())
            claims.Remove(name);
        else
            claims.Set(name, value);
        return claims;
    };
    AuthenticationEnvironment noHub = environment;
    noHub.CustomAttributes.Remove("hsu");
    AuthenticationEnvironment badAddress = environment;
    badAddress.InstanceUrl = "relative/path";
    // Named by none of the claim's environments, or as null.
    const auto noPermissions = GetEnvironments(ClaimsOf(R"({"1": {"id": "e", "custom_attributes": {"hsu": "http://h/"}},
        "2": {"id": "f", "custom_attributes": {}, "custom_permissions": null}})"));
    // GetEnvironments lets absent or null permissions pass; it is CreateUser that refuses them.
    ASSERT_EQ(noPermissions.size(), 2);
    AuthenticationEnvironment noAddress = environment;
    // Both places have to be emptied, because GetEnvironments has already copied the attribute
    // into InstanceUrl.
    noAddress.InstanceUrl.clear();
    noAddress.CustomAttributes.Remove("instance_url");

    // The exact message shows which check failed. Provider names are case-sensitive: azureAd is
    // known, AzureAd is not. The environment with null permissions also lacks hub and address, yet
    // the permissions are reported, so they are checked before those two. The last row keeps
    // instance_type 1 and still misses "sfu": where the address is sought depends on the provider
    // in the token, not on the backend.
    const struct {
        ValueMap Claims;
        AuthenticationEnvironment Environment;
        std::optional<Tokens> Tokens;
        QString ProviderId;
        QString Message;
    } cases[] = {
        {ClaimsOf(), environment, std::nullopt, "p", "Tokens are missing."},
        {ClaimsOf(), environment, Tokens::Create("r", "not-a-token", {}, {}), "p", "Access token has wrong format."},
        {ClaimsOf(), environment, TokensWith({}), "p", "Missing or unknown provider type ()."},
        {ClaimsOf(), environment, TokensWith({{"pro", "AzureAd"}}), "p", "Missing or unknown provider type (AzureAd)."},
        {ClaimsOf(), environment, azure, "", "ProviderId is missing."},
        {withClaim("instance_type", Value::Undefined()), environment, azure, "p", "Missing backend provider type."},
        {withClaim("instance_type", "7"), environment, azure, "p", "Unknown backend provider type (7)."},
        {withClaim("instance_type", "0"), environment, azure, "p", "Backend access token is missing."},
        {ClaimsOf(), noHub, azure, "p", "Missing hub server url."},
        {ClaimsOf(), noPermissions[0], azure, "p", "Custom permissions are missing."},
        {ClaimsOf(), noPermissions[1], azure, "p", "Custom permissions are missing."},
        {ClaimsOf(), badAddress, azure, "p", "Instance url is malformed."},
        {ClaimsOf(), noAddress, azure, "p", "Instance url is missing in custom attributes or is malformed."},
        {ClaimsOf(), noAddress, TokensWith({{"pro", "salesforce"}}), "p",
         "Instance url ('sfu' property) is missing or is malformed."},
    };
    for (const auto& c : cases) {
        EXPECT_THROWS(CreateUser(c.Claims, c.Environment, c.Tokens, c.ProviderId, false), CorruptDataException,
                      c.Message);
    }
}

TEST(UserAndEnvironmentUtils, AUserWithoutIdOrHashGetsTheFallbacksAndTheErrorIsLogged) {
    LogCapture log;
    // Unlike the gaps above, a missing id or hash does not stop the sign-in: CreateUser logs an
    // error and fills in a fixed text. Users without an id therefore share one UserId.
    ValueMap claims = ClaimsOf();
    claims.Remove("user_id");
    claims.Remove("custom_hash");
    const AuthenticationUser user =
        CreateUser(claims, GetEnvironments(claims)[0], TokensWith({{"pro", "azureAd"}}), "p", false);
    EXPECT_EQ(user.UserId, "no user id");
    EXPECT_EQ(user.CustomHash, "no custom hash");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No UserId found in dictionary! Will use fallback string 'no user id'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No CustomHash found in dictionary!"));
}

TEST(UserAndEnvironmentUtils, ARefreshedUserKeepsItsEnvironmentWhileItIsOffered) {
    const Tokens tokens = TokensWith({{"pro", "azureAd"}});
    const auto environments = GetEnvironments(ClaimsOf());
    const AuthenticationUser user = CreateUser(ClaimsOf(), environments[1], tokens, "azureAd.test", false);
    Claims claims;
    for (const auto& [type, value] : ClaimsOf())
        claims.append({type, value.AsString()});

    // The environment is looked up again in the new claims by the user's id and scope. The
    // provider id azureAd.test is in neither claims nor token, so it has to be carried over from
    // the old user for the two to be equal.
    const AuthenticationUser again = RecreateUser(user, claims, tokens);
    EXPECT_EQ(again, user);

    AuthenticationUser otherCase = user;
    // Scopes are compared with case, so Rural does not match the offered rural and the environment
    // counts as gone.
    otherCase.Scope = "Rural";
    EXPECT_THROWS(RecreateUser(otherCase, claims, tokens), EnvironmentNotFoundException,
                  "Environment north with scope Rural was not found.");
    try {
        RestoreEnvironment(otherCase, environments);
    } catch (const EnvironmentNotFoundException& error) {
        EXPECT_TRUE(error.UserMessage().startsWith("You no longer have access to the selected environment (north, "
                                                   "Rural)."));
    }

    // A user from before environments finds the only one, but cannot choose among several.
    AuthenticationUser older = user;
    // Without a saved id, a sole environment is taken whatever its scope: the user still says
    // rural and gets "default". With three on offer nothing decides between them, and the login
    // fails.
    older.EnvironmentId.clear();
    EXPECT_EQ(RestoreEnvironment(older, {environments[2]}), environments[2]);
    EXPECT_THROWS(RestoreEnvironment(older, environments), FatalLoginException,
                  "There was no environment id saved in the user, we found multiple environments.");
}

TEST(UserAndEnvironmentUtils, MigratesTheClaimsOfEarlierReleases) {
    // Older claims hold attributes and permissions at the top level, each as JSON text, and name
    // no environments.
    const ValueMap legacy{{"user_id", "u-1"},
                          {"instance_type", "1"},
                          {"custom_attributes", R"({"hsu": "http://h/hub", "instance_url": "http://h/"})"},
                          {"custom_permissions", R"({"orders": "read"})"}};
    const AuthenticationUser user = CreateUserFromLegacyData(legacy, TokensWith({{"pro", "azureAd"}}));
    EXPECT_EQ(user.HubServerUrl, QUrl("http://h/hub"));
    EXPECT_EQ(user.InstanceUrl, QUrl("http://h/"));
    EXPECT_EQ(user.CustomPermissions, (ValueMap{{"orders", "read"}}));
    EXPECT_EQ(user.IdentityProviderId, "1");
    // With no id saved, such a user later falls under the rule of RestoreEnvironment that accepts
    // only a single environment.
    EXPECT_TRUE(user.EnvironmentId.isEmpty());

    ValueMap nullPermissions = legacy;
    // The claim is present, but its text is the JSON null, which counts as missing permissions.
    nullPermissions.Set("custom_permissions", "null");
    EXPECT_THROWS(CreateUserFromLegacyData(nullPermissions, TokensWith({{"pro", "azureAd"}})), CorruptDataException,
                  "Custom permissions are missing.");
    ValueMap noAttributes = legacy;
    noAttributes.Remove("custom_attributes");
    // Absent attributes give an ArgumentException, not the CorruptDataException of the null
    // permissions, so a caller has to expect both.
    EXPECT_THROW(CreateUserFromLegacyData(noAttributes, TokensWith({{"pro", "azureAd"}})), ArgumentException);
}

TEST(UserAndEnvironmentUtils, SmallHelpers) {
    // When a claim type comes twice the first value stays: role is a, and b is dropped.
    EXPECT_EQ(ConvertClaimsToDictionary({{"role", "a"}, {"sub", "1"}, {"role", "b"}}),
              (ValueMap{{"role", "a"}, {"sub", "1"}}));

    // The scope "default" and a scope of blanks add nothing to the text, not even the separator.
    for (const QString scope : {"default", "", "  "}) {
        EXPECT_EQ(AddScopeSuffix("Northwest", scope, " • "), "Northwest");
        EXPECT_EQ(AddScopeSuffix("", scope, " • "), "");
    }
    EXPECT_EQ(AddScopeSuffix("Northwest", "metro", " • "), "Northwest • metro");
    EXPECT_EQ(AddScopeSuffix("", "metro", " • "), "metro");

    EXPECT_EQ(GetPropertiesForDatabase(std::nullopt), std::nullopt);
    const AuthenticationUser user{.CustomAttributes = {{"region", "Metro"}}, .UserId = "u", .CustomHash = "H"};
    const auto properties = GetPropertiesForDatabase(user);
    ASSERT_TRUE(properties);
    EXPECT_EQ(properties->GetRawUserProperty("region"), "Metro");
    EXPECT_TRUE(properties->IsSameHash("H"));
    // Hashes are compared with case, so h does not match H.
    EXPECT_FALSE(properties->IsSameHash("h"));
}

} // namespace
} // namespace Korvid
