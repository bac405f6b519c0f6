/*
 * Runs the native handler that a web page names in a JSON message. `MessageReceived` parses and
 * checks the text, then `DispatchAsync` looks the name up among the actions first and the
 * functions second, and passes a function's results to the reply.
 */
#include "ui/web/bridge/WebBridge.h"

#include "foundation/logging/Log.h"
#include "foundation/values/Json.h"
#include "framework/support/Format.h"

namespace Korvid {
namespace {

template <class Handler>
void Register(QHash<QString, Handler>& registry, const QString& name, Handler handler) {
    if (registry.contains(name))
        throw ArgumentException(Format("The name '{}' is already registered with the web view.", name));
    registry.insert(name, std::move(handler));
}

bool IsWellFormed(const Value& message) {
    // A call without a callback is fine, but one that is given must be an integer from 0 up: 3
    // passes, while -1 fails, as does whatever falls back to -1.
    const Value& callback = message["c"];
    return message.IsMap() && (callback.IsNullOrUndefined() || callback.Int32Or(-1) >= 0);
}

} // namespace

void WebBridge::RegisterCallback(const QString& name, Action action) {
    Register(actions_, name, std::move(action));
}

void WebBridge::RegisterNativeFunction(const QString& name, Function function) {
    Register(functions_, name, std::move(function));
}

void WebBridge::MessageReceived(const QString& text, Reply reply) {
    const std::optional<Value> message = TryParseJson(text);
    if (message && IsWellFormed(*message))
        Detach(DispatchAsync(*message, std::move(reply)));
    else
        Log::LogWarn("A malformed call from a web page was ignored.");
}

Task<> WebBridge::DispatchAsync(Value message, Reply reply) {
    if (!message["a"].IsString())
        co_return;
    const QString name = message["a"].AsString();
    const QString data = message["d"].IsNullOrUndefined() ? QString() : message["d"].ToString();
    // Copies, since a handler may remove itself.
    if (const Action action = actions_.value(name)) {
        action(data);
    } else if (const Function function = functions_.value(name)) {
        // The message and the reply are the coroutine's own copies, so they outlast this wait.
        const ValueList results = co_await function(data);
        if (!message["c"].IsNullOrUndefined())
            reply(message["c"].AsInt32(), results);
    }
}

} // namespace Korvid
