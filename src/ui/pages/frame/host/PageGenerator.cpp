/*
 * Builds the arguments for a page's script generator, calls it and checks its answer. The
 * preprocessing has to finish before Props is asked, since its stored result is what Props lays
 * over the page's own. RunAsync hands copies to free coroutines, which add the functions and
 * transient sessions to the options, run the script under the global lock and turn the result into
 * a limited snapshot.
 */
#include "ui/pages/frame/host/PageGenerator.h"

#include "data/facades/IDataManager.h"
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "scripting/objects/IJsObject.h"
#include "scripting/objects/ShownValueLimits.h"
#include "ui/elements/tracking/UiUpdateEventsHelper.h"
#include "ui/pages/frame/host/PageOptions.h"
#include "ui/pages/segments/content/ContentParser.h"

namespace Korvid {

namespace {

// A key already present throws instead of being replaced: options that bring their own
// "transientSessions" end the call before the generator runs.
void Add(ValueMap& options, QString key, Value value) {
    if (!options.TryAdd(key, std::move(value)))
        throw ArgumentException(u"The page options hold the key '"_s + key + u"', which the page gives itself."_s);
}

Task<ValueMap> BuildOptionsAsync(ValueMap options, ValueMap functions, std::shared_ptr<IDataManager> data) {
    for (const auto& [key, function] : functions)
        Add(options, key, function);
    // No list becomes a null entry, so the script finds the key either way and can tell null from
    // an empty list.
    const std::optional<QStringList> sessions = co_await data->GetTransientSessionsArrayAsync();
    Add(options, u"transientSessions"_s, sessions ? Value(*sessions) : Value::Null());
    co_return options;
}

Task<Value> CallGeneratorAsync(JsObjectPtr generator, ValueMap functions, PageGenerator::Call call) {
    // Held until the coroutine ends, so the recording also spans the building of the options and
    // the wait for the script.
    const auto tracker = call.Tracking ? call.Tracking->TrackQueries(call.PageId) : nullptr;
    ValueMap options = co_await BuildOptionsAsync(std::move(call.Options), std::move(functions), call.Data);
    co_return co_await generator->CallAsyncThisAsync({Value(std::move(call.Props)), Value(std::move(options))});
}

Task<JsObjectPtr> RunGeneratorAsync(JsObjectPtr generator, ValueMap functions, PageGenerator::Call call) {
    if (!generator)
        throw JsApiInvalidUsageException(u"The page has no generator function."_s);
    // Copied first, because the lambda below moves `call` away and the id is still needed for the
    // limits at the end.
    const QString pageId = call.PageId;
    // The call owns what it uses: after the time limit it may go on without the run that made it.
    const Value result = co_await ContentParser::BuildUnderGlobalLockAsync(
        [&] { return CallGeneratorAsync(generator, std::move(functions), std::move(call)); },
        u"The page's generator"_s);
    if (result.IsNullOrUndefined())
        co_return nullptr;
    const JsObjectPtr structure = AsJsObject(result);
    // A function is a script object too, so it needs its own test; a number or a text fails the
    // first one.
    if (!structure || structure->IsFunction())
        throw JsApiInvalidUsageException(u"A page generator function must return a UI structure object."_s);
    co_return ShownValueLimits::Apply(co_await structure->GetAsCachedObjectAsync(), pageId);
}

} // namespace

PageGenerator::PageGenerator(JsObjectPtr generator, JsObjectPtr preprocessing, ValueMap functions)
    : generator_(std::move(generator)), preprocessing_(std::move(preprocessing)), functions_(std::move(functions)) {}

Task<> PageGenerator::RunPreprocessingAsync(ValueMap props) {
    thread_.Check();
    if (!preprocessing_)
        co_return;
    const Value result = co_await preprocessing_->CallAsyncThisAsync({Value(std::move(props))});
    const JsObjectPtr object = AsJsObject(result);
    // Any other result leaves preprocessingProps_ as it was, empty after construction, and Props
    // then adds nothing.
    if (!object || object->IsFunction())
        co_return;
    const JsObjectPtr snapshot = co_await object->GetAsCachedObjectAsync();
    preprocessingProps_ = PageOptions::ConvertJsDictionary(snapshot->ToDictionary());
}

ValueMap PageGenerator::Props(const ValueMap& props) const {
    thread_.Check();
    return PageOptions::EffectiveProps(props, preprocessingProps_);
}

// No coroutine itself: the thread check runs at the call, and the task works on copies of the
// generator and functions, not on this object.
Task<JsObjectPtr> PageGenerator::RunAsync(Call call) const {
    thread_.Check();
    return RunGeneratorAsync(generator_, functions_, std::move(call));
}

} // namespace Korvid
