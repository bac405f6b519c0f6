#pragma once

#include "framework/tasks/BackgroundTaskQueue.h"
#include "scripting/engine/ICustomizingEngine.h"
#include "scripting/runtime/ScriptLimits.h"

#include <mutex>

namespace Korvid {

class EngineHost;
class IHttpClientProvider;

/// The component that owns the script thread and takes every operation there. It starts in the background. Any thread.
class CustomizingEngine final : public ICustomizingEngine {
public:
    /// The clients are needed only for a development server. A script call that runs for longer than `runLimit` of
    /// processor time is terminated, and fails.
    explicit CustomizingEngine(std::shared_ptr<IHttpClientProvider> httpClients,
                               std::chrono::milliseconds runLimit = ScriptLimits::MaxRunTime);
    /// Waits until the script thread has ended, but not for ever.
    ~CustomizingEngine() override;

    const std::shared_ptr<Executor>& ScriptThread() const override { return queue_->GetExecutor(); }
    Task<> Started() const override;

    Task<> LoadCodeAsync(QString code) override;
    Task<> LoadCodeFromFileAsync(QString path) override;
    Task<Value> EvaluateAsync(QString code) override;

    Task<> RegisterInterfacesAsync(std::shared_ptr<ICustomizationInterfaceProvider> provider) override;
    std::vector<std::shared_ptr<ICustomizationInterfaceProvider>>
    GetRegisteredInterfacesImplementations() const override;

    Task<std::vector<JsObjectPtr>> CreateJsObjectsAsync(std::vector<ValueMap> records) override;
    Task<JsObjectPtr> CreateJsObjectAsync(ValueMap values) override;
    Task<JsObjectPtr> CreateJsArrayAsync(ValueList values) override;

    Task<> StopTakingCallsAsync() override;
    Task<> ResetEngineAsync() override;
    Task<> CollectGarbageAsync() override;

    bool AllowVerboseLogging() const override;
    void SetAllowVerboseLogging(bool allow) override;

private:
    template <class Work>
    auto RunOnJsThreadAsync(Work work) const;

    const std::shared_ptr<IHttpClientProvider> httpClients_;
    const std::shared_ptr<EngineHost> host_;
    std::unique_ptr<BackgroundTaskQueue> queue_ = std::make_unique<BackgroundTaskQueue>(u"js"_s);

    Task<> started_;
    mutable std::mutex startedMutex_;
};

} // namespace Korvid
