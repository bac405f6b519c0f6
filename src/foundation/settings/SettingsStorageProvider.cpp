/*
 * Maps each settings name to a JSON file and turns loading, saving, removing and setting aside
 * into jobs on one ordered queue, so that a load queued after a save sees its result. The file
 * work is in the free functions, which report failures as IOException.
 */
#include "foundation/settings/SettingsStorageProvider.h"

#include "foundation/streams/FileUtils.h"
#include "foundation/values/Json.h"

#include <QDir>
#include <QSaveFile>

namespace Korvid {

namespace {

constexpr auto ShutdownPatience = 5s;

[[noreturn]] void ThrowFailure(const char* verb, const QFileDevice& file) {
    throw IOException(Format("The settings file {} cannot be {}: {}", file.fileName(), verb, file.errorString()));
}

// A file that does not exist gives a default Value, not an error.
Value Read(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return {};
    const QByteArray json = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // One check covers both a failed open and a failed readAll, as the file keeps the error of
    // either.
    if (file.error() != QFile::NoError)
        ThrowFailure("read", file);
    // Only the client writes these files, never with a name twice; a file that has one is damaged.
    return ParseJson(json, {.RefuseDuplicateNames = true});
}

void Replace(const QString& path, const QByteArray& json) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // Flushed by hand: commit() can miss a failure of its own last write.
    if (!file.open(QIODevice::WriteOnly) || !FileUtils::WriteWhole(file, json) || !file.commit())
        ThrowFailure("written", file);
}

void Remove(const QString& path) {
    QFile file(path);
    if (file.exists() && !file.remove())
        ThrowFailure("removed", file);
}

QString SetAside(const QString& path) {
    const QString keptAs = path + u".damaged"_s;
    // QFile::rename does not overwrite, so an earlier copy has to go first; only the latest
    // damaged file is kept.
    QFile::remove(keptAs);
    QFile file(path);
    if (!file.rename(keptAs))
        ThrowFailure("renamed", file);
    return keptAs;
}

} // namespace

SettingsStorageProvider::SettingsStorageProvider(const QString& dataFolder)
    : folder_(dataFolder + "/settings"), queue_(Executor::Pool()) {}

SettingsStorageProvider::~SettingsStorageProvider() {
    // The empty job comes after all that are pending, so waiting for it waits for them, but no
    // longer than the limit.
    queue_.Enqueue([] {}).WaitFor(ShutdownPatience);
}

Task<Value> SettingsStorageProvider::LoadAsync(QString name) {
    // The path is worked out now and captured by value, so the job does not refer to the provider.
    return queue_.Enqueue([path = PathOf(name)] { return Read(path); });
}

Task<> SettingsStorageProvider::SaveAsync(QString name, Value settings) {
    return queue_.Enqueue([path = PathOf(name), settings] { Replace(path, ToJson(settings)); });
}

Task<> SettingsStorageProvider::RemoveAsync(QString name) {
    return queue_.Enqueue([path = PathOf(name)] { Remove(path); });
}

Task<QString> SettingsStorageProvider::SetAsideAsync(QString name) {
    return queue_.Enqueue([path = PathOf(name)] { return SetAside(path); });
}

QString SettingsStorageProvider::PathOf(const QString& name) const {
    return Format("{}/{}.json", folder_, name);
}

} // namespace Korvid
