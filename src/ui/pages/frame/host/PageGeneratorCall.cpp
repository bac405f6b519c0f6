/*
 * Runs one generator call from a self-contained Call value: it takes the global lock, starts the
 * recording, completes the options, awaits the script, and then checks the result and takes its
 * snapshot.
 */
#include "ui/pages/frame/host/PageGeneratorCall.h"

#include "data/facades/IDataManager.h"
#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "scripting/objects/IJsObject.h"
#include "ui/elements/tracking/UiUpdateEventsHelper.h"
#include "ui/pages/segments/content/ContentParser.h"

namespace Korvid::PageGeneratorCall {

namespace {

void Add(ValueMap& options, QString key, Value value) {
    if (!options.TryAdd(key, std::move(value)))
        throw ArgumentException(u"The page options hold the key '"_s + key + u"', which the page gives itself."_s);
}

// Copies the options and leaves `call` whole, as its generator and props are still to be used. A
// function whose key is among the options throws here, before the script is called.
Task<ValueMap> BuildOptionsAsync(const Call& call) {
    ValueMap options = call.Options;
    for (const auto& [key, function] : call.Functions)
        Add(options, key, function);
    const std::optional<QStringList> sessions = co_await call.Data->GetTransientSessionsArray();
    Add(options, u"transientSessions"_s, sessions ? Value(*sessions) : Value::Null());
    co_return options;
}

} // namespace

Task<JsObjectPtr> RunAsync(Call call) {
    if (!call.Generator)
        throw JsApiInvalidUsageException(u"The page has no generator function."_s);
    Value result;
    {
        // Taken before the tracker and, by the reverse order of destruction, released after it, so
        // the next call cannot start recording while this one still does. The block ends before
        // the result is examined, which keeps the snapshot outside the lock.
        const auto globalLock = co_await ContentParser::GlobalPageDataUpdateLock().LockAsync();
        const auto tracker = call.Tracking ? call.Tracking->TrackQueries(call.PageId) : nullptr;
        ValueMap options = co_await BuildOptionsAsync(call);
        result = co_await call.Generator->CallAsyncThisAsync({Value(std::move(call.Props)), Value(std::move(options))});
    }
    if (result.IsNullOrUndefined())
        co_return nullptr;
    const JsObjectPtr structure = AsJsObject(result);
    if (!structure || structure->IsFunction())
        throw JsApiInvalidUsageException(u"A page generator function must return a UI structure object."_s);
    co_return co_await structure->GetAsCachedObjectAsync();
}

} // namespace Korvid::PageGeneratorCall
