#include "sync/runs/SyncRuns.h"

#include "database/facades/IDatabaseManagerSync.h"
#include "database/model/BusinessModel.h"
#include "foundation/errors/SynchronizationException.h"
#include "foundation/logging/Log.h"
#include "framework/tasks/TaskCombinators.h"
#include "platform/desktop/FreeMemory.h"
#include "sync/adoption/BlockVerdicts.h"
#include "sync/facades/ISyncTelemetry.h"
#include "sync/runs/SuspendGate.h"
#include "sync/runs/SyncDependencies.h"
#include "sync/transactions/SyncTransaction.h"

namespace Korvid {
namespace {

/// No save waits for the database during an initial synchronization, so its transactions may be long.
constexpr int InitialChunkSizeOfDownload = 10'000;

SynchronizationException DatabaseIsMissing() {
    return SynchronizationException::New(u"Database is missing."_s);
}

} // namespace

SyncRuns::SyncRuns(const SyncDependencies& dependencies, std::shared_ptr<SuspendGate> gate, const SyncRunEvents& events,
                   const QString& clientVersion)
    : database_(dependencies.Database),
      telemetry_(dependencies.Telemetry),
      gate_(std::move(gate)),
      events_(events),
      preserved_(std::make_shared<PreservedResponses>(dependencies.Files)),
      verdicts_(std::make_shared<BlockVerdicts>()),
      upload_(database_, dependencies.Hub, dependencies.Settings, dependencies.Clock, clientVersion),
      download_(database_, dependencies.Hub, preserved_, verdicts_, gate_, telemetry_),
      adoption_(database_, verdicts_, gate_) {
    subscriptions_ += adoption_.AdoptingData.Subscribe([this] {
        if (!isInitialSync_)
            events_.AdoptingData.Raise();
    });
    subscriptions_ += adoption_.DataAdopted.Subscribe([this](const DataChangedEventArgs& change) {
        if (!isInitialSync_)
            events_.DataAdopted.Raise(change);
    });
}

Task<bool> SyncRuns::NeedsFullSyncAsync(UserPropertiesForDatabase user) {
    thread_.Check();
    const std::shared_ptr<const UserPropertiesForDatabase> stored = co_await database_->GetUserPropertiesAsync();
    if (!stored)
        co_return false;
    if (stored->IsSameHash(user.CustomHash))
        co_return co_await database_->IsFullSyncPendingAsync();
    Log::LogInfo("User properties were changed.");
    Log::LogInfo("Resetting metadata cache and statements to adapt new user properties.");
    co_await database_->ResetMetadataAndPreparedStatementsAsync();
    Log::LogInfo("Successfully reset metadata cache and statements. Continue with full sync.");
    co_return true;
}

Task<> SyncRuns::RunAsync(SynchronizationAction action, std::optional<UserPropertiesForDatabase> user,
                          CancellationToken token) {
    thread_.Check();
    isInitialSync_ = false;
    if (action == SynchronizationAction::Delta)
        return DeltaSyncAsync(user, token);
    return action == SynchronizationAction::Full ? FullSyncAsync(user, token) : SendModificationsAsync(user, token);
}

Task<> SyncRuns::InitialDownloadAsync(UserPropertiesForDatabase user, CancellationToken token) {
    thread_.Check();
    isInitialSync_ = true;
    co_await InternalFullSyncAsync(user, token);
    token.ThrowIfCancellationRequested();
    // Indexing the texts once is several times faster than having the triggers do it row by row.
    co_await database_->RebuildFtsTableAsync();
    co_await database_->CreateFtsTriggersAsync();
}

Task<> SyncRuns::ForgetDownloadsAsync() {
    thread_.Check();
    verdicts_->Clear();
    hasIndices_ = false;
    return preserved_->DeletePreservedResponsesAndProgressAsync();
}

Task<> SyncRuns::DeltaSyncAsync(std::optional<UserPropertiesForDatabase> user, CancellationToken token) {
    co_await gate_->WaitIfSyncIsSuspendedAsync(token);
    events_.Started.Raise();
    Log::LogInfo("Started Delta sync.");
    const Watch watch = StartWatch(u"Delta Synchronization"_s);

    const std::exception_ptr error = co_await ErrorOf(DeltaStepsAsync(user, watch, token));
    Log::LogInfo("{}", error ? "Delta sync failed." : "Finished Delta sync.");
    events_.Finished.Raise();
    if (error)
        std::rethrow_exception(error);

    watch->Lap(u"Database cleanup done"_s);
    const qint64 size = co_await database_->GetDatabaseSizeAsync();
    telemetry_->TrackEvent(u"Database Size"_s, {{u"Size in byte"_s, QString::number(size)}});
}

Task<> SyncRuns::DeltaStepsAsync(std::optional<UserPropertiesForDatabase> user, Watch watch, CancellationToken token) {
    DownloadRequest request;
    request.User = RequireUser(user);
    request.Action = SynchronizationAction::Delta;
    request.DataModelVersion = co_await DataModelVersionAsync();
    watch->Lap(u"Received Datamodel-version"_s);
    Log::LogDebug("Using datamodel version '{}' for delta sync.", request.DataModelVersion);
    if (!hasIndices_)
        co_await WithCancellation(CreateIndicesAsync(), token);

    co_await upload_.SendModificationsAsync(request.User, token);

    request.Model = co_await database_->GetBusinessModelDefinitionAsync();
    watch->Lap(u"Received definitions"_s);
    request.HighWaterMarks = co_await download_.QuerySyncStatusRecordsAndConvertToDictAsync();
    watch->Lap(u"Starting delta sync"_s);
    token.ThrowIfCancellationRequested();
    co_await DownloadAsync(request, token);
    watch->Lap(u"Delta sync done"_s);

    co_await adoption_.AdoptSyncedDataAsync(token, false);
    watch->Lap(u"Adoption done"_s);
    events_.Succeeded.Raise();
}

Task<> SyncRuns::FullSyncAsync(std::optional<UserPropertiesForDatabase> user, CancellationToken token) {
    Log::LogInfo("Started Full sync.");
    co_await gate_->WaitIfSyncIsSuspendedAsync(token);
    events_.Started.Raise();

    const std::exception_ptr error = co_await ErrorOf(FullStepsAsync(user, token));
    if (error)
        Log::LogError("Full sync failed.");
    else
        Log::LogInfo("Finished Full sync.");
    events_.Finished.Raise();
    if (error)
        std::rethrow_exception(error);
}

Task<> SyncRuns::FullStepsAsync(std::optional<UserPropertiesForDatabase> user, CancellationToken token) {
    RequireUser(user);
    if (!co_await database_->DoesDatabaseExistAsync())
        throw DatabaseIsMissing();
    co_await upload_.SendModificationsAsync(*user, token);
    token.ThrowIfCancellationRequested();
    co_await InternalFullSyncAsync(*user, token);
    co_await SaveNewUserPropertiesAsync(*user);
    events_.Succeeded.Raise();
}

Task<> SyncRuns::InternalFullSyncAsync(UserPropertiesForDatabase user, CancellationToken token) {
    Log::LogInfo("Executing full sync.");
    const Watch watch = StartWatch(u"Full Synchronization"_s);
    watch->Lap(u"Set up Database"_s);
    hasIndices_ = false;
    co_await database_->DropIndicesAsync();
    watch->Lap(u"Starting full sync"_s);

    const Task<> replaced = DownloadAndAdoptAllAsync(user, watch, token);
    const std::exception_ptr error = co_await ErrorOf(replaced);
    // A failed initial synchronization gives up its tables altogether. When the user has stopped the run to edit, the
    // next run builds the indices, since the user would otherwise wait for that too.
    if (error && (isInitialSync_ || (IsCancellation(error) && gate_->IsSuspended())))
        co_await replaced;
    const Task<> indexed = CreateIndicesAsync();
    co_await WhenAll({replaced, indexed});
}

Task<> SyncRuns::DownloadAndAdoptAllAsync(UserPropertiesForDatabase user, Watch watch, CancellationToken token) {
    DownloadRequest request;
    request.User = user;
    request.Action = SynchronizationAction::Full;
    request.DataModelVersion = co_await DataModelVersionAsync();
    request.Model = co_await database_->GetBusinessModelDefinitionAsync();
    if (isInitialSync_)
        request.ChunkSize = InitialChunkSizeOfDownload;
    co_await DownloadAsync(request, token);
    watch->Lap(u"Full sync done"_s);

    co_await adoption_.AdoptSyncedDataAsync(token, true);
    watch->Lap(u"Adoption done"_s);
}

Task<> SyncRuns::SendModificationsAsync(std::optional<UserPropertiesForDatabase> user, CancellationToken token) {
    co_await gate_->WaitIfSyncIsSuspendedAsync(token);
    co_await upload_.SendModificationsAsync(RequireUser(user), token);
}

Task<> SyncRuns::DownloadAsync(DownloadRequest request, CancellationToken token) {
    if (const std::exception_ptr error = co_await ErrorOf(download_.SyncAndStoreRecordsAsync(request, token))) {
        // Not cancellable: it is short, and a cancellation would take the place of the download's own error and leave
        // the marks of the types that did arrive unadopted.
        if (!isInitialSync_) {
            if (const std::exception_ptr marksError = co_await ErrorOf(adoption_.AdoptSyncStatusRecordsAsync({}))) {
                // That failure goes up in its place, so nothing else would write the download's cause.
                Log::LogWarn("The download had failed before. {}", Describe(error));
                std::rethrow_exception(marksError);
            }
        }
        std::rethrow_exception(error);
    }
    // The allocator would keep what the chunks took, and the adoption and the indices would take more on top of it.
    ReturnFreeMemory();
    Detach(telemetry_->StopReceivingAsync());
}

Task<QString> SyncRuns::DataModelVersionAsync() {
    const std::optional<QString> version = co_await database_->GetBusinessModelVersionAsync();
    if (!version)
        throw DatabaseIsMissing();
    co_return *version;
}

Task<> SyncRuns::CreateIndicesAsync() {
    co_await database_->CreateIndicesAsync();
    hasIndices_ = true;
}

Task<> SyncRuns::SaveNewUserPropertiesAsync(UserPropertiesForDatabase user) {
    const std::shared_ptr<const UserPropertiesForDatabase> before = co_await database_->GetUserPropertiesAsync();
    // Not cancellable: the records are already those of this user.
    auto transaction = co_await SyncTransaction::StartAsync(database_, TransactionType::Write, {});
    co_await database_->SaveUserPropertiesAsync(user);
    co_await transaction.CommitAsync();
    Log::LogInfo("Successfully saved user properties.");
    if (before && *before == user)
        co_return;

    // The model's filters read these properties, so what was queried since the adoption is outdated again.
    DataChangedEventArgs change;
    for (const QString& type : (co_await database_->GetBusinessModelDefinitionAsync())->DataModel().Keys())
        change.BusinessObjectMap.insert(type, {});
    events_.DataAdopted.Raise(change);
}

// The names of the watches and their laps ("Received Datamodel-version" too) stay word for word: they are the keys of
// the usage metrics, and a changed one would start a new series apart from the old.
SyncRuns::Watch SyncRuns::StartWatch(const QString& name) {
    const Watch watch = telemetry_->GetWatch(name);
    watch->Start();
    telemetry_->StartReceiving();
    return watch;
}

} // namespace Korvid
