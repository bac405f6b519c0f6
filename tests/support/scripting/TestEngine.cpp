/*
 * Drives a script engine step by step from a test, waiting for each engine call before going on.
 * Run, Eval, ErrorOf, Live and Snapshot build script text that ends up in RunLive, which wraps it
 * in an async function and evaluates it. Run then turns an object into a plain value, while Live
 * hands out the handle itself. Providers are remembered in the order of their registration, so
 * that they can be published again.
 */
#include "support/scripting/TestEngine.h"

#include "scripting/engine/CustomizingEngine.h"
#include "scripting/objects/AuthorWarnings.h"

namespace Korvid {
namespace {

// Wraps one module as a provider and gives a copy at each request, so it can be registered
// repeatedly.
class SingleModule final : public ICustomizationInterfaceProvider {
public:
    explicit SingleModule(ScriptModule module) : module_(std::move(module)) {}
    std::vector<ScriptModule> ProvidedInterfaces() override { return {module_}; }

private:
    ScriptModule module_;
};

QString Returning(const QString& expression) {
    // The line break keeps a trailing // comment in the expression from swallowing the closing
    // parenthesis. The parentheses make "{ a: 1 }" an object.
    return Format("return ({}\n);", expression);
}

} // namespace

TestEngine::TestEngine(std::shared_ptr<IHttpClientProvider> httpClients, std::chrono::milliseconds runLimit)
    : engine_(std::make_shared<CustomizingEngine>(std::move(httpClients), runLimit)) {
    // The client tells an author's mistake once in a run; each test's engine is a run of its own, also when the tests
    // are repeated in one process.
    ForgetAuthorWarnings();
}

void TestEngine::Register(std::shared_ptr<ICustomizationInterfaceProvider> provider) {
    // Copied before the move below, which gives the pointer away.
    providers_.push_back(provider);
    Await(engine_->RegisterInterfacesAsync(std::move(provider)));
}

void TestEngine::Register(ScriptModule module) {
    Register(std::make_shared<SingleModule>(std::move(module)));
}

void TestEngine::RegisterAgain() {
    // Goes to the engine directly, since Register would append to the list being walked.
    for (const auto& provider : providers_)
        Await(engine_->RegisterInterfacesAsync(provider));
}

void TestEngine::SetGlobal(const QString& name, const Value& value) {
    Await(Live(u"globalThis"_s)->SetPropertyAsync(name, value));
}

void TestEngine::Load(const QString& code) {
    Await(engine_->LoadCodeAsync(code));
}

Value TestEngine::Run(const QString& body) {
    const Value result = RunLive(body);
    const JsObjectPtr object = AsJsObject(result);
    // The conversion reads a live object and so runs on the script thread; other values pass
    // through as they are.
    return object ? OnScriptThread([object] { return object->ToPlainValue(); }) : result;
}

Value TestEngine::Eval(const QString& expression) {
    return Run(Returning(expression));
}

QString TestEngine::ErrorOf(const QString& body) {
    // A rejected promise reaches the catch only if the body awaits it; returning it unawaited
    // leaves the try block first.
    return Run(Format("try {{ {}\n}} catch (error) {{ return error?.message ?? String(error); }}", body)).StringOr();
}

JsObjectPtr TestEngine::Live(const QString& expression) {
    return RunLive(Returning(expression)).AsHandle<IJsObject>();
}

JsSnapshot TestEngine::Snapshot(const QString& expression) {
    // Null if the cached object is of another type.
    return std::dynamic_pointer_cast<CachedJsObject>(Await(Live(expression)->GetAsCachedObjectAsync()));
}

Value TestEngine::RunLive(const QString& body) {
    return Await(engine_->EvaluateAsync(Format("(async () => {{ {}\n}})()", body)));
}

} // namespace Korvid
