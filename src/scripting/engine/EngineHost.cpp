#include "scripting/engine/EngineHost.h"

#include "foundation/logging/Log.h"
#include "scripting/bridge/EngineLink.h"
#include "scripting/bridge/JsCustomizingEngine.h"

namespace Korvid {

EngineHost::EngineHost(std::chrono::milliseconds runLimit) : runLimit_(runLimit) {}
EngineHost::~EngineHost() = default;

void EngineHost::Start() {
    thread_.Check();
    try {
        auto engine =
            std::make_unique<JsCustomizingEngine>([this] { return engine_ && announcedStops_ > 0; }, runLimit_);
        engine->Bridge().RegisterInterface(console_.Table());
        engine_ = std::move(engine);
        engine_->Runtime().RunEmbeddedScript(u"jsx.js"_s);
    } catch (...) {
        startError_ = std::current_exception();
        Log::LogErrorException(startError_, u"Customizing initialization error"_s);
        throw;
    }
}

void EngineHost::Stop() {
    thread_.Check();
    engine_.reset();
    startError_ = nullptr;
    --announcedStops_;
    const std::scoped_lock lock(providersMutex_);
    providers_.clear();
}

void EngineHost::StopTakingCalls() {
    thread_.Check();
    if (engine_)
        engine_->Bridge().StopTakingCalls();
}

JsCustomizingEngine& EngineHost::Engine() const {
    thread_.Check();
    if (engine_)
        return *engine_;
    if (startError_)
        std::rethrow_exception(startError_);
    throw EngineLink::ShutDownError();
}

void EngineHost::Register(std::vector<ScriptModule> modules,
                          const std::weak_ptr<ICustomizationInterfaceProvider>& provider) {
    thread_.Check();
    for (ScriptModule& module : modules) {
        for (ScriptMethod& method : module.Methods)
            method.Function = method.Function.OwnedBy(provider);
        Engine().Bridge().RegisterInterface(module);
    }
    const std::scoped_lock lock(providersMutex_);
    providers_.push_back(provider);
}

std::vector<std::shared_ptr<ICustomizationInterfaceProvider>> EngineHost::Providers() const {
    std::vector<std::shared_ptr<ICustomizationInterfaceProvider>> living;
    const std::scoped_lock lock(providersMutex_);
    for (const auto& provider : providers_) {
        if (auto locked = provider.lock())
            living.push_back(std::move(locked));
    }
    return living;
}

} // namespace Korvid
