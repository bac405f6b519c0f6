#include "scripting/engine/CustomizingEngine.h"

#include "foundation/logging/Log.h"
#include "scripting/bridge/EngineLink.h"
#include "scripting/bridge/JsCustomizingEngine.h"
#include "scripting/bridge/ValueEncoder.h"
#include "scripting/engine/EngineHost.h"
#include "scripting/runtime/ScriptSource.h"

namespace Korvid {
namespace {

constexpr auto ShutDownPatience = 10s;

/// Runs the script in the generation that was asked for it, however long fetching it takes.
Task<> RunWhenFetchedAsync(std::shared_ptr<EngineLink> generation, Task<QString> script, QString path) {
    const QString code = co_await std::move(script);
    generation->Engine().Runtime().RunScript(code, path);
}

/// Few enough that the script thread starts soon, and enough that a piece's trip costs little beside its work.
constexpr size_t RecordsPerPiece = 100;

} // namespace

CustomizingEngine::CustomizingEngine(std::shared_ptr<IHttpClientProvider> httpClients,
                                     std::chrono::milliseconds runLimit)
    : httpClients_(std::move(httpClients)),
      host_(std::make_shared<EngineHost>(runLimit)),
      started_(ScriptThread()->RunAsync([host = host_] { host->Start(); })) {}

CustomizingEngine::~CustomizingEngine() {
    host_->AnnounceStop();
    const Task<> stopped = ScriptThread()->RunAsync([host = host_] { host->Stop(); });
    if (!ScriptThread()->IsCurrent() && !stopped.WaitFor(ShutDownPatience)) {
        // A native function that a script called may block. That must not keep the client from closing.
        Log::LogError("The script thread does not end and is left running.");
        std::ignore = queue_.release();
    }
}

template <class Work>
auto CustomizingEngine::RunOnJsThreadAsync(Work work) const {
    return ScriptThread()->InvokeAsync([host = host_, work = std::move(work)] { return work(host->Engine()); });
}

Task<> CustomizingEngine::Started() const {
    const std::scoped_lock lock(startedMutex_);
    return started_;
}

Task<> CustomizingEngine::LoadCodeAsync(QString code) {
    return RunOnJsThreadAsync([code](JsCustomizingEngine& engine) { engine.Runtime().RunScript(code, {}); });
}

Task<> CustomizingEngine::LoadCodeFromFileAsync(QString path) {
    return RunOnJsThreadAsync([path, httpClients = httpClients_](JsCustomizingEngine& engine) {
        return RunWhenFetchedAsync(engine.Link(), GetScriptAsync(path, httpClients), path);
    });
}

Task<Value> CustomizingEngine::EvaluateAsync(QString code) {
    return RunOnJsThreadAsync(
        [code](JsCustomizingEngine& engine) { return engine.AwaitResultAsync(engine.Runtime().RunScript(code, {})); });
}

Task<> CustomizingEngine::RegisterInterfacesAsync(std::shared_ptr<ICustomizationInterfaceProvider> provider) {
    return ScriptThread()->InvokeAsync(
        [host = host_, modules = provider->ProvidedInterfaces(), provider = std::weak_ptr(provider)]() mutable {
            host->Register(std::move(modules), provider);
        });
}

std::vector<std::shared_ptr<ICustomizationInterfaceProvider>>
CustomizingEngine::GetRegisteredInterfacesImplementations() const {
    return host_->Providers();
}

Task<std::vector<JsObjectPtr>> CustomizingEngine::CreateJsObjectsAsync(std::vector<ValueMap> records) {
    // Encoding needs no engine, and is fastest on the thread that has just made the records. It goes piece by piece,
    // so that the script thread builds each piece while the next is encoded.
    std::vector<Task<std::vector<JsObjectPtr>>> pieces;
    try {
        for (size_t start = 0; start < records.size(); start += RecordsPerPiece) {
            const auto piece = std::span(records).subspan(start, std::min(RecordsPerPiece, records.size() - start));
            pieces.push_back(
                RunOnJsThreadAsync([encoded = EncodeRecords(piece), count = piece.size()](JsCustomizingEngine& engine) {
                    return engine.Values().CreateObjects(encoded, count);
                }));
        }
    } catch (...) {
        return Task<std::vector<JsObjectPtr>>::FromException(std::current_exception());
    }
    // The script thread takes its work in order, so the pieces have completed when this runs.
    return RunOnJsThreadAsync([pieces = std::make_shared<decltype(pieces)>(std::move(pieces))](JsCustomizingEngine&) {
        std::vector<JsObjectPtr> objects;
        for (Task<std::vector<JsObjectPtr>>& piece : *pieces) {
            std::vector<JsObjectPtr> created = std::move(piece).Result();
            objects.insert(objects.end(), std::make_move_iterator(created.begin()),
                           std::make_move_iterator(created.end()));
        }
        return objects;
    });
}

Task<JsObjectPtr> CustomizingEngine::CreateJsObjectAsync(ValueMap values) {
    return RunOnJsThreadAsync([values](JsCustomizingEngine& engine) {
        return engine.Values().CreateObjects(EncodeRecords({&values, 1}), 1)[0];
    });
}

Task<JsObjectPtr> CustomizingEngine::CreateJsArrayAsync(ValueList values) {
    return RunOnJsThreadAsync([values](JsCustomizingEngine& engine) {
        return AsJsObject(engine.Values().ToNative(engine.Values().ToScript(values)));
    });
}

Task<> CustomizingEngine::StopTakingCallsAsync() {
    return ScriptThread()->InvokeAsync([host = host_] { host->StopTakingCalls(); });
}

Task<> CustomizingEngine::ResetEngineAsync() {
    // A script that is running below us would lose its context.
    if (ScriptThread()->IsCurrent()) {
        return Task<>::FromException(
            std::make_exception_ptr(InvalidOperationException(u"reset cannot be done from js thread"_s)));
    }
    EngineResetOccurred.Raise();
    host_->AnnounceStop();
    const std::scoped_lock lock(startedMutex_);
    return started_ = ScriptThread()->RunAsync([host = host_] {
        host->Stop();
        host->Start();
    });
}

Task<> CustomizingEngine::CollectGarbageAsync() {
    return RunOnJsThreadAsync([](JsCustomizingEngine& engine) { engine.Runtime().CollectGarbage(); });
}

bool CustomizingEngine::AllowVerboseLogging() const {
    return host_->Console().AllowVerboseLogging;
}

void CustomizingEngine::SetAllowVerboseLogging(bool allow) {
    host_->Console().AllowVerboseLogging = allow;
}

} // namespace Korvid
