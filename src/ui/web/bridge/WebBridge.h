#pragma once

#include "foundation/values/Value.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"

#include <QHash>

#include <functional>

namespace Korvid {

/// What a web page may call through `Native(action, data)` and `NativeFunc(action, data, callback)`. Belongs to the UI
/// thread.
///
/// `data` arrives as text: a string as it is, anything else in its invariant form or as JSON, and a null text for none.
class WebBridge : public LifetimeBound {
public:
    using Action = std::function<void(const QString& data)>;
    /// The results become the arguments of the page's callback. A failure is logged and leaves it unanswered.
    using Function = std::function<Task<ValueList>(const QString& data)>;
    /// Calls the callback with this index, in the document that made the call.
    using Reply = std::function<void(int callback, const ValueList& results)>;

    /// A name that is taken throws ArgumentException. An action hides a function of the same name.
    void RegisterCallback(const QString& name, Action action);
    void RemoveCallback(const QString& name) { actions_.remove(name); }
    void RemoveAllCallbacks() { actions_.clear(); }
    void RegisterNativeFunction(const QString& name, Function function);
    void RemoveAllFunctions() { functions_.clear(); }

    /// Takes one call: {"a": name, "d": data, "c": callback index}. It comes from the page, so it may be anything.
    void MessageReceived(const QString& text, Reply reply);

private:
    Task<> DispatchAsync(Value message, Reply reply);

    QHash<QString, Action> actions_;
    QHash<QString, Function> functions_;
};

} // namespace Korvid
