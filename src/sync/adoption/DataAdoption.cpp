/*
 * Brings downloaded rows into use in two write transactions. The first seals the database and
 * replays local changes on the new rows; the second checks the seal, adopts rows and sync status
 * records, and settles the sent blocks. A save between the two breaks the seal, and both run
 * again. The shared verdicts are read in both halves and emptied after the second has committed,
 * so a failure in either keeps them for the next attempt.
 */
#include "sync/adoption/DataAdoption.h"

#include "database/facades/IDatabaseManagerSync.h"
#include "database/model/BusinessModel.h"
#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/tasks/TaskCombinators.h"
#include "sync/adoption/BlockVerdicts.h"
#include "sync/runs/SuspendGate.h"
#include "sync/transactions/SyncTransaction.h"

#include <QElapsedTimer>

namespace Korvid {
namespace {

// The structured binding takes the members of a failure by position, so its four names must follow
// their declared number and order.
QString Describe(const std::vector<ModificationBlockFailure>& failures) {
    QStringList lines;
    for (const auto& [blockId, message, errorCode, retryAt] : failures)
        lines.append(Format("{}: '{}' ({}), retry at: {}", blockId, Excerpt(message), errorCode, retryAt));
    return lines.join(u'\n');
}

// The entry of each type stays empty: listeners learn which types changed, but not which records.
DataChangedEventArgs ChangeOfAnyRecordOf(const QStringList& businessObjectTypes) {
    DataChangedEventArgs change;
    for (const QString& type : businessObjectTypes)
        change.BusinessObjectMap.insert(type, {});
    return change;
}

} // namespace

// `replay_` is built from the member `database_`, because the parameter has been moved from by
// then. This relies on `database_` being declared before `replay_`.
DataAdoption::DataAdoption(std::shared_ptr<IDatabaseManagerSync> database, std::shared_ptr<BlockVerdicts> verdicts,
                           std::shared_ptr<SuspendGate> gate)
    : database_(std::move(database)), verdicts_(std::move(verdicts)), gate_(std::move(gate)), replay_(database_) {}

Task<> DataAdoption::AdoptSyncedDataAsync(CancellationToken token, bool fullSync) {
    thread_.Check();
    Preparation preparation;
    // Both waits are inside the loop, so a retry after a broken seal also lets a running
    // transaction finish and respects a suspension that began meanwhile.
    do {
        co_await WithCancellation(database_->AwaitCompletionOfTransactionAsync(), token);
        co_await gate_->WaitIfSyncIsSuspendedAsync(token);
        preparation = co_await PrepareAsync(fullSync, token);
    } while (!co_await TryAdoptAsync(preparation, fullSync, token));

    // Reached only after a committed adoption. Clearing earlier would lose the verdicts if the
    // adoption threw, as `SettleBlocksAsync` reads them inside its transaction.
    verdicts_->Clear();
    if (preparation.HasNewRecords)
        DataAdopted.Raise(ChangeOfAnyRecordOf(preparation.BusinessObjectTypesWithNewData));
}

Task<> DataAdoption::AdoptSyncStatusRecordsAsync(CancellationToken token) {
    thread_.Check();
    auto transaction =
        co_await SyncTransaction::StartAsync(database_, TransactionType::Write, token, TransactionSource::Customizing);
    try {
        co_await database_->AdoptSyncStatusRecordsAsync();
        co_await transaction.CommitAsync();
    } catch (...) {
        Log::LogError("Failed to adopt sync status records.");
        throw;
    }
}

Task<DataAdoption::Preparation> DataAdoption::PrepareAsync(bool fullSync, CancellationToken token) {
    // Sealing and reading under the lock leaves a save two cases: it is committed and replayed, or it starts later and
    // breaks the seal. One that was under way would be missed, or be replayed although it is then rolled back.
    auto transaction = co_await SyncTransaction::StartAsync(database_, TransactionType::Write, token);
    Preparation preparation{.Seal = database_->SealDatabase()};

    // The rows themselves say what is new, because some may be from before a failure or a restart.
    if (fullSync)
        preparation.BusinessObjectTypesWithNewData =
            (co_await database_->GetBusinessModelDefinitionAsync())->DataModel().Keys();
    else
        preparation.BusinessObjectTypesWithNewData =
            co_await database_->QueryBusinessObjectsWithTemporaryChangesAsync();
    // A full sync counts as new even when the model lists no type. A delta without temporary
    // changes gives false: the replay and the row adoption are skipped, while status records and
    // verdicts are still processed.
    preparation.HasNewRecords = fullSync || !preparation.BusinessObjectTypesWithNewData.isEmpty();

    if (preparation.HasNewRecords) {
        Log::LogInfo("Applying local modifications on top of recently synced data.");
        QElapsedTimer watch;
        watch.start();
        // Rows written once stay as a delta's adopted rows do, so the replay treats them alike.
        const bool replacesAdoptedRows = fullSync && !co_await database_->IsFullDownloadWrittenOnceAsync();
        // The flag can differ from `fullSync`: for a full download that is written once it is
        // false, although `TryAdoptAsync` still adopts with `fullSync` set.
        co_await replay_.ApplyModificationsOnTopOfSyncedDataAsync(verdicts_->Completed(), replacesAdoptedRows, token);
        Log::LogInfo("Modifications applied in {}ms.", watch.elapsed());
    }
    // From this commit until `TryAdoptAsync` opens its own transaction a save can get in. The seal
    // carried in the result is what reveals it.
    co_await transaction.CommitAsync();
    co_return preparation;
}

Task<bool> DataAdoption::TryAdoptAsync(Preparation preparation, bool fullSync, CancellationToken token) {
    auto transaction = co_await SyncTransaction::StartAsync(database_, TransactionType::Write, token);
    try {
        // Checked inside the write transaction that also adopts, so that no save fits between the
        // check and the commit.
        if (!database_->CheckDatabaseSeal(preparation.Seal)) {
            Log::LogInfo("Some data was modified during the calculation of business objects, therefore the "
                         "calculations is restarted.");
            co_await transaction.CommitAsync();
            co_return false;
        }
        QElapsedTimer watch;
        watch.start();
        if (preparation.HasNewRecords) {
            Log::LogInfo("Adopting synced records.");
            co_await database_->AdoptObjectRecordsAsync(fullSync);
        }
        co_await database_->AdoptSyncStatusRecordsAsync();
        co_await SettleBlocksAsync();
        AdoptingData.Raise();
        Log::LogInfo("Adoption done in {}ms.", watch.elapsed());
        co_await transaction.CommitAsync();
        co_return true;
    } catch (...) {
        // The rethrow leaves the retry loop of `AdoptSyncedDataAsync` as well; only a broken seal
        // leads to another round.
        Log::LogError("Adoption failed");
        throw;
    }
}

// Runs inside the transaction of `TryAdoptAsync`, so the blocks change together with the rows. A
// block that was pending for two types and completed by just one is not in `Completed()`; it is
// kept and replayed again next time.
Task<> DataAdoption::SettleBlocksAsync() {
    if (const QStringList completed = verdicts_->Completed(); !completed.isEmpty()) {
        Log::LogInfo("Cleaning up completed modifications: {}", completed.join(u", "));
        co_await database_->CleanUpModificationsAsync(completed);
    }
    if (const std::vector<ModificationBlockFailure> failed = verdicts_->Failed(); !failed.empty()) {
        Log::LogWarn("One or more modifications failed due to an error in the backend:\r\n{}", Describe(failed));
        co_await database_->SwitchModificationBlockStatusToFailedAsync(failed);
    }
    if (const QStringList rejected = verdicts_->Rejected(); !rejected.isEmpty()) {
        Log::LogWarn("One or more modifications are rejected because the hub server cannot find them. Resending on "
                     "next sync: {}",
                     rejected.join(u", "));
        co_await database_->LockModificationBlocksAsync(rejected);
    }
}

} // namespace Korvid
