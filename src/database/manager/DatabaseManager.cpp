/*
 * Turns calls into work for the database thread: a method usually captures its arguments by value
 * in a lambda, queues it on thread_ and returns the task that brings back the result or the
 * exception. The lambda receives the LocalDatabase, whose parts do the real work. It may run after
 * the method has returned, so it must not hold references to parameters. Work that cannot share
 * the database with an open transaction goes through RunExclusivelyAsync instead of RunAsync. The
 * seal, the transaction details and the notices of waiting callers bypass this queue and talk to
 * thread_->Transactions() on the calling thread.
 */
#include "database/manager/DatabaseManager.h"

#include "database/manager/DatabaseThread.h"
#include "database/modifications/ModificationStatusModel.h"
#include "foundation/errors/DatabaseExceptions.h"
#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "platform/files/IFileManager.h"

namespace Korvid {

DatabaseManager::DatabaseManager(std::shared_ptr<IFileManager> fileManager, std::shared_ptr<IDateTimeService> clock,
                                 const Options& options)
    : modificationStatus_(std::make_shared<ModificationStatusModel>()) {
    const QString folder = fileManager->ApplicationDataPath();
    // Both parts are checked before the thread exists, so a bad path throws out of the constructor
    // and no work is queued for it.
    if (folder.isEmpty() || options.DatabaseName.isEmpty())
        throw CorruptDatabaseException::New(u"Cannot create a connection with a non valid path."_s);
    const QString path = JoinPath(folder, options.DatabaseName);
    Log::LogInfo("Create lazy database connection. Database path: '{}'", path);
    thread_ = std::make_unique<DatabaseThread>(path, modificationStatus_, std::move(clock));
    // Nobody awaits this task; Initialize logs its failures, and callers learn of a kept one
    // through DatabaseInitializationIssueAsync.
    Detach(thread_->RunAsync([](LocalDatabase& database) { database.Lifecycle.Initialize(); }));
}

DatabaseManager::~DatabaseManager() = default;

Task<std::exception_ptr> DatabaseManager::DatabaseInitializationIssueAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { return database.Lifecycle.InitializationIssue(); });
}

Task<bool> DatabaseManager::DoesDatabaseExistAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { return database.Metadata.Exists(); });
}

Task<bool> DatabaseManager::IsLatestSchemaVersionAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { return database.Lifecycle.IsLatestSchemaVersion(); });
}

Task<bool> DatabaseManager::CheckForDatabaseFilesAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { return database.Files.AnyDatabaseFileExists(); });
}

Task<bool> DatabaseManager::DoesDbFileExistAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { return database.Files.DatabaseExists(); });
}

Task<qint64> DatabaseManager::GetDatabaseSizeAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { return database.Files.DatabaseSize(); });
}

Task<FileInfo> DatabaseManager::GetDbFileInfoAsync() {
    return thread_->RunAsync([](LocalDatabase& database) {
        // A checkpoint moves changes from the write-ahead log into the main file, so it has to
        // come before the FileInfo looks at that file. Without a file it is skipped and the
        // FileInfo just carries the path.
        if (database.Files.DatabaseExists())
            database.Connection.Checkpoint();
        return FileInfo(database.Connection.Path());
    });
}

Task<> DatabaseManager::SetupAsync(QString customizingPackageVersion, QString metaDataVersion,
                                   std::shared_ptr<const BusinessModel> model,
                                   UserPropertiesForDatabase userProperties) {
    DataModelInstallation installation{std::move(customizingPackageVersion), std::move(metaDataVersion),
                                       std::move(model), std::move(userProperties)};
    return thread_->RunAsync([installation](LocalDatabase& database) { database.Lifecycle.Setup(installation); });
}

Task<> DatabaseManager::ResetDataModelAndTablesAsync(QString customizingPackageVersion, QString metaDataVersion,
                                                     std::shared_ptr<const BusinessModel> model,
                                                     UserPropertiesForDatabase userProperties) {
    DataModelInstallation installation{std::move(customizingPackageVersion), std::move(metaDataVersion),
                                       std::move(model), std::move(userProperties)};
    // Exclusive, because ResetDataModel demands that no transaction is open; Setup states no such
    // demand and takes a normal turn.
    return thread_->RunExclusivelyAsync(
        [installation](LocalDatabase& database) { database.Lifecycle.ResetDataModel(installation); });
}

Task<> DatabaseManager::DropDatabaseAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { database.Lifecycle.Drop(); });
}

