#pragma once

#include "framework/support/Prelude.h"

#include <QByteArrayList>
#include <QMap>

#include <optional>

namespace Korvid {

/// The settings under which the hub server is called. A plain value; a null text in it is absent.
class Configuration {
public:
    using TextMap = QMap<QString, QString>;

    static constexpr auto Version = "0.0.14";
    static constexpr auto Iso8601DateTimeFormat = "o";
    static constexpr auto PlaceholderBasePath = "http://localhost";

    Configuration();
    /// Throws ArgumentException for a blank base path.
    Configuration(TextMap defaultHeaders, TextMap apiKey, TextMap apiKeyPrefix, QString basePath = PlaceholderBasePath);

    /// `second` laid over `first`: its map entries and the texts that it has win, and so does its time-out. Client
    /// certificates are not carried over.
    static Configuration MergeConfigurations(const Configuration& first, const Configuration& second);
    static QString ToDebugReport();

    /// "o" for the round-trip form, which an empty text restores; otherwise a pattern as QDateTime takes it.
    const QString& DateTimeFormat() const { return dateTimeFormat_; }
    void SetDateTimeFormat(const QString& format);
    /// Ends with "/". Setting it creates the folder or throws IOException; an empty text restores the system's.
    const QString& TempFolderPath() const { return tempFolderPath_; }
    void SetTempFolderPath(const QString& path);

    /// These two throw ArgumentException if the identifier has one already.
    void AddApiKey(const QString& identifier, const QString& key);
    void AddApiKeyPrefix(const QString& identifier, const QString& prefix);
    QString GetApiKeyWithPrefix(const QString& identifier) const;

    QString BasePath = PlaceholderBasePath;
    /// Sent as the bearer token unless it is empty.
    QString AccessToken;
    TextMap DefaultHeaders;
    /// These two hold for synchronous calls only. A time-out of zero is none.
    std::chrono::milliseconds Timeout = 100s;
    QString UserAgent;
    /// In DER form. The transport refuses a configuration that has any.
    QByteArrayList ClientCertificates;
    /// No operation of the hub server asks for these.
    QString Username;
    QString Password;
    TextMap ApiKey;
    TextMap ApiKeyPrefix;

private:
    QString dateTimeFormat_ = Iso8601DateTimeFormat;
    QString tempFolderPath_;
};

/// The process-wide defaults, over which each API object lays its own configuration. Any thread.
namespace GlobalConfiguration {

Configuration Instance();
void SetInstance(Configuration configuration);

} // namespace GlobalConfiguration

} // namespace Korvid
