#pragma once

#include "framework/events/Event.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"
#include "packages/PackageFolders.h"

#include <functional>

namespace Korvid {

class ICustomizationInterfaceProvider;
class ICustomizingEngine;
class IFileManager;
class IHttpClient;

/// Brings a package to life in the script engine: the loader's context, the configuration, "index.js", optional
/// start-up code, then the services' own initialization. Every injection after the first starts from a fresh engine
/// with fresh modules, so nothing of a package that ran, or half ran, survives into the next. Its coroutines end with
/// it, so its owner may go while the engine still works for it. UI thread.
class PackageInjector : public LifetimeBound {
public:
    using Providers = std::function<std::vector<std::shared_ptr<ICustomizationInterfaceProvider>>()>;

    PackageInjector(std::shared_ptr<ICustomizingEngine> engine, std::shared_ptr<IFileManager> files,
                    std::shared_ptr<IHttpClient> http, Providers providers);

    /// Offers every provider's modules to the engine, in provider order.
    Task<> RegisterModulesAsync();
    /// Fails with the first failure of the package's code or of an initialization.
    Task<> InjectAsync(PackageFolders folders, std::optional<QString> additionalStartupCode);
    /// Sets `_pageConfiguration` from the file or address, or to an empty object when that cannot be read or is no
    /// JSON; only a failure of the script that sets it fails the task.
    Task<> LoadConfigurationAsync(QString configurationFile);
    /// Clears what scripts registered with the services, replaces the engine's context and registers the modules
    /// again. Nothing is injected afterwards.
    Task<> ResetAsync();

    /// Whether package code may have run since the last reset.
    bool HasInjected() const { return hasInjected_; }

    /// The statement that gives the package's loader its location.
    static QString LoaderStatement(const QString& packageLocation);
    /// `text` as the content of a script string literal, between quotes of either kind.
    static QString EncodeScriptString(const QString& text);

    Event<> InjectionStarted;
    /// The engine's own scripts failed in a reset. The engine goes on without what they define, and the modules are
    /// registered again all the same.
    Event<std::exception_ptr> EngineFailed;

private:
    Task<> RunPackageCodeAsync(PackageFolders folders, std::optional<QString> additionalStartupCode);
    Task<QString> ReadConfigurationAsync(QString configurationFile);

    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
    const std::shared_ptr<ICustomizingEngine> engine_;
    const std::shared_ptr<IFileManager> files_;
    const std::shared_ptr<IHttpClient> http_;
    const Providers providers_;
    bool hasInjected_ = false;
};

} // namespace Korvid
