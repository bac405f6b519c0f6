#pragma once

#include "auth/oidc/OidcResults.h"
#include "auth/user/AuthenticationEnvironment.h"
#include "auth/user/AuthenticationUser.h"
#include "database/model/UserPropertiesForDatabase.h"

namespace Korvid {

/// Builds the signed-in user from what the identity provider hands over: the claims, the access token and the
/// environment that the user chose. Every gap in that data fails with CorruptDataException, and no half-built user
/// is ever returned. Pure functions; any thread.
namespace UserAndEnvironmentUtils {

/// What a user gets when the claims lack "user_id". Never taken for the same user as another one.
inline const QString MissingUserId = u"no user id"_s;
inline const QString MissingCustomHash = u"no custom hash"_s;
inline const QString DescriptionScopeSeparator = u" • "_s;

/// One environment per scope of each member of the claim "environments", in the claim's order.
QList<AuthenticationEnvironment> GetEnvironments(const ValueMap& claims);
/// The environment of `existingUser` among `environments`. Throws FatalLoginException or
/// EnvironmentNotFoundException.
AuthenticationEnvironment RestoreEnvironment(const AuthenticationUser& existingUser,
                                             const QList<AuthenticationEnvironment>& environments);
AuthenticationUser CreateUser(ValueMap claims, const AuthenticationEnvironment& environment,
                              const std::optional<Tokens>& tokens, const QString& identityProviderId,
                              bool isSingleEnvironment);
/// After a refresh or a new sign-in of a known user: the same provider and, found again, the same environment.
AuthenticationUser RecreateUser(const AuthenticationUser& existingUser, const Claims& claims, const Tokens& tokens);
/// From the claims that earlier releases stored; the user has no environment until its first refresh.
AuthenticationUser CreateUserFromLegacyData(ValueMap legacyClaims, const std::optional<Tokens>& tokens);

/// Claim type to value; the first of several claims of one type wins.
ValueMap ConvertClaimsToDictionary(const Claims& claims);
/// The description, with the scope behind `separator` unless the scope is empty, blank or "default".
QString AddScopeSuffix(const QString& description, const QString& scope, const QString& separator);
std::optional<UserPropertiesForDatabase> GetPropertiesForDatabase(const std::optional<AuthenticationUser>& user);

} // namespace UserAndEnvironmentUtils
} // namespace Korvid
