#pragma once

#include "framework/support/Prelude.h"
#include "framework/tasks/ThreadAffinity.h"
#include "scripting/runtime/ScriptLimits.h"

#include <JavaScriptCore/JavaScript.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Korvid {

/// One JavaScriptCore heap with its context, whose operations throw where the C interface reports. Script thread.
///
/// The collector finds values on the native stack, but not on the native heap: a value that is stored anywhere else
/// must be protected. Promise jobs run whenever an outermost operation returns, and may call back into native code.
class ScriptRuntime {
public:
    /// Gives the result, or null after setting `thrown`. No exception may leave it.
    using HostFunction = std::function<JSValueRef(std::span<const JSValueRef> arguments, JSValueRef& thrown)>;

    /// `shouldInterrupt` is asked now and then while a script keeps running; true terminates that script, and the
    /// operation fails with `interruptionCause` inside its error. So does running for longer than `runLimit` of
    /// processor time in one operation of this class.
    explicit ScriptRuntime(std::function<bool()> shouldInterrupt,
                           std::chrono::milliseconds runLimit = ScriptLimits::MaxRunTime,
                           std::exception_ptr interruptionCause = nullptr);
    ~ScriptRuntime();

    JSContextRef Context() const { return context_.get(); }

    /// Frees at once every value that nothing reaches, with the native memory that it holds. Without this, a collection
    /// comes only once scripts have allocated enough on the script heap, however much native memory their garbage
    /// keeps, such as the formatter that each toLocaleDateString() makes.
    void CollectGarbage();

    /// Gives the completion value. Text that does not compile is an InvalidOperationException.
    JSValueRef RunScript(const QString& script, const QString& sourceName);
    /// Runs one of the scripts in js/.
    JSValueRef RunEmbeddedScript(const QString& fileName);

    /// A null `self` stands for the global object.
    JSValueRef Call(JSValueRef function, JSObjectRef self, std::span<const JSValueRef> arguments);
    JSValueRef Call(JSValueRef function, std::initializer_list<JSValueRef> arguments);

    JSValueRef GetProperty(JSValueRef object, QStringView name);
    JSValueRef GetElement(JSValueRef object, unsigned index);
    bool HasProperty(JSObjectRef object, QStringView name);
    /// Reads a property and protects it for the rest of the runtime's life.
    JSValueRef KeepProperty(JSValueRef object, QStringView name);

    JSValueRef MakeText(QStringView text);
    JSValueRef MakeNumber(double number) { return JSValueMakeNumber(Context(), number); }
    JSObjectRef MakeArray(std::span<const JSValueRef> elements);
    JSObjectRef MakeFunction(HostFunction function);

    /// Called when a script was terminated for running past the limit, with the error that the operation fails with.
    /// A promise that the script would have settled then stays pending for ever, also one that it was resuming after
    /// an await.
    void SetRunLimitHandler(std::function<void(const std::exception_ptr&)> handler) {
        runLimitHandler_ = std::move(handler);
    }

    /// A promise that a native caller now awaits is handled, though the engine found it without a handler when the
    /// call that gave it returned.
    void ForgetRejection(JSValueRef promise);

    /// As the script's String(value).
    QString ToText(JSValueRef value);

    // These refuse a value of another type; they do not coerce.
    QString AsText(JSValueRef value);
    double AsNumber(JSValueRef value);
    JSObjectRef AsObject(JSValueRef value);
    /// The contents of a Float64Array, valid while `array` is alive.
    std::span<double> AsNumbers(JSValueRef array);

private:
    struct ThrownTexts {
        QString Properties;
        QString Stack;
        /// What the thrown value says to the user, such as an Error's message; null when it says nothing.
        QString Message;
        /// The lines of its properties but the message and the stack, such as its line and column.
        QString Where;
    };

    struct Rejection {
        JSValueRef Promise;
        JSValueRef Reason;
    };

    /// Held by every operation that may run a script, even a getter. The run limit counts from the outermost one.
    class [[nodiscard]] Running {
    public:
        explicit Running(ScriptRuntime& runtime);
        ~Running();
        Q_DISABLE_COPY_MOVE(Running)

        /// When a script was terminated during the operation. An error that it threw then says nothing of why.
        void ThrowIfInterrupted() const;
        /// Then what the operation threw, if anything.
        void ThrowIfFailed(JSValueRef thrown) const;

    private:
        ScriptRuntime& runtime_;
        const int interruptionsBefore_;
    };

    enum class Interruption { Asked, RunLimit };

    /// Keeps the engine from running promise jobs while it lives. The engine's scope holds no more than the engine, but
    /// has room to spare.
    struct HeldJobs {
        alignas(std::max_align_t) std::byte Scope[64]{};
    };

    /// What `enterWithItsJobs_` runs.
    struct Entry {
        void (*Run)(void* work) = nullptr;
        void* Work = nullptr;
    };

    /// Runs `enter`, which enters the engine, and then the promise jobs that it queued, all in one entry.
    template <class Enter>
    JSValueRef EnterWithItsJobs(Enter enter);
    /// Runs the jobs that are held back, where the engine is entered now.
    void ReleaseJobs();

    /// The engine's watchdog asks this while a script runs; true terminates the script.
    static bool ShouldTerminate(JSContextRef context, void* runtime);

    void TrackUnhandledRejections();
    /// Logs each rejection that is still without a handler.
    void ReportUnhandledRejections();
    ThrownTexts Describe(JSValueRef thrown);
    void ThrowIfSet(JSValueRef thrown);
    void ThrowIfInterruptedSince(int interruptions);

    ThreadAffinity thread_;
    std::function<bool()> shouldInterrupt_;
    const std::exception_ptr interruptionCause_;
    const std::chrono::nanoseconds runLimit_;
    std::function<void(const std::exception_ptr&)> runLimitHandler_;
    int interruptions_ = 0;
    Interruption lastInterruption_ = Interruption::Asked;
    /// Of the operations that are running, nested in each other.
    int runningDepth_ = 0;
    /// The thread's processor time when the outermost of them began, once the watchdog has polled during it.
    std::optional<std::chrono::nanoseconds> runStart_;
    /// Of the engine's watchdog: how long an entry into the engine runs before it polls.
    std::chrono::nanoseconds pollInterval_;
    std::vector<std::unique_ptr<HostFunction>> hostFunctions_;
    std::unique_ptr<OpaqueJSContext, void (*)(JSGlobalContextRef)> context_;
    JSObjectRef describeThrown_ = nullptr;
    std::unique_ptr<HeldJobs> heldJobs_;
    JSObjectRef enterWithItsJobs_ = nullptr;
    Entry entry_;
    /// Protected until they are reported or forgotten.
    std::vector<Rejection> unhandled_;
    /// Tells a queued report whether the runtime is still there.
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};

} // namespace Korvid
