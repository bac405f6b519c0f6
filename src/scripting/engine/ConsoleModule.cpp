#include "scripting/engine/ConsoleModule.h"

#include "foundation/logging/Log.h"
#include "foundation/utilities/StringUtils.h"
#include "foundation/values/ValueExcerpt.h"

namespace Korvid {
namespace {

constexpr qsizetype MaxMessageLength = 1000;

QString TextOf(const Value& message) {
    if (message.IsNullOrUndefined())
        return message.IsNull() ? u"<null>"_s : u"<undefined>"_s;
    return message.ToString();
}

/// The details are a script's value, which may be of any size: they are quoted bounded, whatever the message's rule.
void WriteScriptMessage(LogLevel level, const QString& message, const Value& details) {
    Log::Write(level, [&] { return details.IsNullOrUndefined() ? message : message + u": "_s + Excerpt(details); });
}

auto WriterAt(LogLevel level) {
    return [level](const Value& message, const Value& details) { WriteScriptMessage(level, TextOf(message), details); };
}

} // namespace

ScriptModule ConsoleModule::Table() {
    const auto log = [this](const Value& message, const Value& details) {
        WriteScriptMessage(LogLevel::Info, Shortened(TextOf(message)), details);
    };
    return {.Name = "core",
            .Wrapper = ":/scripting/console.js",
            .Methods = {
                {"Log", log},
                {"LogWarn", WriterAt(LogLevel::Warn)},
                {"LogError", WriterAt(LogLevel::Error)},
                {"LogDebug", WriterAt(LogLevel::Debug)},
            }};
}

QString ConsoleModule::Shortened(const QString& message) const {
    if (message.size() <= MaxMessageLength || AllowVerboseLogging || Log::IsEnabled(LogLevel::Debug))
        return message;
    const QString kept = StringUtils::Truncate(message, MaxMessageLength);
    return Format("{}<truncated {} chars>", kept, message.size() - kept.size());
}

} // namespace Korvid
