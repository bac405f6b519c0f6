/*
 * Holds the sample accounts and the rules for what a client learns about them and where it may be
 * sent. AllClaims builds a user's claims from the User fields, one ClaimOf per environment and the
 * InfoHash. Overlaid is applied last at both levels, so values set by hand win over the derived
 * ones.
 */
#include "devhub/auth/AuthSettings.h"

#include "devhub/Paths.h"
#include "devhub/http/Response.h"
#include "devhub/seed/Seed.h"

#include <QCryptographicHash>
#include <QUrl>

namespace DevHub {
namespace {

QJsonObject ClaimOf(const Environment& environment, const QString& backendUrl) {
    const QJsonObject addresses{{"hsu", backendUrl + Paths::Hub}, {"instance_url", backendUrl}};
    return {{"id", environment.Id},
            {"description", environment.Description},
            {"type", environment.Type},
            {"scopes", QJsonArray::fromStringList(environment.Scopes)},
            {"custom_attributes", Overlaid(addresses, environment.CustomAttributes)},
            {"custom_permissions", environment.CustomPermissions}};
}

} // namespace

QString User::InfoHash() const {
    // Covers the id plus two entries per environment, in list order, so reordering the
    // environments changes the hash while a new description, type or scope does not.
    QJsonArray facts{Id};
    for (const Environment& environment : Environments)
        facts << environment.CustomAttributes << environment.CustomPermissions;
    // The "+" arrives as a blank from a client that does not escape it.
    return QString::fromLatin1("h+" + QCryptographicHash::hash(ToJson(facts), QCryptographicHash::Sha1).toBase64());
}

// An environment without scopes grants "default" alone; one that lists scopes grants "default"
// only if it is listed.
bool User::MayUse(const QString& environmentId, const QString& scope) const {
    return std::ranges::any_of(Environments, [&](const Environment& environment) {
        return environment.Id == environmentId &&
               (environment.Scopes.isEmpty() ? scope == "default" : environment.Scopes.contains(scope));
    });
}

QJsonObject User::AllClaims(const QString& backendUrl) const {
    QJsonObject environments;
    // The names mean nothing to a client; these keep the order.
    for (const Environment& environment : Environments)
        environments[QString::number(100 + environments.size())] = ClaimOf(environment, backendUrl);
    return Overlaid({{"sub", Id},
                     {"user_id", Id},
                     {"preferred_username", Username},
                     {"email", Username},
                     {"name", GivenName + u' ' + FamilyName},
                     {"given_name", GivenName},
                     {"family_name", FamilyName},
                     {"instance_type", InstanceType},
                     {"custom_hash", InfoHash()},
                     {"environments", environments}},
                    Claims);
}

QList<User> SampleUsers() {
    const Environment production{"northwest", "Northwest Service", "prod", {}, {{"region", "Metro"}}, {}};
    const Environment training{"training", "Training", "training", {}, {{"region", "Metro"}}, {}};
    return {{Seed::MainTechnician, "maya.okafor@northwest.example", "Maya", "Okafor", {production, training}},
            {Seed::OtherTechnician, "jonas.lindqvist@northwest.example", "Jonas", "Lindqvist", {production}},
            // Signs in at the CRM, whose files come from its servlet and go to its REST interface.
            {Seed::CrmTechnician, "ravi.menon@northwest.example", "Ravi", "Menon", {production}, "salesforce", "0"}};
}

QJsonArray SampleProviders() {
    return {QJsonObject{{"providerId", "azureAd"},
                        {"test", false},
                        {"displayName", "Local Account"},
                        {"description", "The sample accounts of the local backend"},
                        {"parameters", QJsonObject{{"provider", "azureAd"}}}}};
}

std::optional<User> AuthSettings::FindUser(const QString& id) const {
    const auto user = std::ranges::find(Users, id, &User::Id);
    return user == Users.end() ? std::nullopt : std::optional(*user);
}

bool AuthSettings::AcceptsRedirect(const QString& uri) const {
    if (RedirectUris.contains(uri))
        return true;
    QUrl address(uri);
    if (address.scheme() != u"http" || address.host() != u"127.0.0.1")
        return false;
    address.setPort(-1);
    return RedirectUris.contains(address.toString());
}

// Works on the top level only: a nested object in the overlay replaces the old one whole.
// Overlaying {"email": null, "name": "X"} drops the email and sets the name.
QJsonObject Overlaid(QJsonObject object, const QJsonObject& overlay) {
    for (const QString& name : overlay.keys()) {
        if (overlay[name].isNull())
            object.remove(name);
        else
            object[name] = overlay[name];
    }
    return object;
}

} // namespace DevHub
