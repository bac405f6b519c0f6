#include "hub/client/Configuration.h"

#include "framework/errors/Exception.h"

#include <QDir>
#include <QSysInfo>

#include <mutex>

namespace Korvid {
namespace {

void AddNew(Configuration::TextMap& map, const QString& key, const QString& value) {
    if (map.contains(key))
        throw ArgumentException(Format("An entry for '{}' has already been added.", key));
    map.insert(key, value);
}

std::mutex globalMutex;

Configuration& Global() {
    static Configuration configuration;
    return configuration;
}

} // namespace

Configuration::Configuration() : UserAgent(Format("Tambrel-HubClient/{}", Version)) {
    SetTempFolderPath({});
}

Configuration::Configuration(TextMap defaultHeaders, TextMap apiKey, TextMap apiKeyPrefix, QString basePath)
    : Configuration() {
    if (basePath.trimmed().isEmpty())
        throw ArgumentException(u"The provided basePath is invalid."_s);
    BasePath = std::move(basePath);
    DefaultHeaders = std::move(defaultHeaders);
    ApiKey = std::move(apiKey);
    ApiKeyPrefix = std::move(apiKeyPrefix);
}

Configuration Configuration::MergeConfigurations(const Configuration& first, const Configuration& second) {
    using Self = Configuration;
    Configuration merged = second;
    merged.ClientCertificates.clear();
    for (const auto map : {&Self::DefaultHeaders, &Self::ApiKey, &Self::ApiKeyPrefix}) {
        merged.*map = first.*map;
        (merged.*map).insert(second.*map);
    }
    for (const auto text : {&Self::BasePath, &Self::UserAgent, &Self::Username, &Self::Password, &Self::AccessToken}) {
        if ((second.*text).isNull())
            merged.*text = first.*text;
    }
    return merged;
}

QString Configuration::ToDebugReport() {
    return Format("Korvid.Classes.HubServer.Generated debug report:\n"
                  "    OS: {}\n"
                  "    Version of the API: {}\n"
                  "    Version of the package: {}\n",
                  QSysInfo::prettyProductName(), Version, Version);
}

void Configuration::SetDateTimeFormat(const QString& format) {
    dateTimeFormat_ = format.isEmpty() ? QString(Iso8601DateTimeFormat) : format;
}

void Configuration::SetTempFolderPath(const QString& path) {
    if (!path.isEmpty() && !QDir().mkpath(path))
        throw IOException(Format("Could not create the folder '{}'.", path));
    const QString folder = path.isEmpty() ? QDir::tempPath() : path;
    tempFolderPath_ = folder.endsWith(u'/') ? folder : folder + u'/';
}

void Configuration::AddApiKey(const QString& identifier, const QString& key) {
    AddNew(ApiKey, identifier, key);
}

void Configuration::AddApiKeyPrefix(const QString& identifier, const QString& prefix) {
    AddNew(ApiKeyPrefix, identifier, prefix);
}

QString Configuration::GetApiKeyWithPrefix(const QString& identifier) const {
    const QString key = ApiKey.value(identifier);
    return ApiKeyPrefix.contains(identifier) ? ApiKeyPrefix[identifier] + u' ' + key : key;
}

Configuration GlobalConfiguration::Instance() {
    const std::lock_guard lock(globalMutex);
    return Global();
}

void GlobalConfiguration::SetInstance(Configuration configuration) {
    const std::lock_guard lock(globalMutex);
    Global() = std::move(configuration);
}

} // namespace Korvid