Task<> DatabaseManager::BackUpDatabaseAsync() {
    return thread_->RunExclusivelyAsync([](LocalDatabase& database) { database.Lifecycle.BackUp(); });
}

Task<bool> DatabaseManager::DoesDatabaseBackupExistAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { return database.Files.BackupExists(); });
}

Task<> DatabaseManager::RestoreDatabaseFromBackupAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { database.Lifecycle.Restore(); });
}

Task<> DatabaseManager::DeleteDatabaseBackupAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { database.Lifecycle.DeleteBackup(); });
}

Task<std::optional<QString>> DatabaseManager::OnLogoutRequestedAsync() {
    if (co_await DoesOpenModificationBlocksExistAsync())
        co_return Texts::General("LoggedInUserInfo_OpenModifications_Dialog_Text");
    co_return std::nullopt;
}

Task<std::optional<QString>> DatabaseManager::OnCleanUpOrderedAsync() {
    // TryRemoveEverything reports failure as false instead of throwing, so a file that cannot be
    // removed ends as the text below and not as an exception.
    if (co_await thread_->RunAsync([](LocalDatabase& database) { return database.Lifecycle.TryRemoveEverything(); }))
        co_return std::nullopt;
    co_return Texts::General("Login_OldData_Details");
}

Task<QString> DatabaseManager::StartTransactionAsync(TransactionSource source, TransactionType type, bool breakSeal) {
    return thread_->RunAsync([=](LocalDatabase& database) {
        // A write needs an initialized database, so a passing failure at the start gets another
        // try here. With TransactionType::Read this step is skipped and the transaction starts on
        // what is there.
        if (type != TransactionType::Read)
            database.Lifecycle.ResumeInitialization();
        return database.Transactions.StartTransactionAsync(source, type, breakSeal);
    });
}

Task<QString> DatabaseManager::CreateSavepointAsync() {
    return thread_->RunAsync([](LocalDatabase& database) { return database.Transactions.CreateSavepointAsync(); });
}

Task<> DatabaseManager::CommitTransactionAsync(QString id) {
    return thread_->RunAsync(
        [=](LocalDatabase& database) { database.Transactions.Finish(id, TransactionFinishType::Commit); });
}

Task<> DatabaseManager::RollbackTransactionAsync(QString id) {
    return thread_->RunAsync(
        [=](LocalDatabase& database) { database.Transactions.Finish(id, TransactionFinishType::Rollback); });
}

Task<> DatabaseManager::ReleaseSavepointAsync(QString id) {
    return thread_->RunAsync([=](LocalDatabase& database) {
        // Releasing is a commit whose entry type is Savepoint; without that third argument Finish
        // would fall back to its default entry type, the one CommitTransactionAsync relies on.
        database.Transactions.Finish(id, TransactionFinishType::Commit, TransactionEntryType::Savepoint);
    });
}

Task<> DatabaseManager::RollbackToSavepointAsync(QString id) {
    return thread_->RunAsync([=](LocalDatabase& database) {
        database.Transactions.Finish(id, TransactionFinishType::Rollback, TransactionEntryType::Savepoint);
    });
}

std::shared_ptr<ITransactionDetails> DatabaseManager::GetTransactionDetails(const QString& id) {
    return thread_->Transactions().GetDetails(id);
}

Task<> DatabaseManager::SomeoneWaitsForTransactionAsync(CancellationToken token) {
    return thread_->Transactions().SomeoneWaitsAsync(token);
}

Task<> DatabaseManager::NobodyWaitsForTransactionAsync(CancellationToken token) {
    return thread_->Transactions().NobodyWaitsAsync(token);
}

Task<> DatabaseManager::AwaitCompletionOfTransactionAsync() {
    // The work is empty because only its turn matters: it comes when no transaction is open.
    // Nothing is held afterwards, so another transaction may start before the caller resumes.
    return thread_->RunExclusivelyAsync([](LocalDatabase&) {});
}

QString DatabaseManager::SealDatabase() {
    return thread_->Transactions().Seal().Renew();
}

bool DatabaseManager::CheckDatabaseSeal(const QString& seal) {
    return thread_->Transactions().Seal().IsIntact(seal);
}

void DatabaseManager::BreakDatabaseSeal() {
    // Renewing without handing out the new value is enough: after A = SealDatabase() and this
    // call, the current seal is B and CheckDatabaseSeal(A) fails.
    thread_->Transactions().Seal().Renew();
}

} // namespace Korvid
