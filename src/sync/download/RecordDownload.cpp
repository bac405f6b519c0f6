#include "sync/download/RecordDownload.h"

#include "data/conversion/HubValueException.h"
#include "database/facades/IDatabaseManagerSync.h"
#include "database/model/BusinessModel.h"
#include "foundation/errors/DatabaseExceptions.h"
#include "foundation/logging/Log.h"
#include "framework/tasks/TaskCombinators.h"
#include "hub/adapter/IHubServerClientAdapter.h"
#include "platform/files/FileStream.h"
#include "platform/http/HttpBody.h"
#include "sync/adoption/BlockVerdicts.h"
#include "sync/transactions/SyncTransaction.h"

namespace Korvid {
namespace {

/// Gives what the tasks ended with: the first real failure, else a cancellation, else null. Once cancelled it waits for
/// the tasks a while, then closes the attempt's fence: it ends once the writes under way have ended, and whatever a
/// task that still runs would write later is turned away, so nothing of this attempt reaches the next one.
Task<std::exception_ptr> OutcomeOfAsync(std::vector<Task<>> tasks, std::shared_ptr<DownloadAttempt> attempt) {
    const Task<> allRequests = WhenAll(tasks);
    co_await ErrorOf(WithCancellation(allRequests, attempt->Token));
    if (!allRequests.IsCompleted())
        co_await ErrorOf(WithTimeout(allRequests, RecordDownload::CancellationPatience));
    const bool isAbandoned = !allRequests.IsCompleted();
    const QString message =
        u"Sync cancelled, but business object handler tasks did not cancel in time. Some may be hung."_s;
    if (isAbandoned)
        Log::LogInfo(message);
    const Task<> closed = attempt->Fence.CloseAsync();
    if (!closed.IsCompleted())
        Log::LogInfo("Waiting for the writes under way before the download ends.");
    co_await closed;

    if (const auto failed = std::ranges::find_if(tasks, &Task<>::IsFaulted); failed != tasks.end()) {
        // Only the first failure goes up, so the others are written here with their cause.
        for (const Task<>& other : std::ranges::subrange(std::next(failed), tasks.end()))
            if (other.IsFaulted() && !IsCancellation(other.Error()))
                Log::LogWarn("Another type failed as well. {}", Describe(other.Error()));
        co_return failed->Error();
    }
    if (!isAbandoned)
        co_return allRequests.Error();
    co_return std::make_exception_ptr(OperationCanceledException(message));
}

} // namespace

RecordDownload::RecordDownload(std::shared_ptr<IDatabaseManagerSync> database,
                               std::shared_ptr<IHubServerClientAdapter> hub,
                               std::shared_ptr<PreservedResponses> preserved, std::shared_ptr<BlockVerdicts> verdicts,
                               std::shared_ptr<SuspendGate> gate, std::shared_ptr<ISyncTelemetry> telemetry)
    : database_(std::move(database)),
      hub_(std::move(hub)),
      preserved_(std::move(preserved)),
      verdicts_(std::move(verdicts)),
      staging_(database_, preserved_, std::move(gate), std::move(telemetry)) {}

Task<> RecordDownload::SyncAndStoreRecordsAsync(DownloadRequest request, CancellationToken token) {
    thread_.Check();
    for (int attempts = 0;; ++attempts) {
        token.ThrowIfCancellationRequested();
        const auto attempt = std::make_shared<DownloadAttempt>(request, token);
        co_await RunAttemptAsync(attempt, request.Action == SynchronizationAction::Full && attempts == 0);
        if (attempt->UnfinishedResponses == 0)
            co_return;
        if (attempts == AttemptsUpperBound)
            break;
        Log::LogInfo("Synchronization was successful but the hub server has reported that new records are available "
                     "for {} business objects. It is the {} attempt.",
                     attempt->UnfinishedResponses, attempts + 1);
        request.HighWaterMarks = attempt->NewMarks;
    }
    Log::LogInfo("The client synchronization is postponed to later. The hub server needs more time for the backend "
                 "synchronization.");
}

Task<HighWaterMarks> RecordDownload::QuerySyncStatusRecordsAndConvertToDictAsync() {
    thread_.Check();
    // The marks of a full download lie beyond deletions that only its own adoption would have carried out.
    if (co_await database_->IsFullSyncPendingAsync())
        throw WatermarkNullException::New(u"A full sync was interrupted. Will try a full sync next..."_s);

    HighWaterMarks marks;
    for (const auto& [type, mark] : co_await database_->QueryAdoptedSyncStatusRecordsAsync())
        marks.insert(type, mark);
    for (const auto& [type, mark] : co_await database_->QueryTemporarySyncStatusRecordsAsync())
        marks.insert(type, mark);
    co_return marks;
}

Task<> RecordDownload::RunAttemptAsync(std::shared_ptr<DownloadAttempt> attempt, bool startsFullDownload) {
    attempt->Progress = co_await preserved_->RestoreProgressAsync(attempt->Request);
    if (startsFullDownload)
        co_await PlanAsync(attempt);
    std::vector<Task<>> types;
    for (const QString& type : attempt->Request.Model->DataModel().Keys())
        types.push_back(LoadTypeAsync(type, attempt));

    const std::exception_ptr error = co_await OutcomeOfAsync(std::move(types), attempt);
    if (!error)
        Log::LogInfo("All business objects were processed. Cleanup preserved responses");
    if (IsCancellation(error))
        co_await KeepProgressAsync(attempt);
    else
        co_await preserved_->DeletePreservedResponsesAndProgressAsync();
    if (error)
        std::rethrow_exception(error);
}

Task<> RecordDownload::PlanAsync(std::shared_ptr<DownloadAttempt> attempt) {
    const bool answersArePreserved = std::ranges::all_of(
        attempt->Request.Model->DataModel().Keys(), [&](const QString& type) { return preserved_->Contains(type); });
    auto transaction = co_await SyncTransaction::StartAsync(database_, TransactionType::Write, attempt->Token);
    const FullDownloadPlan plan = co_await database_->PlanFullDownloadAsync(answersArePreserved);
    co_await transaction.CommitAsync();
    if (plan.WritesOnce)
        Log::LogInfo("The store is empty: the downloaded records are written as adopted ones at once.");
    if (plan.StoresAnswersFromStart) {
        Log::LogInfo("An earlier download that wrote its records at once is given up.");
        attempt->Progress.clear();
    }
}

Task<> RecordDownload::KeepProgressAsync(std::shared_ptr<DownloadAttempt> attempt) {
    if (attempt->Progress.isEmpty() || !preserved_->CanPreserve())
        co_return;
    Log::LogInfo("Cancellation during restoring handled in StoreRecordsAsync");
    // Without it the answers are merely stored again from their first records.
    if (const auto error = co_await ErrorOf(preserved_->SaveProgressAsync(attempt->Request, attempt->Progress)))
        Log::LogErrorException(error, u"Sync progress could not be preserved."_s);
    else
        Log::LogInfo("Sync progress was preserved.");
}

Task<> RecordDownload::LoadTypeAsync(QString businessObjectType, std::shared_ptr<DownloadAttempt> attempt) {
    try {
        // Also for a preserved answer: one from before an upload says nothing on the blocks that it sent.
        const QStringList pendingBlocks = co_await database_->QueryPendingModificationBlockIdsAsync(businessObjectType);
        std::unique_ptr<QIODevice> input;
        if (preserved_->Contains(businessObjectType)) {
            Log::LogInfo("Restoring preserved response for '{}'", businessObjectType);
            input = preserved_->Open(businessObjectType);
        } else {
            input = co_await FetchAsync(businessObjectType, pendingBlocks, attempt);
        }

        const QueryHubDataResponseBody answer =
            co_await staging_.StoreRecordsAsync(businessObjectType, std::move(input), attempt);
        // The verdicts outlive the attempt: one that ended meanwhile must not overwrite the word of a later one.
        const AsyncLockGuard pass = attempt->Fence.Enter();
        Log::LogInfo("Stored Records for '{}'", businessObjectType);
        // Only now: a completed block is no longer replayed, so its effect has to be among the stored rows.
        verdicts_->Add(businessObjectType, pendingBlocks, answer.StatusUpdates);
        attempt->NewMarks.insert(businessObjectType, answer.Timestamp);
        if (answer.Finished == false)
            ++attempt->UnfinishedResponses;
    } catch (const OperationCanceledException&) {
        throw;
    } catch (...) {
        // What failed; its cause is written once, where the run's failure is mapped. An answer holds the records of
        // the types below its own, so a record that could not be read is named by its own type.
        if (const HubValueException* value = HubValueException::Find(std::current_exception()))
            Log::LogError("Failed to load '{}' '{}' of the answer for '{}'", value->Type(), value->Uid(),
                          businessObjectType);
        else
            Log::LogError("Failed to load '{}'", businessObjectType);
        throw;
    }
}

Task<std::unique_ptr<QIODevice>> RecordDownload::FetchAsync(QString businessObjectType, QStringList pendingBlocks,
                                                            std::shared_ptr<DownloadAttempt> attempt) {
    const DownloadRequest& request = attempt->Request;
    const CancellationToken token = attempt->Token;
    attempt->Progress.remove(businessObjectType);
    if (request.Action == SynchronizationAction::Full && !request.HighWaterMarks.contains(businessObjectType)) {
        // A full answer reports no deletions, so rows that a failed run left behind would be adopted as if they
        // existed.
        const AsyncLockGuard pass = attempt->Fence.Enter();
        auto transaction = co_await SyncTransaction::StartAsync(database_, TransactionType::Write, token);
        co_await database_->BeginFullDownloadAsync(businessObjectType);
        co_await transaction.CommitAsync();
    }

    std::shared_ptr<HttpBody> answer = co_await RequestAsync(businessObjectType, pendingBlocks, attempt);
    if (!preserved_->CanPreserve())
        co_return OpenMemoryStream(co_await answer->ReadAllAsync(token));
    const std::exception_ptr failure = co_await ErrorOf(preserved_->PreserveToFileSystemAsync(
        businessObjectType, std::move(answer), token, std::shared_ptr<WorkFence>(attempt, &attempt->Fence)));
    if (!failure)
        co_return preserved_->Open(businessObjectType);
    // A file that could not be written costs a second question, whose answer is then read from memory; any other
    // failure (the transfer's, a cancellation) is the answer's own and ends the type.
    if (!ExceptionAs<IOException>(failure))
        std::rethrow_exception(failure);
    Log::LogInfo("Asking the hub server again for '{}', to read its answer without preserving it", businessObjectType);
    answer = co_await RequestAsync(businessObjectType, pendingBlocks, attempt);
    co_return OpenMemoryStream(co_await answer->ReadAllAsync(token));
}

Task<std::shared_ptr<HttpBody>> RecordDownload::RequestAsync(QString businessObjectType, QStringList pendingBlocks,
                                                             std::shared_ptr<DownloadAttempt> attempt) {
    const DownloadRequest& request = attempt->Request;
    Log::LogInfo("Requesting data for '{}' from Hub", businessObjectType);
    auto answer = co_await hub_->RequestBusinessObjectAsync(
        request.DataModelVersion, businessObjectType, request.HighWaterMarks, request.User.CustomHash, attempt->Token,
        request.User.Scope, request.User.EnvironmentId, pendingBlocks);
    Log::LogInfo("Received data for '{}' from Hub", businessObjectType);
    co_return answer;
}

} // namespace Korvid
