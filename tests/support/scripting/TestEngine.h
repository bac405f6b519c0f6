#pragma once

#include "scripting/engine/ICustomizingEngine.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"
#include "scripting/modules/ScriptModule.h"
#include "scripting/objects/CachedJsObject.h"
#include "scripting/runtime/ScriptLimits.h"
#include "support/core/Await.h"

namespace Korvid {

class IHttpClientProvider;

/// A real script engine for a test. Its operations run the test's event loop until they are done.
///
///     TestEngine js;
///     js.Register(std::make_shared<Clipboard>());
///     EXPECT_EQ(js.Run("return await require('clipboard/v1').getTextAsync()"), "copied");
///     const ItemModel model(js.Snapshot("{ title: 'Pump', onPressed: () => ++presses }"));
class TestEngine {
public:
    explicit TestEngine(std::shared_ptr<IHttpClientProvider> httpClients = nullptr,
                        std::chrono::milliseconds runLimit = ScriptLimits::MaxRunTime);

    const std::shared_ptr<ICustomizingEngine>& Engine() const { return engine_; }
    ICustomizingEngine* operator->() const { return engine_.get(); }

    /// Also keeps the provider alive.
    void Register(std::shared_ptr<ICustomizationInterfaceProvider> provider);
    void Register(ScriptModule module);
    /// Publishes the providers registered here again, as after a reset of the engine.
    void RegisterAgain();
    void SetGlobal(const QString& name, const Value& value);

    /// Runs a script at the top level, where it can declare globals.
    void Load(const QString& code);
    /// Runs the body of an async function and gives what that returns, objects and arrays as maps and lists.
    Value Run(const QString& body);
    /// The same for one expression, which may use `await`.
    Value Eval(const QString& expression);
    /// The message of the error that the body of an async function throws; a null text when it throws none.
    QString ErrorOf(const QString& body);

    /// The object, array or function that an expression gives.
    JsObjectPtr Live(const QString& expression);
    JsSnapshot Snapshot(const QString& expression);

    /// For reading live handles.
    template <class Function>
    auto OnScriptThread(Function function) {
        return Await(engine_->ScriptThread()->RunAsync(std::move(function)));
    }

private:
    Value RunLive(const QString& body);

    std::vector<std::shared_ptr<ICustomizationInterfaceProvider>> providers_;
    std::shared_ptr<ICustomizingEngine> engine_;
};

} // namespace Korvid
