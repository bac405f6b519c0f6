#include "sync/initial/InitialSynchronization.h"

#include "auth/facades/ISyncAuthentication.h"
#include "data/facades/IDataManager.h"
#include "database/facades/IDatabaseManagerSync.h"
#include "database/model/BusinessModel.h"
#include "foundation/async/CancellationExtensions.h"
#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/tasks/Executor.h"
#include "framework/tasks/TaskCombinators.h"
#include "platform/files/IFileManager.h"
#include "sync/runs/SyncDependencies.h"
#include "sync/runs/SyncRunner.h"
#include "sync/scheduler/SyncThread.h"

namespace Korvid {
namespace {

/// Stands in for the model's version until the database is complete, so that one whose filling a crash has cut short
/// is never taken for up to date and kept.
const QString IncompleteMetaDataVersion = u"$incomplete"_s;

/// The version that the package's entity tag holds between its quotes. A server that compresses on the fly marks
/// the tag as weak (W/"..."); the version is the same. A tag knows no escapes: a backslash is part of the version.
QString DecodeVersion(const QString& entityTag) {
    QStringView tag = QStringView(entityTag).trimmed();
    if (tag.startsWith(u"W/"))
        tag = tag.sliced(2);
    const QStringView version = tag.size() >= 2 ? tag.sliced(1, tag.size() - 2) : QStringView();
    if (tag.size() < 2 || !tag.startsWith(u'"') || !tag.endsWith(u'"') || version.contains(u'"'))
        throw FormatException(Format("The package's entity tag is no quoted version: {}", Excerpt(entityTag)));
    return version.toString();
}

} // namespace

InitialSynchronization::InitialSynchronization(const SyncDependencies& dependencies, SyncRunner& runner,
                                               SyncThread& scheduler)
    : dependencies_(dependencies), runner_(runner), scheduler_(scheduler) {}

Task<HubServerAvailability> InitialSynchronization::CanStartSyncAsync(QString dataModelVersion) {
    thread_.Check();
    const UserPropertiesForDatabase user = RequireUser(co_await dependencies_.Authentication->GetUserPropertiesAsync());
    co_return co_await dependencies_.Hub->IsHubServerAvailableAsync(user.CustomHash, DecodeVersion(dataModelVersion),
                                                                    user.Scope, user.EnvironmentId);
}

Task<> InitialSynchronization::StartAsync(Request request, std::function<void(bool)> finishedCallback,
                                          CancellationToken token) {
    thread_.Check();
    Log::LogInfo("Started Initial sync.");
    // The log then tells whether the system, the caller or a sign-out ended it.
    const CancellationSource longRunning;
    const CancellationRegistration longRunningLog =
        RegisterWithIdentifier(longRunning.Token(), u"SynchronizationManager.LongRunningTask"_s);
    const CancellationToken run =
        CancellationSource::Linked({token, cancellation_.Token(), longRunning.Token()}).Token();
    const CancellationRegistration runLog = RegisterWithIdentifier(run, u"SyncManagerToken"_s);
    const AsyncLockGuard turn = co_await scheduler_.PreemptAsync();
    change_ = Change::None;

    if (const std::exception_ptr error = co_await ErrorOf(SynchronizeAsync(request, longRunning, run))) {
        Log::LogErrorException(error, u"Initial sync failed."_s);
        lastFailure_ = error;
        co_await UndoAsync();
        finishedCallback(false);
        co_return;
    }
    // Before the callback, which may close the gate again. No run gets its turn until this has ended.
    lastFailure_ = nullptr;
    scheduler_.OnInitialSyncSucceeded();
    finishedCallback(true);
    if (change_ != Change::Kept)
        Log::LogInfo("Finished Initial sync.");
}

Task<> InitialSynchronization::CommitAsync() {
    thread_.Check();
    Log::LogInfo("Commit initial sync.");
    change_ = Change::Unknown;
    return dependencies_.Database->DeleteDatabaseBackupAsync();
}

Task<> InitialSynchronization::RollbackAsync() {
    thread_.Check();
    Log::LogInfo("Rollback initial sync.");
    const AsyncLockGuard turn = co_await scheduler_.PreemptAsync();
    // The database is as it was: the attempt failed before changing it, or its failure has been undone.
    if (change_ == Change::None || change_ == Change::Kept)
        co_return;
    // Any other backup is older than what has been saved since it was made.
    if (change_ != Change::Migrated && co_await dependencies_.Database->DoesDatabaseBackupExistAsync() &&
        !co_await IsUnfinishedAsync())
        throw InvalidOperationException(u"The database has changed since its backup was made, and is kept."_s);
    co_await RestoreAsync();
}

Task<> InitialSynchronization::RecoverAsync() {
    thread_.Check();
    const AsyncLockGuard turn = co_await scheduler_.PreemptAsync();
    const Task<bool> recovery = RestoreUnfinishedAsync();
    if (const std::exception_ptr error = co_await ErrorOf(recovery))
        Log::LogErrorException(error, u"The database could not be checked for an unfinished migration."_s);
    // A run would fill it without its full-text index, and it would still be taken for unfinished.
    if (!recovery.IsCompletedSuccessfully() || !recovery.Result())
        scheduler_.RequireInitialSync();
    scheduler_.OnStartUpChecked();
}

void InitialSynchronization::Cancel() {
    thread_.Check();
    std::exchange(cancellation_, {}).Cancel();
}

Task<> InitialSynchronization::SynchronizeAsync(Request request, CancellationSource longRunning,
                                                CancellationToken token) {
    IDatabaseManagerSync& database = *dependencies_.Database;
    co_await runner_.ForgetDownloadsAsync();
    // Before a migration replaces the backup by an emptied database.
    co_await RestoreUnfinishedAsync();
    const Subscription declaration =
        co_await dependencies_.DeclareLongRunningAsync("Initial Synchronization", longRunning);
    Installation installation;
    installation.User = co_await WithCancellation(dependencies_.RequireKnownUserAsync(), token);
    installation.PackageVersion = DecodeVersion(request.PackageVersion);
    installation.Model = co_await ReadModelAsync(request.PackageBaseDirectory);
    token.ThrowIfCancellationRequested();

    if (!co_await database.DoesDatabaseExistAsync() || !co_await database.IsLatestSchemaVersionAsync())
        co_await SetUpAsync(installation);
    // A model without a version cannot show that it is the one that the database was made for.
    else if (request.FullSync || installation.Model->Version().isEmpty() ||
             co_await database.GetMetaDataVersionAsync() != installation.Model->Version())
        co_await MigrateAsync(installation);
    else
        co_return co_await KeepAsync(installation);
    co_await FillAsync(installation, token);
}

Task<std::shared_ptr<const BusinessModel>> InitialSynchronization::ReadModelAsync(QString packageBaseDirectory) {
    const QString folder = JoinPath(packageBaseDirectory, u"generated"_s);
    const QByteArray tree = co_await dependencies_.Files->ReadAllBytesAsync(JoinPath(folder, u"businessmodel.json"_s));
    const QByteArray flat =
        co_await dependencies_.Files->ReadAllBytesAsync(JoinPath(folder, u"businessmodel_flat.json"_s));
    co_return co_await Executor::Pool()->RunAsync([tree, flat] { return BusinessModel::Parse(tree, flat); });
}

Task<> InitialSynchronization::KeepAsync(Installation installation) {
    IDatabaseManagerSync& database = *dependencies_.Database;
    Log::LogInfo("Detected same data model version. Skip database initialization.");
    co_await database.ResetMetadataAndPreparedStatementsAsync();
    co_await database.SetModelsAndMetaDataVersionAsync(installation.Model->Version(), installation.Model);
    co_await database.UpdateCustomizingVersionAsync(installation.PackageVersion);
    dependencies_.Data->OnDataChanging({});
    change_ = Change::Kept;
}

Task<> InitialSynchronization::MigrateAsync(Installation installation) {
    IDatabaseManagerSync& database = *dependencies_.Database;
    Log::LogInfo("Backing up database.");
    if (const std::exception_ptr error = co_await ErrorOf(database.BackUpDatabaseAsync())) {
        Log::LogErrorException(error, u"An error occurred during the database backup."_s);
        co_await ErrorOf(database.DeleteDatabaseBackupAsync());
        std::rethrow_exception(error);
    }
    change_ = Change::Migrated;
    co_await runner_.LogOpenModificationsAsync();
    Log::LogInfo("Preparing the database for the new data model.");
    co_await database.ResetDataModelAndTablesAsync(installation.PackageVersion, IncompleteMetaDataVersion,
                                                   installation.Model, installation.User);
}

Task<> InitialSynchronization::SetUpAsync(Installation installation) {
    IDatabaseManagerSync& database = *dependencies_.Database;
    if (co_await database.DoesDatabaseExistAsync())
        Log::LogInfo("A database already exists but the schema is not up-to-date.");
    change_ = Change::SetUp;
    // This path makes none, so a backup that lies there belongs to another database and must never be restored.
    co_await database.DeleteDatabaseBackupAsync();
    co_await database.SetupAsync(installation.PackageVersion, IncompleteMetaDataVersion, installation.Model,
                                 installation.User);
}

Task<> InitialSynchronization::FillAsync(Installation installation, CancellationToken token) {
    co_await runner_.InitialDownloadAsync(installation.User, token);
    co_await dependencies_.Database->SetModelsAndMetaDataVersionAsync(installation.Model->Version(),
                                                                      installation.Model);
    dependencies_.Data->OnDataChanging({});
    runner_.Events().Succeeded.Raise();
}

Task<> InitialSynchronization::UndoAsync() {
    if (change_ == Change::Migrated) {
        co_await RestoreAsync();
    } else if (change_ == Change::SetUp) {
        co_await runner_.ForgetDownloadsAsync();
        co_await dependencies_.Database->DropDatabaseAsync();
        Log::LogInfo("Deleting database.");
    }
}

Task<> InitialSynchronization::RestoreAsync() {
    co_await runner_.ForgetDownloadsAsync();
    co_await dependencies_.Database->RestoreDatabaseFromBackupAsync();
    change_ = Change::None;
    dependencies_.Data->OnDataChanging({});
    // From here on it would only grow stale.
    if (const std::exception_ptr error = co_await ErrorOf(dependencies_.Database->DeleteDatabaseBackupAsync()))
        Log::LogErrorException(error);
}

Task<bool> InitialSynchronization::IsUnfinishedAsync() {
    IDatabaseManagerSync& database = *dependencies_.Database;
    co_return co_await database.DoesDatabaseExistAsync() &&
        co_await database.GetMetaDataVersionAsync() == IncompleteMetaDataVersion;
}

Task<bool> InitialSynchronization::RestoreUnfinishedAsync() {
    if (!co_await IsUnfinishedAsync())
        co_return true;
    if (!co_await dependencies_.Database->DoesDatabaseBackupExistAsync())
        co_return false;
    Log::LogWarn("A migration has not ended. The database from before it is restored.");
    co_await RestoreAsync();
    co_return true;
}

} // namespace Korvid
