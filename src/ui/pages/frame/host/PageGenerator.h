#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"
#include "scripting/objects/FromScript.h"

namespace Korvid {

class IDataManager;
class UiUpdateEventsHelper;

/// The script side of one page: its preprocessing, run once, whose props win over the page's own for the page's whole
/// life, and its generator, run with the props and options of the moment. Generators of all pages and wizard steps
/// run one at a time, since the queries that a call records are those of the whole application. UI thread; the
/// script's functions run on the script thread.
class PageGenerator {
public:
    /// `functions` are the page's own, which the options object gets after the options.
    PageGenerator(JsObjectPtr generator, JsObjectPtr preprocessing, ValueMap functions);

    /// Calls the preprocessing, when there is one, with `props`; a result that is an object gives the props that win.
    /// Its owner keeps it alive while it waits.
    Task<> RunPreprocessingAsync(ValueMap props);
    /// `props` with those of the preprocessing over them.
    ValueMap Props(const ValueMap& props) const;

    struct Call {
        ValueMap Props;
        ValueMap Options;
        std::shared_ptr<IDataManager> Data;
        /// Records what the generator reads; null once the page no longer follows its data.
        std::shared_ptr<UiUpdateEventsHelper> Tracking;
        /// Names the page in the log.
        QString PageId;
    };

    /// Calls the generator with the props and the options object, which holds the options, the page's functions and
    /// "transientSessions". Gives a snapshot of the structure, or null when the generator gave null or undefined.
    /// Throws ArgumentException when the options already hold one of the keys that the call adds, and
    /// JsApiInvalidUsageException for a result that is no object.
    Task<JsObjectPtr> RunAsync(Call call) const;

private:
    const JsObjectPtr generator_;
    const JsObjectPtr preprocessing_;
    const ValueMap functions_;
    ValueMap preprocessingProps_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
