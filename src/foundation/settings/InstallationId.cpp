/*
 * Keeps one UUID in a JSON file below the data folder. LoadOrCreate asks Read first and takes a
 * null UUID as the sign that nothing usable is stored; it then makes a new one and passes it to
 * Write.
 */
#include "foundation/settings/InstallationId.h"

#include "foundation/logging/Log.h"
#include "foundation/streams/FileUtils.h"
#include "foundation/values/Json.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace Korvid {

namespace {

QString PathIn(const QString& dataFolder) {
    return Format("{}/settings/{}.json", dataFolder, InstallationId::SettingsName);
}

// Every failure ends in a null UUID: no file, broken JSON, an "Id" that is not a string, or text
// that QUuid::fromString cannot parse.
QUuid Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const std::optional<Value> stored = TryParseJson(file.readAll());
    if (!stored || !(*stored)["Id"].IsString())
        return {};
    return QUuid::fromString((*stored)["Id"].AsString());
}

bool Write(const QString& path, QUuid id) {
    const QByteArray json = ToJson(ValueMap{{"Id", id.toString(QUuid::WithoutBraces)}});
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && FileUtils::WriteWhole(file, json) && file.commit();
}

} // namespace

QUuid InstallationId::LoadOrCreate(const QString& dataFolder) {
    const QString path = PathIn(dataFolder);
    if (const QUuid stored = Read(path); !stored.isNull())
        return stored;
    // Read does not tell a first start from a damaged file, so only a file that exists is worth a
    // warning.
    if (QFile::exists(path))
        Log::LogWarn("The installation identifier in {} is unreadable and is made anew", path);
    const QUuid id = QUuid::createUuid();
    if (!Write(path, id))
        Log::LogError("The installation identifier cannot be stored in {}; it changes with the next start", path);
    return id;
}

} // namespace Korvid
