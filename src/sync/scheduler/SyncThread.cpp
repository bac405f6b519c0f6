/*
 * Serves requests for a run in a loop that the constructor starts. Callers open a gate and share
 * one task; the loop waits for all gates, makes one or more passes and completes that task with
 * the outcome and the wait until the next run. Within a pass, each attempt holds the turn while
 * the runner works. A failed attempt is mapped either to another action, tried at once, or to an
 * exception that ends the pass. The action due next is kept from pass to pass.
 */
#include "sync/scheduler/SyncThread.h"

#include "auth/facades/ISyncAuthentication.h"
#include "foundation/async/CancellationExtensions.h"
#include "foundation/errors/SynchronizationException.h"
#include "foundation/logging/Log.h"
#include "foundation/utilities/StringUtils.h"
#include "framework/tasks/TaskCombinators.h"
#include "platform/desktop/IPlatformServices.h"
#include "sync/facades/ISyncTelemetry.h"
#include "sync/runs/SyncDependencies.h"
#include "sync/runs/SyncRunner.h"
#include "sync/scheduler/SyncErrorMapping.h"

namespace Korvid {
namespace {

using Assessment = SynchronizationException::DurationAssessment;

/// What the analytics service accepts as a property's value.
constexpr qsizetype MaxResultLength = 100;

// An open gate is passed without a log line, so the message appears only where the loop really has
// to wait.
Task<> PassGateAsync(AsyncEvent& gate, const char* waitingMessage) {
    if (!gate.IsSet())
        Log::LogInfo("{}", waitingMessage);
    return gate.WaitAsync();
}

const char* NameOf(Assessment assessment) {
    if (assessment == Assessment::AuthenticationRequired)
        return "AuthenticationRequired";
    return assessment == Assessment::Permanent ? "Permanent" : "Temporary";
}

// A cancellation reaches this wrapped as a temporary failure, so the cause is looked at first to
// report "Cancelled" rather than "Failed". An error that carries no assessment gives "--".
QString ResultTextOf(const std::exception_ptr& error) {
    if (!error)
        return u"Success"_s;
    const auto* failure = ExceptionAs<SynchronizationException>(error);
    if (!failure)
        return u"--"_s;
    const std::exception_ptr& cause = failure->InnerException();
    if (IsCancellation(cause))
        return u"Cancelled"_s;
    // Keeps only what follows the last dot of the type name: "A.B" becomes "B".
    const QString causeName = cause ? TypeNameOf(cause).section(u'.', -1) : u"--"_s;
    return StringUtils::Truncate(
        Format("Failed:{},{},{}", causeName, NameOf(failure->Assessment()), failure->Message()), MaxResultLength);
}

} // namespace

SyncThread::SyncThread(const SyncDependencies& dependencies, SyncRunner& runner)
    : dependencies_(dependencies), runner_(runner) {
    Detach(ServeRequestsAsync());
}

SyncThread::~SyncThread() {
    Log::LogInfo("SyncThread Disposed");
    CancelWithStack(passCancellation_);
}

Task<SyncOutcome> SyncThread::StartSyncAsync(CancellationToken token) {
    thread_.Check();
    // Linked with the tokens of earlier requests, so that any of them cancels the shared run. A
    // pass takes its link when it begins; a token that arrives later counts from the next pass on.
    requestToken_ = CancellationSource::Linked({requestToken_, token}).Token();
    startSync_.Set();
    return served_.GetTask();
}

Task<> SyncThread::UnblockAuthenticationManualResetEventAsync() {
    thread_.Check();
    authentication_.Set();
    co_await dependencies_.RequireKnownUserAsync();
}

// Closes two gates but cancels nothing: a pass in progress goes on, and the next one waits, even a
// retry after a token refresh.
void SyncThread::OnUnauthenticated() {
    thread_.Check();
    noInitialSyncRequired_.Reset();
    authentication_.Reset();
    Log::LogInfo("Synchronization process stopped due to logout.");
}

void SyncThread::OnInitialSyncSucceeded() {
    thread_.Check();
    // A full run that the database still owes is recorded there.
    nextSyncAction_ = SynchronizationAction::Delta;
    noInitialSyncRequired_.Set();
}

Task<> SyncThread::AbortCurrentSyncExecutionAsync() {
    thread_.Check();
    passCancellation_.Cancel();
    // Not the whole pass: its token refresh may wait for the user, or be the very cause of this call.
    co_await ErrorOf(work_);
}

Task<AsyncLockGuard> SyncThread::PreemptAsync() {
    thread_.Check();
    // Cancelling first asks the current attempt to give up the turn. The guard then holds back
    // later attempts in WorkAsync for as long as the caller keeps it.
    passCancellation_.Cancel();
    return turn_.LockAsync();
}

Task<> SyncThread::ServeRequestsAsync() {
    for (;;) {
        bool succeeded = false;
        // An exception that left the loop would end it, and this request and later ones would
        // never be answered.
        try {
            succeeded = co_await ServeAsync();
        } catch (...) {
            Log::LogErrorException(std::current_exception(), u"Unexpected exception in sync task"_s);
        }
        // All state is reset, and the promise swapped out, before the result is set: a caller
        // resumed by it may request again at once, and a later reset would wipe that request out.
        startSync_.Reset();
        requestToken_ = {};
        passCancellation_ = {};
        std::exchange(served_, {}).SetResult({succeeded, minutesUntilNextSync_});
    }
}

Task<bool> SyncThread::ServeAsync() {
    PassResult result = PassResult::TokenRefreshed;
    // Only a refreshed token leads to another pass. With a limit of 2 that makes three passes at
    // most, and a refresh after the third still counts as failure. The start gate stays open in
    // between.
    for (int pass = 0; result == PassResult::TokenRefreshed && pass <= SyncTuning::ImmediateRetries; ++pass) {
        co_await PassGatesAsync();
        if (requestToken_.IsCancellationRequested())
            co_return false;
        result = co_await StartSyncAndHandleSyncErrorsAsync();
    }
    co_return result == PassResult::Succeeded;
}

Task<> SyncThread::PassGatesAsync() {
    co_await PassGateAsync(
        startSync_, "Waiting for Someone (some external timer) to actually start a sync (typically 1 or 10 minutes)");
    // That may close the gate of the initial synchronization.
    co_await startUpChecked_.WaitAsync();
    // One of these may close while the other is being waited for.
    while (!authentication_.IsSet() || !noInitialSyncRequired_.IsSet()) {
        co_await PassGateAsync(
            authentication_, "Waiting for Authentication Event, happens after (re)login and app start if user exists");
        co_await PassGateAsync(noInitialSyncRequired_, "Waiting for InitialSync first before doing any normal sync");
    }
}

Task<SyncThread::PassResult> SyncThread::StartSyncAndHandleSyncErrorsAsync() {
    passCancellation_ = CancellationSource::Linked({requestToken_});
    // Held until this method ends, so it covers the token refresh after a failure as well.
    const Subscription declaration =
        co_await dependencies_.DeclareLongRunningAsync("Synchronization", passCancellation_);
    passAction_.reset();
    const SynchronizationAction action = nextSyncAction_;
    const auto start = SteadyNow();

    const std::exception_ptr error = co_await ErrorOf(RunSyncAsync(passCancellation_.Token()));
    // The reported type is the action of the first attempt that got as far as choosing one; if
    // none did, it is the one due at the start. The duration includes waiting for the turn and
    // retries, but no token refresh.
    ReportPass(passAction_.value_or(action), SteadyNow() - start, error);
    if (error)
        co_return co_await HandleFailureAsync(error);
    minutesUntilNextSync_ = SyncTuning::RegularWait;
    co_return PassResult::Succeeded;
}

Task<SyncThread::PassResult> SyncThread::HandleFailureAsync(std::exception_ptr failure) {
    const auto* assessed = ExceptionAs<SynchronizationException>(failure);
    if (!assessed)
        std::rethrow_exception(failure);
    // Stands for temporary failures and for a refresh that did not log the user in; only a
    // permanent failure replaces it.
    minutesUntilNextSync_ = SyncTuning::RegularWait;
    if (assessed->Assessment() == Assessment::Permanent) {
        Log::LogInfo("Synchronization is postponed to another time. After 10 minutes.");
        minutesUntilNextSync_ = SyncTuning::PostponedWait;
    } else if (assessed->Assessment() == Assessment::AuthenticationRequired) {
        Log::LogInfo("Trigger token refresh.");
        if (co_await dependencies_.Authentication->RefreshTokenAsync() == RefreshStatus::LoggedIn)
            co_return PassResult::TokenRefreshed;
    }
    co_return PassResult::Failed;
}

Task<> SyncThread::RunSyncAsync(CancellationToken token) {
    std::map<SynchronizationAction, int> failures;
    for (;;) {
        work_ = WorkAsync(token);
        const std::exception_ptr error = co_await ErrorOf(work_);
        if (!error)
            co_return;
        WorkFailed.Raise(error);
        ++failures[nextSyncAction_];
        // When the mapping throws, the assignment does not happen, so the failed action stays due
        // for the next pass.
        nextSyncAction_ = MapSynchronizationError(error, nextSyncAction_, *dependencies_.Telemetry);
        if (nextSyncAction_ == SynchronizationAction::SendModifications)
            VersionError.Raise();
        // Counts failures of the action about to be tried, not of the one that just failed. With a
        // limit of 1, a delta that leads to a full run goes on, as full has 0 failures; a full run
        // that keeps mapping to itself ends the pass at its second failure.
        if (failures[nextSyncAction_] > SyncTuning::ImmediateRetries)
            throw SynchronizationException(Assessment::Temporary, u"The retry failed as well."_s, error);
    }
}

Task<> SyncThread::WorkAsync(CancellationToken token) {
    const AsyncLockGuard turn = co_await turn_.LockAsync(token);
    token.ThrowIfCancellationRequested();
    // Asked anew each time, so that the retry after a token refresh has the user's new hash.
    const auto user = co_await WithCancellation(dependencies_.Authentication->GetUserPropertiesAsync(), token);
    if (nextSyncAction_ == SynchronizationAction::Delta && user && co_await runner_.NeedsFullSyncAsync(*user))
        nextSyncAction_ = SynchronizationAction::Full;
    // Set after the switch to a full run and only once per pass, so a delta cured by a full run is
    // still reported as a delta.
    if (!passAction_)
        passAction_ = nextSyncAction_;

    co_await runner_.RunAsync(nextSyncAction_, user, token);
    // Reached only when the run succeeded, so a failed full run stays due. Sending modifications
    // is not changed back here and remains the action of later passes.
    if (nextSyncAction_ == SynchronizationAction::Full)
        nextSyncAction_ = SynchronizationAction::Delta;
}

void SyncThread::ReportPass(SynchronizationAction action, std::chrono::nanoseconds duration,
                            const std::exception_ptr& error) {
    Log::LogInfo("Sync cycle completed.");
    const MemoryConsumption memory = dependencies_.Platform->GetMemoryConsumption();
    Log::LogInfo("Used Memory {} (Managed: {})", memory.WorkingSet, memory.Heap);
    dependencies_.Telemetry->TrackEvent(u"sync"_s, {{u"type"_s, NameOf(action)},
                                                    {u"duration"_s, TimeSpan(duration).ToString()},
                                                    {u"result"_s, ResultTextOf(error)}});
}

} // namespace Korvid
