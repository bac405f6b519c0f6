#include "database/manager/DatabaseLifecycle.h"

#include "database/manager/LocalDatabase.h"
#include "database/schema/MetaTables.h"
#include "database/schema/Migration.h"
#include "database/sqlite/SqlText.h"
#include "database/sqlite/SqliteException.h"
#include "foundation/errors/DatabaseExceptions.h"
#include "foundation/logging/Log.h"

#include <QScopeGuard>

namespace Korvid {
namespace {

/// Runs `step` and reports its failure as the cause of an `Error`.
template <class Error>
void FailingAs(const QString& message, const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        throw Error::New(message, std::current_exception());
    }
}

bool Attempt(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (...) {
        Log::LogErrorException(std::current_exception());
        return false;
    }
}

/// Refuses an installation without a model before anything of the old file is given up for it.
void RequireModel(const DataModelInstallation& installation, const QString& failure) {
    if (!installation.Model) {
        throw CorruptDatabaseException::New(
            failure,
            std::make_exception_ptr(ArgumentException(u"The database cannot be set up without a business model."_s)));
    }
}

} // namespace

DatabaseLifecycle::DatabaseLifecycle(LocalDatabase& database)
    : database_(database), rolledBack_(database.Transactions.RolledBack.Subscribe([this] { OnRolledBack(); })) {}

void DatabaseLifecycle::Initialize() {
    initializationIssue_ = postponedBy_ = nullptr;
    try {
        if (!database_.Metadata.Exists())
            return;
        Migration::MigrateDatabase(database_.Connection, database_.Metadata,
                                   Migration::GetSchemaVersion(database_.Connection));
        database_.Blocks.RebuildMirror();
        ReloadMetadata();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        Log::LogFatalException(error);
        if (IsPassingFailure(error))
            postponedBy_ = error;
        else if (ExceptionAs<CorruptDatabaseException>(error))
            initializationIssue_ = error;
    }
}

void DatabaseLifecycle::ResumeInitialization() {
    if (postponedBy_ && !database_.Connection.IsInTransaction())
        Initialize();
}

bool DatabaseLifecycle::IsLatestSchemaVersion() {
    ResumeInitialization();
    try {
        if (postponedBy_)
            std::rethrow_exception(postponedBy_);
        return Migration::GetSchemaVersion(database_.Connection) >= DatabaseConstants::RequiredVersion;
    } catch (...) {
        // A no would have the file replaced, and its unsent changes with it.
        if (IsPassingFailure(std::current_exception()) && database_.Files.DatabaseExists())
            throw DatabaseException::New(u"The database cannot be opened at the moment."_s, std::current_exception());
        Log::LogErrorException(std::current_exception(), u"Latest schema version is missing."_s);
        return false;
    }
}

void DatabaseLifecycle::Setup(const DataModelInstallation& installation) {
    RequireModel(installation, u"Failed to set up database."_s);
    Drop();
    // Whether the new file can be made at all is reported as it stands; what goes wrong in it is the set-up's.
    database_.Connection.Create();
    FailingAs<CorruptDatabaseException>(u"Failed to set up database."_s,
                                        [&] { Install(installation, Installation::Setup); });
}

void DatabaseLifecycle::ResetDataModel(const DataModelInstallation& installation) {
    RequireModel(installation, u"Cannot set up database."_s);
    FailingAs<CorruptDatabaseException>(u"Cannot set up database."_s,
                                        [&] { Install(installation, Installation::Reset); });
}

void DatabaseLifecycle::Install(const DataModelInstallation& installation, Installation kind) {
    SqliteConnection& connection = database_.Connection;
    const bool isSetup = kind == Installation::Setup;
    // A failure leaves the next reader what the file holds; a success leaves the model and the statements that were
    // made over it, as the file holds that model now.
    auto clearCache = qScopeGuard([&] { database_.Metadata.ClearCache(); });
    // The file's own set-up, which no holder of an ended transaction is waited for.
    connection.AsConnection([&] {
        connection.Atomically([&] {
            // A set-up starts from an empty file, where a reset replaces the meta tables that derive from the model.
            Log::LogDebug(isSetup ? "Preparing meta tables." : "Removing meta tables.");
            FailingAs<CorruptDatabaseException>(u"Cannot remove meta tables."_s, [&] {
                for (const Table* table : {&MetaTables::Metadata(), &MetaTables::SyncStatus()})
                    connection.Execute(u"DROP TABLE IF EXISTS "_s + Sql::Identifier(table->TableName));
            });
            if (!isSetup)
                Log::LogDebug("Preparing new meta tables.");
            for (const Table* table : MetaTables::All())
                connection.Execute(table->BuildCreateTableStatement());
            Migration::SetDatabaseVersion(connection);
            database_.Metadata.Insert(
                {{MetadataKey::CustomizingPackageVersion, installation.CustomizingPackageVersion}});
            database_.Metadata.SaveModel(*installation.Model, installation.MetaDataVersion);
            database_.Metadata.SaveUserProperties(installation.UserProperties);

            if (isSetup) {
                Log::LogDebug("Successfully created meta tables.");
                Log::LogDebug("Preparing data tables.");
            } else {
                Log::LogDebug("Removing data tables.");
            }
            database_.Tables.RemoveDataTables();
            if (!isSetup)
                Log::LogDebug("Preparing new data tables.");
            // Reading the model back proves that the next start can read it.
            database_.Tables.CreateTablesWithFts(*database_.Metadata.Model());
            // A model whose filters are invalid is refused here rather than at the first query.
            database_.Commands.Current();
            if (isSetup)
                Log::LogDebug("Successfully created data tables.");
        });
    });
    clearCache.dismiss();
    database_.Metadata.KeepCommitted();
}

