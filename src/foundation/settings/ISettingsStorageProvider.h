#pragma once

#include "foundation/logging/Log.h"
#include "foundation/values/Value.h"
#include "framework/tasks/Task.h"

#include <optional>

namespace Korvid {

/// A type that can be stored as settings. Its name is the file's, so it must stay the same from version to version.
///
///     struct LastSyncInfo {
///         static constexpr auto SettingsName = "Korvid.Components.Synchronization.LastSyncInfo";
///         Value ToValue() const;
///         static LastSyncInfo FromValue(const Value& stored);
///     };
template <class Type>
concept StorableSettings = requires(const Type& settings, const Value& stored) {
    QString(Type::SettingsName);
    { settings.ToValue() } -> std::convertible_to<Value>;
    { Type::FromValue(stored) } -> std::same_as<Type>;
};

/// Keeps one settings object per type across restarts and logouts. Any thread may call; the calls take effect in
/// their order, so a load sees a save that nobody awaited. Every failure fails the returned task.
class ISettingsStorageProvider {
public:
    virtual ~ISettingsStorageProvider() = default;

    /// None if nothing is stored.
    template <StorableSettings Settings>
    Task<std::optional<Settings>> LoadSettingsAsync() {
        const Value stored = co_await LoadAsync(Settings::SettingsName);
        if (stored.IsNullOrUndefined())
            co_return std::nullopt;
        co_return Settings::FromValue(stored);
    }

    /// As `LoadSettingsAsync`, for settings that may start afresh: a file that is damaged (cut short, not JSON, naming
    /// a member twice, or not of the type's form) is logged, kept beside its place under another name, and counts as
    /// nothing stored. A file that cannot be read at all still fails.
    template <StorableSettings Settings>
    Task<std::optional<Settings>> LoadSettingsOrStartAfreshAsync() {
        std::exception_ptr damage;
        try {
            co_return co_await LoadSettingsAsync<Settings>();
        } catch (const IOException&) {
            throw;
        } catch (...) {
            damage = std::current_exception();
        }
        const QString keptAs = co_await SetAsideAsync(Settings::SettingsName);
        Log::LogWarn("The stored {} is damaged and starts afresh; the damaged file is kept as {}. {}",
                     QString(Settings::SettingsName), keptAs, Describe(damage));
        co_return std::nullopt;
    }

    /// As `LoadSettingsOrStartAfreshAsync`, for what a side feature keeps, which it may lose: a file that cannot be
    /// read at all (a folder in its place, say) is set aside and starts afresh as well, with one Warn line; when even
    /// that fails, it starts afresh in place.
    template <StorableSettings Settings>
    Task<std::optional<Settings>> LoadSideSettingsAsync() {
        std::exception_ptr failure;
        try {
            co_return co_await LoadSettingsOrStartAfreshAsync<Settings>();
        } catch (...) {
            failure = std::current_exception();
        }
        std::optional<QString> keptAs;
        try {
            keptAs = co_await SetAsideAsync(Settings::SettingsName);
        } catch (...) {
        }
        if (keptAs)
            Log::LogWarn("The stored {} cannot be read and starts afresh; what was there is kept as {}. {}",
                         QString(Settings::SettingsName), *keptAs, Describe(failure));
        else
            Log::LogWarn("The stored {} cannot be read, nor be set aside, and starts afresh. {}",
                         QString(Settings::SettingsName), Describe(failure));
        co_return std::nullopt;
    }

    /// Saves what a side feature keeps, which it may lose: a failure is one Warn line, and the feature goes on.
    template <StorableSettings Settings>
    Task<> SaveSideSettingsAsync(Settings settings) {
        std::exception_ptr failure;
        try {
            co_await SaveSettingsAsync(std::move(settings));
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure)
            Log::LogWarn("The {} cannot be stored and is kept only until the application ends. {}",
                         QString(Settings::SettingsName), Describe(failure));
    }

    template <StorableSettings Settings>
    Task<> SaveSettingsAsync(Settings settings) {
        co_await SaveAsync(Settings::SettingsName, settings.ToValue());
    }

    template <StorableSettings Settings>
    Task<> RemoveSettingsAsync() {
        return RemoveAsync(Settings::SettingsName);
    }

protected:
    /// Undefined if nothing is stored.
    virtual Task<Value> LoadAsync(QString name) = 0;
    virtual Task<> SaveAsync(QString name, Value settings) = 0;
    virtual Task<> RemoveAsync(QString name) = 0;
    /// Renames the stored file beside itself, replacing what an earlier call left there, and answers the new path.
    virtual Task<QString> SetAsideAsync(QString name) = 0;
};

} // namespace Korvid
