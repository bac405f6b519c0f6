#include "scripting/runtime/ScriptRuntime.h"

#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/errors/Exception.h"
#include "framework/tasks/Executor.h"
#include "scripting/errors/JavaScriptException.h"
#include "scripting/errors/NativeEnd.h"
#include "scripting/errors/ScriptCompileException.h"
#include "scripting/runtime/ScriptSource.h"
#include "scripting/runtime/ScriptString.h"

#include <dlfcn.h>

#include <ctime>
#include <mutex>

// The library exports these, but installs no header for them.
extern "C" void JSDisableGCTimer();
extern "C" void JSSynchronousGarbageCollectForDebugging(JSContextRef context);
extern "C" void JSContextGroupSetExecutionTimeLimit(JSContextGroupRef group, double seconds,
                                                    bool (*shouldTerminate)(JSContextRef, void*), void* data);
extern "C" void JSGlobalContextSetUnhandledRejectionCallback(JSGlobalContextRef context, JSObjectRef function,
                                                             JSValueRef* exception);

namespace Korvid {
namespace {

/// The processor time after which, and the interval at which, a running script may be interrupted.
constexpr std::chrono::nanoseconds InterruptPoll = 1s;

/// The constructor and destructor of JSC::VM::DrainMicrotaskDelayScope, which the library exports but declares in no
/// header: while such a scope exists the engine runs no promise jobs, and the last one to end runs them. Looked up
/// rather than linked, so that a version of the library without them leaves the jobs to the engine as before, instead
/// of keeping the client from starting.
struct JobHold {
    void (*Begin)(void* scope, JSContextGroupRef engine) = nullptr;
    void (*End)(void* scope) = nullptr;