void DatabaseLifecycle::ReloadMetadata() {
    database_.Metadata.ClearCache();
    if (database_.Metadata.Exists()) {
        database_.Metadata.Model();
        database_.Metadata.UserProperties();
    }
}

void DatabaseLifecycle::BackUp() {
    FailingAs<DatabaseException>(u"Database backup failed."_s, [&] { database_.Files.BackUp(database_.Connection); });
}

void DatabaseLifecycle::Restore() {
    Log::LogInfo("Restore database from backup.");
    FailingAs<CorruptDatabaseException>(u"Cannot restore the database from backup."_s, [&] {
        database_.Files.PrepareRestore();
        Close();
        const auto reopen = qScopeGuard([&] { Initialize(); });
        database_.Files.CompleteRestore();
        Log::LogInfo("Database files restored from backup.");
    });
}

void DatabaseLifecycle::DeleteBackup() {
    FailingAs<DatabaseException>(u"Deletion of database backup failed."_s, [&] { database_.Files.DeleteBackup(); });
}

void DatabaseLifecycle::Drop() {
    FailingAs<CorruptDatabaseException>(u"Cannot drop database."_s, [&] {
        const bool keepAside = MayHoldChangesThatCannotBeUsed();
        Close();
        keepAside ? database_.Files.SetAside() : database_.Files.DeleteDatabase();
    });
    initializationIssue_ = postponedBy_ = nullptr;
}

bool DatabaseLifecycle::MayHoldChangesThatCannotBeUsed() {
    if (!database_.Files.DatabaseExists())
        return false;
    try {
        const bool hasChanges =
            database_.Connection.TableExists(MetaTables::Modification().TableName) &&
            PreparedSQLiteCommand(database_.Connection, u"SELECT EXISTS (SELECT 1 FROM `$Modification`)"_s)
                    .ExecuteScalar() != 0;
        // The changes of a file that did not migrate were never shown, so nobody was warned of losing them.
        return hasChanges && initializationIssue_;
    } catch (...) {
        // A failing disk says nothing about what the file holds; SQLite's refusal of it as a database does.
        Log::LogErrorException(std::current_exception(), u"The database file cannot be read."_s);
        return !IsPassingFailure(std::current_exception());
    }
}

bool DatabaseLifecycle::TryRemoveEverything() {
    const bool hadFiles = database_.Files.AnyDatabaseFileExists();
    if (hadFiles)
        Log::LogInfo("Database files are still existing. Will try to drop the database.");
    const bool isDropped = Attempt([&] { Drop(); });
    const bool isBackupDeleted = Attempt([&] { DeleteBackup(); });
    const bool isSetAsideDeleted = Attempt([&] { database_.Files.DeleteSetAside(); });
    if (!isDropped || !isBackupDeleted || !isSetAsideDeleted) {
        Log::LogError("Database files could not be deleted!");
        return false;
    }
    if (hadFiles)
        Log::LogInfo("Database files were successfully removed.");
    return true;
}

void DatabaseLifecycle::Close() {
    database_.Transactions.AbortAll();
    database_.Connection.Close();
    database_.Metadata.ClearCache();
    database_.Blocks.ClearMirror();
}

void DatabaseLifecycle::OnRolledBack() {
    database_.Metadata.ForgetUncommitted();
    try {
        database_.Blocks.RebuildMirror();
    } catch (...) {
        Log::LogErrorException(std::current_exception(), u"Error updating modification status"_s);
    }
}

} // namespace Korvid
