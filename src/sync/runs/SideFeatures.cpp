/*
 * Passes each call on to the real telemetry inside `Contain`, which turns an exception into a
 * warning. Stopwatches are wrapped so that their later calls are covered as well, and work that
 * outlasts the call is left to a detached task with its own handler.
 */
#include "sync/runs/SideFeatures.h"

#include "foundation/logging/Log.h"

namespace Korvid {
namespace {

/// Runs one call into a side feature; its failure ends there.
template <class Call>
void Contain(const char* what, Call&& call) {
    // Catches only what is thrown during the call itself. The failure of a returned task shows up
    // when it is awaited, which is what `LogFailureAsync` is for.
    try {
        std::forward<Call>(call)();
    } catch (...) {
        Log::LogWarn("The usage statistics failed to {}; the synchronization goes on. {}", what,
                     Describe(std::current_exception()));
    }
}

/// Hands the laps of a run on, and keeps a failure of that from the run.
class ContainedWatch final : public ITelemetryAnalyticsWatch {
public:
    explicit ContainedWatch(std::unique_ptr<ITelemetryAnalyticsWatch> watch) : watch_(std::move(watch)) {}
    ~ContainedWatch() override {
        Contain("report a stopwatch", [this] { watch_.reset(); });
    }

    void Start() override {
        Contain("start a stopwatch", [this] { watch_->Start(); });
    }
    void Lap(const QString& label) override {
        Contain("take a lap", [&] { watch_->Lap(label); });
    }

private:
    std::unique_ptr<ITelemetryAnalyticsWatch> watch_;
};

// Takes the task by value, so that the coroutine owns it until it has ended, long after the caller
// has gone on.
Task<> LogFailureAsync(Task<> work) {
    try {
        co_await work;
    } catch (...) {
        Log::LogWarn("The usage statistics failed to store a measurement of the network. {}",
                     Describe(std::current_exception()));
    }
}

} // namespace

SideFeatures::SideFeatures(std::shared_ptr<ISyncTelemetry> telemetry) : telemetry_(std::move(telemetry)) {}

std::unique_ptr<ITelemetryAnalyticsWatch> SideFeatures::GetWatch(const QString& eventName) {
    std::unique_ptr<ITelemetryAnalyticsWatch> watch;
    Contain("make a stopwatch", [&] { watch = telemetry_->GetWatch(eventName); });
    // Covers both a failed call and one that returned null. `ContainedWatch` uses its pointer
    // without a test, so it must get a real watch.
    if (!watch)
        watch = std::make_unique<NoAnalyticsWatch>();
    return std::make_unique<ContainedWatch>(std::move(watch));
}

void SideFeatures::TrackEvent(const QString& name, const QMap<QString, QString>& properties) {
    Contain("track an event", [&] { telemetry_->TrackEvent(name, properties); });
}

void SideFeatures::TrackError(const std::exception_ptr& error) {
    Contain("report an error", [&] { telemetry_->TrackError(error); });
}

void SideFeatures::StartReceiving() {
    Contain("start measuring the network", [this] { telemetry_->StartReceiving(); });
}

Task<> SideFeatures::StopReceivingAsync() {
    Contain("stop measuring the network", [this] {
        Task<> stored = telemetry_->StopReceivingAsync();
        // A task that has already failed takes this branch too, so its error is logged; only a
        // finished success needs nothing more.
        if (!stored.IsCompletedSuccessfully())
            Detach(LogFailureAsync(std::move(stored)));
    });
    // An empty task counts as completed: whoever awaits it does not wait for the figures to be
    // stored.
    return {};
}

} // namespace Korvid
