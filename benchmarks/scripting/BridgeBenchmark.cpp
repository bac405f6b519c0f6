/*
 * Times the crossing between native code and scripts: calls of a registered method, record trees
 * in both directions, and the reset of an engine. A plain JavaScriptCore context gives the
 * baseline for the calls and for building the trees. Setup stays outside the timed runs, while
 * Finish stands inside them, so that the asynchronous work of the engine is counted to its end.
 */
#include "foundation/values/Json.h"
#include "scripting/engine/CustomizingEngine.h"
#include "scripting/modules/ICustomizationInterfaceProvider.h"
#include "scripting/modules/ScriptModule.h"
#include "scripting/runtime/ScriptString.h"
#include "support/Measuring.h"

#include <JavaScriptCore/JavaScript.h>
#include <benchmark/benchmark.h>

namespace Korvid {
namespace {

/// A context with nothing but `target.measure`, a C callback that does nothing.
class BareContext {
public:
    BareContext() {
        // The lambda captures nothing, so it converts to the plain function pointer that
        // JavaScriptCore takes.
        const auto doNothing = [](JSContextRef context, JSObjectRef, JSObjectRef, size_t, const JSValueRef[],
                                  JSValueRef*) { return JSValueMakeUndefined(context); };
        const ScriptString name(u"measure");
        JSObjectSetProperty(context_, JSContextGetGlobalObject(context_), name,
                            JSObjectMakeFunctionWithCallback(context_, name, doNothing), 0, nullptr);
        // The shorthand picks up the global set just before, so the order matters. It gives the
        // loop the same `target.measure` as the engine has.
        Run(u"var target = { measure };"_s);
    }
    ~BareContext() { JSGlobalContextRelease(context_); }

    // The null exception argument drops a script's error, so a failing script would only look
    // fast.
    void Run(const QString& code) { JSEvaluateScript(context_, ScriptString(code), nullptr, nullptr, 1, nullptr); }
    // The parsed value is dropped; only the cost of building it matters.
    void Parse(const QString& json) { JSValueMakeFromJSONString(context_, ScriptString(json)); }

private:
    // Created before the constructor's body, which already uses it, and released by the
    // destructor.
    JSGlobalContextRef context_ = JSGlobalContextCreate(nullptr);
};

// The bridged counterpart of the empty callback: scripts require it as 'ruler/v1' and call Measure
// as `measure`.
class Ruler final : public ICustomizationInterfaceProvider {
public:
    std::vector<ScriptModule> ProvidedInterfaces() override {
        return {{.Name = "ruler", .Methods = {{"Measure", this, &Ruler::Measure}}}};
    }

