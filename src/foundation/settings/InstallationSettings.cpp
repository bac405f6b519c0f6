/*
 * Answers typed lookups of dotted keys from an ordered list of JSON files. Loading never throws
 * for a bad file: Read and Parse record the problem beside the path, and Find raises it once a
 * lookup reaches that file. The getters go through Find, which returns the value with its key and
 * path, so that Reject can name both when the kind is wrong.
 */
#include "foundation/settings/InstallationSettings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

#include <cmath>

namespace Korvid {

InstallationSettings InstallationSettings::Load() {
    QStringList paths;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        paths.append(folder + "/tambrel/installation.json");
    return FromFiles(paths);
}

InstallationSettings InstallationSettings::FromFiles(const QStringList& paths) {
    InstallationSettings settings;
    // The order of the paths is the order of precedence, as Find returns the first match.
    for (const QString& path : paths)
        settings.files_.append(Read(path));
    return settings;
}

InstallationSettings InstallationSettings::FromJson(const QByteArray& json, const QString& path) {
    InstallationSettings settings;
    settings.files_.append(Parse(json, path));
    return settings;
}

InstallationSettings::File InstallationSettings::Read(const QString& path) {
    QFile file(path);
    // An absent file gets no content and no problem, so Find passes over it; one that exists but
    // cannot be opened is a problem.
    if (!file.exists())
        return {path};
    if (!file.open(QIODevice::ReadOnly))
        return {path, {}, file.errorString()};
    return Parse(file.readAll(), path);
}

InstallationSettings::File InstallationSettings::Parse(const QByteArray& json, const QString& path) {
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return {path, {}, Format("{} in line {}", error.errorString(), json.left(error.offset).count('\n') + 1)};
    if (!document.isObject())
        return {path, {}, "it must hold a JSON object"};
    return {path, document.object()};
}

std::optional<InstallationSettings::Setting> InstallationSettings::Find(const QString& key) const {
    for (const File& file : files_) {
        // An unusable file ends the search even if a later file has the key, because falling back
        // would silently ignore what the more important file says. A key found in an earlier file
        // never gets here.
        if (!file.Problem.isEmpty()) {
            throw InstallationSettingException(
                Format("The setting \"{}\" cannot be read from {}: {}.", key, file.Path, file.Problem));
        }
        Setting setting{key, file.Path, file.Content};
        // Value starts as the whole document and descends one name at a time. For
        // "authentication.clientId" it becomes the object "authentication", then that object's
        // "clientId".
        for (const QString& name : key.split(u'.')) {
            // With {"authentication": 5} the second name finds a number here and throws, rather
            // than trying the next file.
            if (!setting.Value.isObject())
                setting.Reject("a member of an object");
            setting.Value = setting.Value.toObject().value(name);
            // Without this, an absent parent would be rejected in the next round as not being an
            // object, instead of counting as a missing key.
            if (setting.Value.isUndefined())
                break;
        }
        // A null as the final value counts as missing, so the next file is asked.
        if (!setting.Value.isUndefined() && !setting.Value.isNull())
            return setting;
    }
    return std::nullopt;
}

void InstallationSettings::Setting::Reject(const QString& expectation) const {
    throw InstallationSettingException(Format("The setting \"{}\" in {} must be {}.", Key, Path, expectation));
}

void InstallationSettings::ThrowMissing(const QString& key) const {
    QStringList paths;
    for (const File& file : files_)
        paths.append(file.Path);
    throw InstallationSettingException(Format("The setting \"{}\" is missing in {}.", key, paths.join(u" and ")));
}

std::optional<QString> InstallationSettings::Text(const QString& key) const {
    const auto setting = Find(key);
    if (!setting)
        return std::nullopt;
    if (!setting->Value.isString())
        setting->Reject("a text");
    return setting->Value.toString();
}

QString InstallationSettings::RequireText(const QString& key) const {
    const auto text = Text(key);
    if (!text)
        ThrowMissing(key);
    // Looked up again only for the path in the message. Text has just found the key and the files
    // do not change, so the result has a value.
    if (text->isEmpty())
        Find(key)->Reject("a text that is not empty");
    return *text;
}

std::optional<QUrl> InstallationSettings::Address(const QString& key) const {
    const auto setting = Find(key);
    if (!setting)
        return std::nullopt;
    // A value that is not a string turns into an empty URL, which is invalid, so the check below
    // covers the wrong kind too.
    const QUrl address(setting->Value.toString(), QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty() || (address.scheme() != u"https" && address.scheme() != u"http"))
        setting->Reject("an http or https address");
    return address;
}

QUrl InstallationSettings::RequireAddress(const QString& key) const {
    if (const auto address = Address(key))
        return *address;
    ThrowMissing(key);
}

QStringList InstallationSettings::TextList(const QString& key) const {
    const auto setting = Find(key);
    if (!setting)
        return {};
    // Anything but an array gives an empty list here, whose size matches that of the empty texts;
    // hence the separate isArray check. For ["a", 1, "b"] the sizes are 2 and 3, and the setting
    // is rejected.
    const QJsonArray items = setting->Value.toArray();
    QStringList texts;
    for (const QJsonValue item : items) {
        if (item.isString())
            texts.append(item.toString());
    }
    if (!setting->Value.isArray() || texts.size() != items.size())
        setting->Reject("a list of texts");
    return texts;
}

bool InstallationSettings::Flag(const QString& key, bool defaultValue) const {
    const auto setting = Find(key);
    if (!setting)
        return defaultValue;
    if (!setting->Value.isBool())
        setting->Reject("true or false");
    return setting->Value.toBool();
}

qint64 InstallationSettings::PositiveCount(const QString& key, qint64 defaultValue) const {
    const auto setting = Find(key);
    if (!setting)
        return defaultValue;
    // What is not a number becomes -1 and fails the range check; 2.5 fails because its floor is 2.
    const double number = setting->Value.toDouble(-1);
    // Exact as a double up to 2^53, far beyond any count that is meant.
    if (!setting->Value.isDouble() || number < 1 || number > 9e15 || number != std::floor(number))
        setting->Reject("a whole number above 0");
    return qint64(number);
}

QString InstallationSettings::Choice(const QString& key, const QStringList& choices) const {
    const auto setting = Find(key);
    // The list must not be empty, since first() needs an element.
    if (!setting)
        return choices.first();
    if (!choices.contains(setting->Value.toString()))
        setting->Reject(Format("one of \"{}\"", choices.join(u"\", \"")));
    return setting->Value.toString();
}

} // namespace Korvid
