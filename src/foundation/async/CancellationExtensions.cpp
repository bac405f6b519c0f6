/*
 * Wraps cancellation and its callbacks so that the log shows who registered, which token fired and
 * from where it was cancelled. The wrapped callback goes to the token in place of the caller's
 * own.
 */
#include "foundation/async/CancellationExtensions.h"

#include "foundation/logging/Log.h"

#include <QScopeGuard>

#include <execinfo.h>

#include <array>
#include <span>

namespace Korvid {
namespace {

QString CurrentStackTrace() {
    std::array<void*, 32> frames;
    const int count = backtrace(frames.data(), frames.size());
    // backtrace_symbols returns one allocated block, so a single free releases the array and its
    // texts. If it returns null, the span is empty and so is the trace.
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count), &std::free);
    QString trace;
    for (const char* symbol : std::span(symbols.get(), symbols ? count : 0))
        trace += Format("\n   at {}", symbol);
    return trace;
}

UniqueFunction<void()> Logged(const QString& identifier, UniqueFunction<void()> callback) {
    Log::LogInfo("Cancellation Callback for CancellationToken with identifier: '{}' was registered", identifier);
    // The identifier is captured by value because the callback can run long after the registering
    // call has returned. The check for an empty callback lets a caller register for the log lines
    // alone.
    return [identifier, callback = std::move(callback)] {
        Log::LogInfo("CancellationToken with identifier: '{}' was cancelled.", identifier);
        if (callback)
            callback();
    };
}

} // namespace

void CancelWithStack(const CancellationSource& source) {
    const QScopeGuard trace([] { Log::LogTrace("Cancellation triggered: {}", [] { return CurrentStackTrace(); }); });
    source.Cancel();
}

CancellationRegistration RegisterWithIdentifier(const CancellationToken& token, const QString& identifier,
                                                UniqueFunction<void()> callback) {
    return token.Register(Logged(identifier, std::move(callback)));
}

CancellationRegistration RegisterWithIdentifierOnCurrentThread(const CancellationToken& token,
                                                               const QString& identifier,
                                                               UniqueFunction<void()> callback) {
    return token.RegisterOnCurrentThread(Logged(identifier, std::move(callback)));
}

} // namespace Korvid
