#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/Task.h"
#include "scripting/objects/FromScript.h"

namespace Korvid {

class IDataManager;
class UiUpdateEventsHelper;

/// One call of a script page's generator. Generators of all pages and wizard steps run one at a time, since the
/// queries that a call records are those of the whole application. UI thread; the generator runs on the script thread.
namespace PageGeneratorCall {

struct Call {
    JsObjectPtr Generator;
    ValueMap Props;
    ValueMap Options;
    /// The page's functions, which the options object gets after the options.
    ValueMap Functions;
    std::shared_ptr<IDataManager> Data;
    /// Records what the generator reads; null once the page no longer follows its data.
    std::shared_ptr<UiUpdateEventsHelper> Tracking;
    /// Names the page in the log.
    QString PageId;
};

/// Calls the generator with the props and the options object, which holds the options, the page's functions and
/// "transientSessions". Gives a snapshot of the structure, or null when the generator gave null or undefined. Throws
/// ArgumentException when the options already hold one of the keys that the call adds, and JsApiInvalidUsageException
/// for a result that is no object.
Task<JsObjectPtr> RunAsync(Call call);

} // namespace PageGeneratorCall

} // namespace Korvid
