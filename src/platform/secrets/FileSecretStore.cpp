/*
 * Keeps all secrets as one JSON object of texts, which every call reads anew from the file. A
 * change loads the whole object, alters it and replaces the file, so two changes at once could
 * lose one of them. Reading and writing failures reach the caller through the task as
 * SecureStorageException.
 */
#include "platform/secrets/FileSecretStore.h"

#include "foundation/values/Json.h"
#include "framework/tasks/Executor.h"
#include "platform/files/FileStream.h"
#include "platform/files/FileSystem.h"

#include <unistd.h>

namespace Korvid {
namespace {

ValueMap Load(const QString& path) {
    // Only "no such file" means an empty store; a folder that cannot be entered does not.
    if (::access(QFile::encodeName(path).constData(), F_OK) != 0 && errno == ENOENT)
        return {};
    // The check for texts stands inside the block so that its exception is wrapped like one from
    // reading or parsing. A single value of another type fails the whole load.
    try {
        const ValueMap secrets = ParseJson(ReadFileBytes(path)).AsMap();
        if (!std::ranges::all_of(secrets, &Value::IsString, &ValueMapEntry::Value))
            throw FormatException(u"A secret is not a text."_s);
        return secrets;
    } catch (...) {
        throw SecureStorageException(Format("The secrets in '{}' cannot be read.", path), std::current_exception());
    }
}

void Save(const QString& path, const ValueMap& secrets) {
    // Only an IOException is translated; anything else passes through unchanged.
    try {
        FileSystem::ReplacePrivately(path, ToJson(secrets));
    } catch (const IOException& error) {
        throw SecureStorageException(error.Message(), std::current_exception());
    }
}

} // namespace

Task<std::optional<QString>> FileSecretStore::GetAsync(QString key) {
    // The path is copied into the task, which therefore does not need the store to outlive it.
    return Executor::Pool()->RunAsync([path = path_, key] {
        // Every loaded value is a text, so one that is not a text can only mean that the key is
        // absent.
        const Value secret = Load(path)[key];
        return secret.IsString() ? std::optional(secret.AsString()) : std::nullopt;
    });
}

Task<> FileSecretStore::SetAsync(QString key, QString value) {
    return Executor::Pool()->RunAsync([path = path_, key, value] {
        // A file that cannot be read throws here, before the save, and so is not overwritten by a
        // store with just this one secret.
        ValueMap secrets = Load(path);
        secrets.Set(key, value);
        Save(path, secrets);
    });
}

Task<bool> FileSecretStore::RemoveAsync(QString key) {
    return Executor::Pool()->RunAsync([path = path_, key] {
        ValueMap secrets = Load(path);
        // An absent key leaves the file untouched.
        if (!secrets.Remove(key))
            return false;
        Save(path, secrets);
        return true;
    });
}

} // namespace Korvid
