/*
 * Puts one secret store, a file or the keyring, behind an interface that any thread may call. Each
 * call is moved to the UI executor and then waits for a mutex, so the chosen store sees one call
 * at a time, as both stores require. The mutex and the store live in a shared state that each call
 * holds on to, so a call under way can finish after the SecureStorage object is gone.
 */
#include "platform/secrets/SecureStorage.h"

#include "foundation/logging/Log.h"
#include "foundation/settings/InstallationSettings.h"
#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/Executor.h"
#include "platform/files/FileInfo.h"
#include "platform/secrets/FileSecretStore.h"
#include "platform/secrets/KeyringSecretStore.h"

namespace Korvid {
namespace {

// The keyring is used for every choice but "file". The folder's text becomes part of the keyring
// name as it stands, so secrets filed under "/a" are not found under "/b", nor under "/a/".
std::unique_ptr<ISecureStorage> ChooseStore(const InstallationSettings& settings, const QString& dataFolder) {
    if (settings.Choice(u"secretStore"_s, {u"keyring"_s, u"file"_s}) == u"file")
        return std::make_unique<FileSecretStore>(JoinPath(dataFolder, u"secrets.json"_s));
    // A signed-in user belongs to one database, so two data folders must not see each other's.
    return std::make_unique<KeyringSecretStore>(Format("Tambrel ({})", dataFolder));
}

// Null, empty and all-whitespace keys count as blank.
bool IsBlank(const QString& key) {
    return key.trimmed().isEmpty();
}

} // namespace

// The methods are static and take the state by value, so that the coroutine itself owns a share of
// it across every wait.
struct SecureStorage::State {
    static Task<std::optional<QString>> GetAsync(std::shared_ptr<State> self, QString key) {
        // Nothing can be stored under such a key, so nothing is there to read.
        if (IsBlank(key)) {
            Log::LogError("A secret cannot be read without a key.");
            Log::LogError("Tried to set key: '{}'", key);
            co_return std::nullopt;
        }
        // Held in a named variable so that the turn lasts until the coroutine ends, including the
        // wait for the store.
        const auto turn = co_await self->Mutex.LockAsync();
        try {
            // Awaited inside the block, as the store's failure would otherwise not reach the
            // handler below.
            co_return co_await self->Store->GetAsync(key);
        } catch (const Exception& error) {
            Log::LogError(error.Message());
            throw;
        }
    }

    static Task<> SetAsync(std::shared_ptr<State> self, QString key, QString value) {
        const auto turn = co_await self->Mutex.LockAsync();
        try {
            // Checked inside the block so that a refusal is logged like a failure of the store. An
            // empty value that is not null is accepted and stored.
            if (IsBlank(key) || value.isNull())
                throw ArgumentException(u"A secret needs a key and a value."_s);
            // Passed as copies, not moved, because the handler below still reads both.
            co_await self->Store->SetAsync(key, value);
        } catch (...) {
            Log::LogError("Tried to set key: '{}'", key);
            if (value.isEmpty())
                Log::LogError("Also the value is null or empty...");
            Log::LogErrorException(std::current_exception());
            throw;
        }
    }

    // A failure goes to the caller without a line in the log from here.
    static Task<bool> RemoveAsync(std::shared_ptr<State> self, QString key) {
        const auto turn = co_await self->Mutex.LockAsync();
        co_return co_await self->Store->RemoveAsync(key);
    }

    std::unique_ptr<ISecureStorage> Store;
    AsyncMutex Mutex;
};

// The store is chosen once, so a changed setting takes effect only with a new object.
SecureStorage::SecureStorage(const InstallationSettings& settings, const QString& dataFolder)
    : state_(std::make_shared<State>()) {
    state_->Store = ChooseStore(settings, dataFolder);
}

Task<std::optional<QString>> SecureStorage::GetAsync(QString key) {
    // The keyring store checks its thread, so the work has to start on the UI executor whichever
    // thread calls.
    return Executor::Ui()->RunAsync([state = state_, key] { return State::GetAsync(state, key); });
}

Task<> SecureStorage::SetAsync(QString key, QString value) {
    return Executor::Ui()->RunAsync([state = state_, key, value] { return State::SetAsync(state, key, value); });
}

Task<bool> SecureStorage::RemoveAsync(QString key) {
    return Executor::Ui()->RunAsync([state = state_, key] { return State::RemoveAsync(state, key); });
}

} // namespace Korvid
