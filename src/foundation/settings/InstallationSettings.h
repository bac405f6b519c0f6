#pragma once

#include "framework/errors/Exception.h"

#include <QJsonObject>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace Korvid {

/// A setting of the installation is missing or malformed. The message names the file and the key, never the value.
class InstallationSettingException : public Exception {
public:
    using Exception::Exception;
};

/// What an administrator decides for an installation: addresses, client credentials, host lists, the secret store,
/// the form factor. Immutable, so any thread may read it.
///
/// A key with dots reaches into objects ("authentication.clientId"). Every getter throws
/// `InstallationSettingException` for a value of the wrong kind; the `Require` ones also for a missing or empty one.
class InstallationSettings {
public:
    /// Reads "tambrel/installation.json" in the XDG configuration folders. For each key the user's file comes before
    /// the system's.
    static InstallationSettings Load();
    /// Reads the given files, the most important first. One that does not exist has no settings.
    static InstallationSettings FromFiles(const QStringList& paths);
    static InstallationSettings FromJson(const QByteArray& json, const QString& path = u"installation.json"_s);

    std::optional<QString> Text(const QString& key) const;
    QString RequireText(const QString& key) const;
    /// An absolute http or https address.
    std::optional<QUrl> Address(const QString& key) const;
    QUrl RequireAddress(const QString& key) const;
    /// Empty if the key is missing.
    QStringList TextList(const QString& key) const;
    bool Flag(const QString& key, bool defaultValue = false) const;
    /// A whole number above 0; `defaultValue` if the key is missing.
    qint64 PositiveCount(const QString& key, qint64 defaultValue) const;
    /// One of `choices`; the first of them if the key is missing.
    QString Choice(const QString& key, const QStringList& choices) const;

private:
    struct File {
        QString Path;
        QJsonObject Content;
        QString Problem; ///< Why the file is unusable; reported with the first key that is asked of it.
    };

    struct Setting {
        QString Key;
        QString Path;
        QJsonValue Value;

        [[noreturn]] void Reject(const QString& expectation) const;
    };

    InstallationSettings() = default;

    static File Read(const QString& path);
    static File Parse(const QByteArray& json, const QString& path);
    std::optional<Setting> Find(const QString& key) const;
    [[noreturn]] void ThrowMissing(const QString& key) const;

    QList<File> files_;
};

} // namespace Korvid
