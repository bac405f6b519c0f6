#pragma once

#include "framework/components/IModule.h"

class QString;

namespace Quillmark {

/// Runs the registration modules and, for a program that has no start-up of its own, the whole application.
class IApplicationLoader {
public:
    virtual ~IApplicationLoader() = default;

    /// Lets every module add its components to the container's repository, then initializes them all.
    virtual void ResolveModules(ComponentContainer& container) = 0;
    /// Loads the modules behind the splash screen and returns the exit code of the `IApplicationMain`.
    virtual int Run() = 0;
};

/// The component that `IApplicationLoader::Run` ends in.
class IApplicationMain {
public:
    virtual ~IApplicationMain() = default;

    virtual int Run(ComponentContainer& container) = 0;
};

/// A module that is also the application's main component; register it under both base interfaces.
class IMainModule : public IModule, public IApplicationMain {};

/// Shown by `IApplicationLoader::Run` while components are created.
class ISplashScreen {
public:
    virtual ~ISplashScreen() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetStatus(const QString& componentName) = 0;
};

} // namespace Quillmark