    static const JobHold& Functions() {
        static const JobHold functions = [] {
            JobHold found;
            found.Begin =
                reinterpret_cast<decltype(Begin)>(dlsym(RTLD_DEFAULT, "_ZN3JSC2VM24DrainMicrotaskDelayScopeC1ERS0_"));
            found.End =
                reinterpret_cast<decltype(End)>(dlsym(RTLD_DEFAULT, "_ZN3JSC2VM24DrainMicrotaskDelayScopeD1Ev"));
            return found.Begin && found.End ? found : JobHold();
        }();
        return functions;
    }
};

/// What the engine's watchdog counts too: a thread that waits or is not scheduled does not run the script.
std::chrono::nanoseconds ThreadProcessorTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

double InSeconds(std::chrono::nanoseconds span) {
    return std::chrono::duration<double>(span).count();
}

/// Every native function that scripts call comes through here, so this is the one place where an exception must stop:
/// unwinding through the engine's own frames would end the process. The script sees it thrown as an Error.
JSValueRef CallHostFunction(JSContextRef context, JSObjectRef function, JSObjectRef, size_t count,
                            const JSValueRef arguments[], JSValueRef* thrown) {
    try {
        return (*static_cast<ScriptRuntime::HostFunction*>(JSObjectGetPrivate(function)))({arguments, count}, *thrown);
    } catch (...) {
        const ScriptString message(MessageOf(std::current_exception()));
        const JSValueRef text = JSValueMakeString(context, message);
        *thrown = JSObjectMakeError(context, 1, &text, nullptr);
        return nullptr;
    }
}

JSClassRef HostFunctionClass() {
    static const JSClassRef hostFunctionClass = [] {
        JSClassDefinition definition = kJSClassDefinitionEmpty;
        definition.callAsFunction = CallHostFunction;
        return JSClassCreate(&definition);
    }();
    return hostFunctionClass;
}

JSGlobalContextRef CreateContext() {
    // Qt's event loop would drive the collector's idle timer, which crashes in a process that is no WebKit browser: it
    // reaches for a main run loop that was never set up. Allocating still triggers collections.
    static std::once_flag once;
    std::call_once(once, JSDisableGCTimer);
    return JSGlobalContextCreate(nullptr);
}

[[noreturn]] void ThrowInvalidArgument() {
    throw ArgumentException(u"Invalid argument."_s);
}

} // namespace

ScriptRuntime::ScriptRuntime(std::function<bool()> shouldInterrupt, std::chrono::milliseconds runLimit,
                             std::exception_ptr interruptionCause)
    : shouldInterrupt_(std::move(shouldInterrupt)),
      interruptionCause_(std::move(interruptionCause)),
      runLimit_(runLimit),
      pollInterval_(std::min(InterruptPoll, runLimit_)),
      context_(CreateContext(), JSGlobalContextRelease) {
    if (!context_)
        throw InvalidOperationException(u"failed to create execution context."_s);
    JSContextGroupSetExecutionTimeLimit(JSContextGetGroup(Context()), InSeconds(pollInterval_), ShouldTerminate, this);
    enterWithItsJobs_ = MakeFunction([this](std::span<const JSValueRef>, JSValueRef&) -> JSValueRef {
        entry_.Run(entry_.Work);
        return JSValueMakeUndefined(Context());
    });
    JSValueProtect(Context(), enterWithItsJobs_);
    describeThrown_ = AsObject(RunEmbeddedScript(u"errors.js"_s));
    JSValueProtect(Context(), describeThrown_);
    TrackUnhandledRejections();
}

ScriptRuntime::Running::Running(ScriptRuntime& runtime)
    : runtime_(runtime), interruptionsBefore_(runtime.interruptions_) {
    // Reading the processor time is a system call, and a conversion makes several operations of each value. The
    // watchdog's first poll tells the start instead.
    if (runtime_.runningDepth_++ == 0)
        runtime_.runStart_.reset();
}

ScriptRuntime::Running::~Running() {
    --runtime_.runningDepth_;
}

void ScriptRuntime::Running::ThrowIfInterrupted() const {
    runtime_.ThrowIfInterruptedSince(interruptionsBefore_);
}

void ScriptRuntime::Running::ThrowIfFailed(JSValueRef thrown) const {
    ThrowIfInterrupted();
    runtime_.ThrowIfSet(thrown);
}

bool ScriptRuntime::ShouldTerminate(JSContextRef context, void* runtime) {
    ScriptRuntime& self = *static_cast<ScriptRuntime*>(runtime);
    std::optional<Interruption> cause;
    // Also the first poll of each later entry into the engine.
    std::chrono::nanoseconds nextPoll = std::min(InterruptPoll, self.runLimit_);
    if (self.shouldInterrupt_()) {
        cause = Interruption::Asked;
    } else if (self.runningDepth_ > 0) {
        const std::chrono::nanoseconds now = ThreadProcessorTime();
        // The engine polls once the entry has run for the interval that was set. Earlier entries of the same operation
        // that ended before a poll go uncounted.
        if (!self.runStart_)
            self.runStart_ = now - self.pollInterval_;
        const std::chrono::nanoseconds ran = now - *self.runStart_;
        if (ran >= self.runLimit_)
            cause = Interruption::RunLimit;
        else
            nextPoll = std::min(nextPoll, self.runLimit_ - ran);
    }
    // The watchdog fires only once for each limit that is set. Each entry into the engine starts it anew, so it cannot
    // tell a long run from several short ones: the clock of the outermost operation does.
    self.pollInterval_ = nextPoll;
    JSContextGroupSetExecutionTimeLimit(JSContextGetGroup(context), InSeconds(nextPoll), ShouldTerminate, runtime);
    if (!cause)
        return false;
    ++self.interruptions_;
    self.lastInterruption_ = *cause;
    return true;
}

void ScriptRuntime::TrackUnhandledRejections() {
    // Once the promise jobs have run, the engine names each promise that was rejected and still has no handler: the
    // refusal of a client function that the script neither awaited nor caught would vanish unheard. A promise that a
    // script function returns is only taken up by its native caller after the call, so the report waits for the
    // thread's next turn, by which the caller has attached to it (`ForgetRejection`).
    const JSObjectRef track = MakeFunction([this](std::span<const JSValueRef> arguments, JSValueRef&) -> JSValueRef {
        const JSValueRef undefined = JSValueMakeUndefined(Context());
        const Rejection rejection{arguments.empty() ? undefined : arguments[0],
                                  arguments.size() > 1 ? arguments[1] : undefined};
        JSValueProtect(Context(), rejection.Promise);
        JSValueProtect(Context(), rejection.Reason);
        unhandled_.push_back(rejection);
        if (unhandled_.size() == 1) {
            Executor::Current()->Post([this, alive = std::weak_ptr(alive_)] {
                if (alive.lock())
                    ReportUnhandledRejections();
            });
        }
        return undefined;
    });
    JSValueRef thrown = nullptr;
    JSGlobalContextSetUnhandledRejectionCallback(context_.get(), track, &thrown);
    ThrowIfSet(thrown);
}

void ScriptRuntime::ForgetRejection(JSValueRef promise) {
    thread_.Check();
    std::erase_if(unhandled_, [&](const Rejection& rejection) {
        if (!JSValueIsStrictEqual(Context(), rejection.Promise, promise))
            return false;
        JSValueUnprotect(Context(), rejection.Promise);
        JSValueUnprotect(Context(), rejection.Reason);
        return true;
    });
}

void ScriptRuntime::ReportUnhandledRejections() {
    thread_.Check();
    for (const Rejection& rejection : std::exchange(unhandled_, {})) {
        const auto [properties, stack, message, where] = Describe(rejection.Reason);
        Log::LogWarn("A script's promise was rejected and nothing handled it: {}\n{}{}",
                     Excerpt(message.isNull() ? properties : message, MessageExcerptLength), where, stack);
        JSValueUnprotect(Context(), rejection.Promise);
        JSValueUnprotect(Context(), rejection.Reason);
    }
}

ScriptRuntime::~ScriptRuntime() = default;

template <class Enter>
JSValueRef ScriptRuntime::EnterWithItsJobs(Enter enter) {
    // Nested in another operation, the engine runs no jobs before the outermost one returns.
    if (runningDepth_ > 1 || !JobHold::Functions().Begin)
        return enter();
    // The engine's watchdog restarts its clock at each entry into the engine, and left to itself the engine runs each
    // promise job in an entry of its own once the outermost call returns: an endless chain of short jobs would never
    // be polled. So the jobs are held back, and run within the entry of the script, after it.
    heldJobs_ = std::make_unique<HeldJobs>();
    JobHold::Functions().Begin(heldJobs_->Scope, JSContextGetGroup(Context()));
    JSValueRef result = nullptr;
    bool entered = false;
    auto work = [&] {
        entered = true;
        result = enter();
        ReleaseJobs();
    };
    using Work = decltype(work);
    entry_ = {[](void* pending) { (*static_cast<Work*>(pending))(); }, &work};
    JSObjectCallAsFunction(Context(), enterWithItsJobs_, nullptr, 0, nullptr, nullptr);
    entry_ = {};
    // A script that was terminated may leave the engine refusing the next entry.
    if (!entered)
        result = enter();
    ReleaseJobs();
    return result;
}

void ScriptRuntime::ReleaseJobs() {
    if (const std::unique_ptr<HeldJobs> hold = std::move(heldJobs_))
        JobHold::Functions().End(hold->Scope);
}

void ScriptRuntime::CollectGarbage() {
    thread_.Check();
    // The public JSGarbageCollect only hastens the collection that the disabled timer would have started.
    JSSynchronousGarbageCollectForDebugging(Context());
}

JSValueRef ScriptRuntime::RunScript(const QString& script, const QString& sourceName) {
    thread_.Check();
    const Running running(*this);
    const ScriptString text(script);
    const ScriptString name(sourceName);
    JSValueRef thrown = nullptr;
    const JSValueRef result =
        EnterWithItsJobs([&] { return JSEvaluateScript(Context(), text, nullptr, name, 1, &thrown); });
    running.ThrowIfInterrupted();

    // A running script can throw a SyntaxError too, so the kind of error does not tell the two apart.
    if (thrown && !JSCheckScriptSyntax(Context(), text, name, 1, nullptr)) {
        const auto [properties, stack, message, where] = Describe(thrown);
        if (message.isNull())
            throw InvalidOperationException(Format("Script exception Compile error.:\n{}\n{}", properties, stack));
        throw ScriptCompileException(u"Script exception Compile error.: "_s + message, where + stack);
    }
    ThrowIfSet(thrown);
    return result;
}

JSValueRef ScriptRuntime::RunEmbeddedScript(const QString& fileName) {
    return RunScript(ReadScriptFile(u":/scripting/"_s + fileName), fileName);
}

JSValueRef ScriptRuntime::Call(JSValueRef function, JSObjectRef self, std::span<const JSValueRef> arguments) {
    thread_.Check();
    const Running running(*this);
    const JSObjectRef callee = JSValueIsObject(Context(), function) ? const_cast<JSObjectRef>(function) : nullptr;
    if (!callee || !JSObjectIsFunction(Context(), callee))
        throw ArgumentException(u"The value is not a function."_s);
    if (arguments.size() > ScriptLimits::MaxCallArguments) {
        throw ArgumentOutOfRangeException(
            u"arguments"_s, Format("A script function takes at most {} arguments, not {}.",
                                   ScriptLimits::MaxCallArguments, static_cast<qulonglong>(arguments.size())));
    }
    JSValueRef thrown = nullptr;
    const JSValueRef result = EnterWithItsJobs(
        [&] { return JSObjectCallAsFunction(Context(), callee, self, arguments.size(), arguments.data(), &thrown); });
    running.ThrowIfFailed(thrown);
    return result;
}

JSValueRef ScriptRuntime::Call(JSValueRef function, std::initializer_list<JSValueRef> arguments) {
    return Call(function, nullptr, {arguments.begin(), arguments.size()});
}

JSValueRef ScriptRuntime::GetProperty(JSValueRef object, QStringView name) {
    thread_.Check();
    const Running running(*this);
    JSValueRef thrown = nullptr;
    const JSValueRef value = JSObjectGetProperty(Context(), AsObject(object), ScriptString(name), &thrown);
    running.ThrowIfFailed(thrown);
    return value;
}

JSValueRef ScriptRuntime::GetElement(JSValueRef object, unsigned index) {
    thread_.Check();
    const Running running(*this);
    JSValueRef thrown = nullptr;
    const JSValueRef value = JSObjectGetPropertyAtIndex(Context(), AsObject(object), index, &thrown);
    running.ThrowIfFailed(thrown);
    return value;
}

bool ScriptRuntime::HasProperty(JSObjectRef object, QStringView name) {
    thread_.Check();
    const Running running(*this);
    JSValueRef thrown = nullptr;
    const bool has = JSObjectHasPropertyForKey(Context(), object, MakeText(name), &thrown);
    running.ThrowIfFailed(thrown);
    return has;
}

JSValueRef ScriptRuntime::KeepProperty(JSValueRef object, QStringView name) {
    thread_.Check();
    const JSValueRef value = GetProperty(object, name);
    JSValueProtect(Context(), value);
    return value;
}

JSValueRef ScriptRuntime::MakeText(QStringView text) {
    thread_.Check();
    // A string without characters would become the script's null.
    return JSValueMakeString(Context(), ScriptString(text.isNull() ? QStringView(u"") : text));
}

JSObjectRef ScriptRuntime::MakeArray(std::span<const JSValueRef> elements) {
    thread_.Check();
    JSValueRef thrown = nullptr;
    const JSObjectRef array = JSObjectMakeArray(Context(), elements.size(), elements.data(), &thrown);
    ThrowIfSet(thrown);
    return array;
}

JSObjectRef ScriptRuntime::MakeFunction(HostFunction function) {
    thread_.Check();
    hostFunctions_.push_back(std::make_unique<HostFunction>(std::move(function)));
    return JSObjectMake(Context(), HostFunctionClass(), hostFunctions_.back().get());
}

QString ScriptRuntime::AsText(JSValueRef value) {
    thread_.Check();
    if (!JSValueIsString(Context(), value))
        ThrowInvalidArgument();
    return ToText(value);
}

QString ScriptRuntime::ToText(JSValueRef value) {
    thread_.Check();
    const Running running(*this);
    JSValueRef thrown = nullptr;
    const JSStringRef text = JSValueToStringCopy(Context(), value, &thrown);
    running.ThrowIfFailed(thrown);
    return ScriptString(text).ToText();
}

double ScriptRuntime::AsNumber(JSValueRef value) {
    thread_.Check();
    if (!JSValueIsNumber(Context(), value))
        ThrowInvalidArgument();
    return JSValueToNumber(Context(), value, nullptr);
}

JSObjectRef ScriptRuntime::AsObject(JSValueRef value) {
    thread_.Check();
    if (!JSValueIsObject(Context(), value))
        throw ArgumentException(u"Argument is not an object."_s);
    return const_cast<JSObjectRef>(value);
}

std::span<double> ScriptRuntime::AsNumbers(JSValueRef array) {
    thread_.Check();
    if (JSValueGetTypedArrayType(Context(), array, nullptr) != kJSTypedArrayTypeFloat64Array)
        ThrowInvalidArgument();
    const JSObjectRef object = AsObject(array);
    return {static_cast<double*>(JSObjectGetTypedArrayBytesPtr(Context(), object, nullptr)),
            JSObjectGetTypedArrayLength(Context(), object, nullptr)};
}

ScriptRuntime::ThrownTexts ScriptRuntime::Describe(JSValueRef thrown) {
    const Running running(*this);
    // Describing runs a script too, which fails when the stack is exhausted or the script was terminated.
    const JSValueRef texts =
        describeThrown_ ? JSObjectCallAsFunction(Context(), describeThrown_, nullptr, 1, &thrown, nullptr) : nullptr;
    if (!texts)
        return {u"The script failed with an error that could not be read."_s, {}, {}, {}};
    const auto textOrNull = [this](JSValueRef value) {
        return JSValueIsString(Context(), value) ? AsText(value) : QString();
    };
    return {AsText(GetElement(texts, 0)), textOrNull(GetElement(texts, 1)), textOrNull(GetElement(texts, 2)),
            textOrNull(GetElement(texts, 3))};
}

void ScriptRuntime::ThrowIfInterruptedSince(int interruptions) {
    if (interruptions_ == interruptions)
        return;
    // The termination of a promise job stays pending, and would fail whichever call comes next. Let that be this one.
    JSEvaluateScript(Context(), ScriptString(u"void 0"), nullptr, nullptr, 1, nullptr);
    if (lastInterruption_ == Interruption::RunLimit) {
        const std::exception_ptr error = std::make_exception_ptr(InvalidOperationException(
            Format("Script exception Script was terminated, as it ran for longer than the limit of {} seconds.",
                   QString::number(InSeconds(runLimit_)))));
        if (runLimitHandler_)
            runLimitHandler_(error);
        std::rethrow_exception(error);
    }
    throw InvalidOperationException(u"Script exception Script was terminated."_s, interruptionCause_);
}

void ScriptRuntime::ThrowIfSet(JSValueRef thrown) {
    if (!thrown)
        return;
    auto [properties, stack, message, where] = Describe(thrown);
    std::exception_ptr inner = NativeEndIn(stack);
    // The user reads what the script said; where it threw goes to the log with the stack.
    if (message.isNull())
        std::rethrow_exception(
            ForNativeCaller(JavaScriptException(std::move(properties), std::move(stack), std::move(inner))));
    std::rethrow_exception(
        ForNativeCaller(JavaScriptException(std::move(message), std::move(stack), std::move(inner), std::move(where))));
}

} // namespace Korvid