    // Lets the benchmark prove that the loop's calls arrived.
    qint64 Calls = 0;

private:
    // The result depends on both arguments, so both have to cross the bridge: 'work order' and 5
    // give 15.
    double Measure(const QString& text, double number) {
        ++Calls;
        return number + static_cast<double>(text.size());
    }
};

void NativeCall(benchmark::State& state) {
    constexpr int Calls = 100'000;
    // One text serves both contexts, so the two timings differ by the way the call takes.
    const QString loop = Format("for (let i = 0; i < {}; ++i) target.measure('work order', i);", Calls);

    BareContext bareContext;
    CustomizingEngine engine(nullptr);
    const auto ruler = std::make_shared<Ruler>();
    Finish(engine.RegisterInterfacesAsync(ruler));
    // The module can be required only after its registration has finished.
    Finish(engine.LoadCodeAsync(u"var target = require('ruler/v1');"_s));

    Fastest bare, bridged;
    for (auto _ : state) {
        bare.Run([&] { bareContext.Run(loop); });
        bridged.Run([&] { Finish(engine.LoadCodeAsync(loop)); });
    }
    // 20 iterations of 100,000 calls must have counted 2,000,000.
    if (ruler->Calls != state.iterations() * Calls)
        state.SkipWithError("The method was not reached.");
    // Seconds for the whole loop become nanoseconds for one call: 0.02 s is 200 ns.
    state.counters["native_call_ns"] = bridged.Seconds() * 1e9 / Calls;
    state.counters["native_call_vs_bare"] = bridged.Seconds() / bare.Seconds();
}
BENCHMARK(NativeCall)->Iterations(20)->Unit(benchmark::kMillisecond);

// Mixes the kinds of values that a record carries. Number 9 gives quantity 2, price 2.25, not
// done, and a due time 9 minutes after the base.
ValueMap Record(const QString& type, int number) {
    return {{"$type", type},
            {"$uid", Format("a0B5g00000{:08}", number)},
            {"$hashNumber", 1'234'567},
            {"Name", Format("{} {}", type, number)},
            {"Description", "Replace the seal of the circulation pump"},
            {"Quantity", number % 7},
            {"Price", number * 0.25},
            {"IsDone", number % 2 == 0},
            {"Remark", nullptr},
            {"Due", DateTime::FromUnixMilliseconds(1'700'000'000'000 + number * 60'000LL)}};
}

/// 1,000 orders with 5 items each.
std::vector<ValueMap> Orders() {
    std::vector<ValueMap> orders;
    for (int number = 0; number < 1000; ++number) {
        ValueList items;
        // Items are numbered on across the orders: order 999 holds items 4995 to 4999.
        for (int item = 0; item < 5; ++item)
            items.append(Record(u"Item"_s, 5 * number + item));
        // emplace_back returns the stored order, so Set adds the items to the one in the vector.
        orders.emplace_back(Record(u"Order"_s, number)).Set(u"Items"_s, items);
    }
    return orders;
}

void Trees(benchmark::State& state) {
    constexpr int ReturnedValues = 100'000;
    const std::vector<ValueMap> orders = Orders();
    // Serialized before the timing, so that the baseline pays for parsing alone.
    const QString json = ToJsonString(ToScript(orders));
    BareContext bareContext;
    CustomizingEngine engine(nullptr);
    const JsObjectPtr array = Finish(engine.CreateJsArrayAsync(ToScript(orders).AsList()));
    // The doubled braces are Format's escape for the single ones of the script, which makes 'Item
    // 0' to 'Item 99999'.
    const JsObjectPtr texts = AsJsObject(Finish(
        engine.EvaluateAsync(Format("Array.from({{ length: {} }}, (_, index) => 'Item ' + index)", ReturnedValues))));

    Fastest parsed, created, copied, returned;
    for (auto _ : state) {
        parsed.Run([&] { bareContext.Parse(json); });
        created.Run([&] { Finish(engine.CreateJsObjectsAsync(orders)); });
        // Reads back the array created above, so each iteration copies the same 6,000 records.
        copied.Run([&] { Finish(array->GetAsCachedObjectAsync()); });
        returned.Run([&] { Finish(texts->ToArrayAsync()); });
    }
    state.counters["records_to_script_ms"] = created.Seconds() * 1e3;
    // A ratio of 1.5 means that creating the records took half as long again as parsing their
    // JSON.
    state.counters["records_to_script_vs_json_parse"] = created.Seconds() / parsed.Seconds();
    state.counters["records_snapshot_ms"] = copied.Seconds() * 1e3;
    // Value by value, as the elements of a script's array come back.
    state.counters["values_from_script_ns"] = returned.Seconds() * 1e9 / ReturnedValues;
}
BENCHMARK(Trees)->Iterations(30)->Unit(benchmark::kMillisecond);

void Reset(benchmark::State& state) {
    CustomizingEngine engine(nullptr);
    // Waits for the start, so that the first reset does not include it.
    Finish(engine.Started());
    Fastest reset;
    for (auto _ : state)
        reset.Run([&] { Finish(engine.ResetEngineAsync()); });
    state.counters["engine_reset_ms"] = reset.Seconds() * 1e3;
}
BENCHMARK(Reset)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Korvid
