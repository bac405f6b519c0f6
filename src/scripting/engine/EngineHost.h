#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "scripting/engine/ConsoleModule.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"

#include <mutex>

namespace Korvid {

class JsCustomizingEngine;

/// Starts and ends the generations of the engine, and holds what they share. Script thread, except where stated.
class EngineHost {
public:
    /// `runLimit`: see ScriptRuntime.
    explicit EngineHost(std::chrono::milliseconds runLimit);
    ~EngineHost();

    /// If only the element factory fails, this throws but the generation can be used.
    void Start();
    /// Any thread: says that a Stop() is queued, so that a script which does not end is terminated.
    void AnnounceStop() { ++announcedStops_; }
    void Stop();
    /// Closes the present generation, if there is one, to calls of module methods.
    void StopTakingCalls();

    /// Throws what kept the present generation from starting.
    JsCustomizingEngine& Engine() const;

    void Register(std::vector<ScriptModule> modules, const std::weak_ptr<ICustomizationInterfaceProvider>& provider);
    /// Any thread.
    std::vector<std::shared_ptr<ICustomizationInterfaceProvider>> Providers() const;

    /// Any thread.
    ConsoleModule& Console() { return console_; }

private:
    /// Made by the engine's owner, then used on the script thread.
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
    const std::chrono::milliseconds runLimit_;
    ConsoleModule console_;
    std::atomic<int> announcedStops_ = 0;
    std::unique_ptr<JsCustomizingEngine> engine_;
    std::exception_ptr startError_;

    std::vector<std::weak_ptr<ICustomizationInterfaceProvider>> providers_;
    mutable std::mutex providersMutex_;
};

} // namespace Korvid
