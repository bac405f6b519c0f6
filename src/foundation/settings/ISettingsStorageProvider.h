#pragma once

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
};

} // namespace Korvid
