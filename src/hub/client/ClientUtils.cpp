#include "hub/client/ClientUtils.h"

#include "foundation/settings/ISettingsStorageProvider.h"
#include "framework/errors/Exception.h"
#include "hub/client/CurrentCustomizing.h"

#include <QRegularExpression>

namespace Korvid::ClientUtils {

QString SanitizeFilename(const QString& name) {
    return name.sliced(std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\')) + 1);
}

QString ParameterToString(const Value& value, const Configuration& configuration) {
    if (value.IsDateTime() && configuration.DateTimeFormat() != Configuration::Iso8601DateTimeFormat)
        return value.AsDateTime().ToQDateTime().toString(configuration.DateTimeFormat());
    if (value.IsBool())
        return ToJsonString(value);
    if (!value.IsList())
        return value.ToString();
    QStringList items;
    for (const Value& item : value.AsList())
        items.append(ParameterToString(item, configuration));
    return items.join(u',');
}

QString UrlEncode(const QString& text) {
    if (text.isNull())
        throw ArgumentException(u"Value cannot be null. (Parameter 'input')"_s);
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

bool IsJsonMime(const QString& type) {
    static const QRegularExpression JsonRegex(uR"(^(application/json|[^;/ \t]+/[^;/ \t]+[+]json)[ \t]*(;.*)?$)"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    return JsonRegex.match(type).hasMatch();
}

QString SelectHeaderContentType(const QStringList& types) {
    const auto json = std::ranges::find_if(types, IsJsonMime);
    return json != types.end() ? *json : types.value(0);
}

QString SelectHeaderAccept(const QStringList& types) {
    const QString json = u"application/json"_s;
    return types.contains(json, Qt::CaseInsensitive) ? json : types.join(u',');
}

void AddUserSpecificKeys(Multimap& query, const QString& userInfoHash, const QString& scope,
                         const QString& environment) {
    query.Add(u"user_info_hash"_s, userInfoHash);
    query.Add(u"scope"_s, scope);
    query.Add(u"environment"_s, environment);
}

Task<SendModificationsRequestBody>
GetModificationsRequestBodyAsync(QList<ModificationBlock> blocks, QString clientVersion,
                                 std::shared_ptr<ISettingsStorageProvider> settings) {
    // The version only labels the upload: a damaged record must not hold back the changes.
    const auto package = co_await settings->LoadSettingsOrStartAfreshAsync<CurrentCustomizing>();
    co_return {.ModificationBlocks = std::move(blocks),
               .ClientVersion = std::move(clientVersion),
               .CustomizingPackageVersion = package ? package->CustomizingVersion : QString()};
}

Task<std::optional<QString>>
GetModificationsRequestBodyAsJsonAsync(QList<ModificationBlock> blocks, QString clientVersion,
                                       std::shared_ptr<ISettingsStorageProvider> settings) {
    if (blocks.isEmpty())
        co_return std::nullopt;
    co_return (co_await GetModificationsRequestBodyAsync(blocks, clientVersion, settings)).ToJson();
}

} // namespace Korvid::ClientUtils
