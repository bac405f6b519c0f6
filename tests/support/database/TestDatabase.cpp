/*
 * Runs a real database manager on a temporary folder and gives tests a second way in. Setup, saves
 * and restarts go through the manager, each call awaited so that the next line of a test sees its
 * result. The raw SQL helpers open their own connection to the same file for each call and close
 * it again. A save runs in a fixed order: open a transaction, record the block, commit.
 */
#include "support/database/TestDatabase.h"

#include "database/sqlite/SqlText.h"
#include "database/sqlite/SqliteConnection.h"
#include "database/sqlite/SqliteException.h"
#include "platform/files/FileManager.h"

#include <sqlite3.h>

namespace Korvid {

UserPropertiesForDatabase TestDatabase::SampleUser() {
    return {
        .CustomAttributes = {{"region", "North"}},
        .UserId = "technician-1",
        .Scope = "field-service",
        .EnvironmentId = "test",
        .CustomHash = "hash-1",
    };
}

TestDatabase::TestDatabase(Content content) : folder_(temporaryFolder_.path()) {
    Reopen();
    if (content == WithSampleModel)
        Setup();
}

TestDatabase::~TestDatabase() = default;

void TestDatabase::Setup(std::shared_ptr<const BusinessModel> model, UserPropertiesForDatabase user) {
    Await(manager_->SetupAsync(PackageVersion, model->Version(), model, std::move(user)));
}

void TestDatabase::Close() {
    // The count is 0 on the first call, from the constructor, and 1 later. Another holder would
    // keep the old manager alive beside its successor on the same files.
    Q_ASSERT(manager_.use_count() <= 1);
    manager_.reset();
}

void TestDatabase::Reopen(const QString& folder) {
    Close();
    if (!folder.isEmpty())
        folder_ = folder;
    // The same clock goes to each new manager, so the time a test has set survives a restart.
    manager_ =
        std::make_shared<DatabaseManager>(std::make_shared<FileManager>(folder_), clock_, DatabaseManager::Options{});
    Await(manager_->DatabaseInitializationIssueAsync());
}

ModificationQueueList TestDatabase::Queues() const {
    // Updates still queued for this thread would otherwise be missing from the list.
    RunQueuedWork();
    return manager_->Queues();
}

QString TestDatabase::Path(const QString& suffix) const {
    return JoinPath(folder_, DatabaseConstants::DatabaseNameForData + suffix);
}

QStringList TestDatabase::FileNames() const {
    return QDir(folder_).entryList(QDir::Files, QDir::Name);
}

void TestDatabase::Execute(const QString& sql) const {
    sqlite3* handle = nullptr;
    sqlite3_open(qPrintable(Path()), &handle);
    // SQLite may hand out a handle even when opening fails, so it is closed on every path. The
    // error text below is read from it before the exception unwinds this scope.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(handle, sqlite3_close);
    if (const int result = sqlite3_exec(handle, qUtf8Printable(sql), nullptr, nullptr, nullptr); result != SQLITE_OK)
        throw SqliteException(result, QString::fromUtf8(sqlite3_errmsg(handle)));
}

std::vector<ValueList> TestDatabase::Rows(const QString& sql) const {
    SqliteConnection connection(Path());
    return connection.Command(sql).ExecuteQuery({}, [](const SqliteRow& row) {
        ValueList values;
        for (int index = 0; index < row.ColumnNames().size(); ++index)
            values.append(row.At(index));
        return values;
    });
}

ValueList TestDatabase::Column(const QString& sql) const {
    ValueList column;
    // A query without rows gives an empty list.
    for (const ValueList& row : Rows(sql))
        column.append(row.front());
    return column;
}

qint64 TestDatabase::Count(const QString& table) const {
    return Column("SELECT COUNT(*) FROM " + Sql::Identifier(table)).front().AsInt64();
}

QString TestDatabase::Save(const std::vector<AffectedBusinessObject>& roots, const Value& value) {
    const QString transaction = StartWrite();
    const QString blockId = RecordSave(roots, value);
    Await(manager_->CommitTransactionAsync(transaction));
    return blockId;
}

// Needs at least one root. With the roots Order-1 and Customer-1 it makes one block with a single
// update, for Order-1, and two queue records that share the block's id. Locking comes last, once
// the block has its update and its queue records. The caller commits.
QString TestDatabase::RecordSave(const std::vector<AffectedBusinessObject>& roots, const Value& value,
                                 const QString& field) {
    const QString blockId = Await(manager_->CreateModificationBlockAsync());
    Await(manager_->CreateUpdateModificationAsync(roots.front().BusinessObjectType, roots.front().RootUid, field, value,
                                                  blockId, "Id", "string"));
    for (const AffectedBusinessObject& root : roots)
        Await(manager_->CreateModificationBlockQueueRecordAsync(root.BusinessObjectType, root.RootUid, blockId));
    Await(manager_->LockAllOpenModificationBlocksAsync());
    return blockId;
}

QString TestDatabase::StartWrite() {
    return Await(manager_->StartTransactionAndBreakSealAsync(TransactionSource::Customizing, TransactionType::Write));
}

} // namespace Korvid
