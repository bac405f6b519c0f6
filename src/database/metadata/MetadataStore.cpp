/*
 * Reads and writes the key/value table and caches the parsed model and user properties. A write
 * drops the cached object it affects, and the next read parses the stored text into a new
 * snapshot. Keys written inside a transaction are remembered, so that a rollback can also drop
 * what was parsed from rows that no longer exist.
 */
#include "database/metadata/MetadataStore.h"

#include "database/model/BusinessModel.h"
#include "database/model/UserPropertiesForDatabase.h"
#include "database/schema/MetaTables.h"
#include "database/sqlite/SqliteConnection.h"
#include "database/sqlite/SqliteException.h"
#include "foundation/errors/DatabaseExceptions.h"
#include "foundation/logging/Log.h"

#include <sqlite3.h>

namespace Korvid {

bool MetadataStore::Exists() {
    try {
        return connection_.TableExists(MetaTables::Metadata().TableName);
    } catch (const SqliteException& error) {
        // A file that SQLite cannot read as a database is set up afresh, as a missing one is; the set-up keeps it
        // aside.
        if (error.ResultCode() != SQLITE_NOTADB && error.ResultCode() != SQLITE_CORRUPT)
            throw;
        // Only the two result codes for an unreadable file get here. Others, such as a locked
        // database, are passed on, so a passing error does not make the file look new.
        Log::LogError("The database file cannot be read: {}", error.Message());
        return false;
    }
}

// A missing table, a missing row and a NULL value all give `nullopt`, so callers may ask before
// the database is set up.
std::optional<QString> MetadataStore::Find(const QString& key) {
    if (!Exists())
        return std::nullopt;
    const QStringList values =
        connection_.Command(u"SELECT `Value` FROM `$Metadata` WHERE `Key` = ? AND `Value` IS NOT NULL"_s)
            .ExecuteTextQuery({key});
    return values.isEmpty() ? std::nullopt : std::optional(values.front());
}

QString MetadataStore::CustomizingPackageVersion() {
    return Require(MetadataKey::CustomizingPackageVersion, u"data model version"_s);
}

// The two definition texts are required, while the view definitions may be missing. If anything
// throws, `model_` stays empty and the next call tries again.
std::shared_ptr<const BusinessModel> MetadataStore::Model() {
    if (!model_) {
        model_ = BusinessModel::FromStored({
            .Definitions = Require(MetadataKey::BusinessObjectDefinitions, u"business model"_s),
            .FlatDefinitions = Require(MetadataKey::BaseObjectFlatDefinitions, u"flat business model"_s),
            .ViewDefinitions = Find(MetadataKey::BusinessObjectViewDefinitions).value_or(QString()),
        });
    }
    return model_;
}

std::shared_ptr<const UserPropertiesForDatabase> MetadataStore::UserProperties() {
    if (!userProperties_) {
        userProperties_ = std::make_shared<const UserPropertiesForDatabase>(
            UserPropertiesForDatabase::FromJson(Require(MetadataKey::UserProperties, u"user properties"_s)));
    }
    return userProperties_;
}

void MetadataStore::Insert(const std::vector<MetadataRecord>& records) {
    for (const MetadataRecord& record : records) {
        // Dropping the cache is not enough inside a transaction: a read may cache the new value,
        // and a rollback then takes the row back. The recorded key lets `ForgetUncommitted` drop
        // that value too.
        Forget(record.Key);
        if (connection_.IsInTransaction())
            keysWrittenInTransaction_.insert(record.Key);
    }
    try {
        PreparedSQLiteCommand& insert =
            connection_.Command(u"INSERT OR REPLACE INTO `$Metadata` (`Key`, `Value`) VALUES (?, ?)"_s);
        // One failing row undoes the others, so `SaveModel` cannot leave new definitions beside an
        // old version.
        connection_.Atomically([&] {
            for (const MetadataRecord& record : records)
                insert.ExecuteNonQuery({record.Key, record.Value});
        });
    } catch (const SqliteException& error) {
        HandleSqLiteException(error);
    }
}

// Removing a key that is not there does nothing.
void MetadataStore::Remove(const QString& key) {
    Forget(key);
    connection_.Command(u"DELETE FROM `$Metadata` WHERE `Key` = ?"_s).ExecuteNonQuery({key});
}

// The model passed in is not cached. The next `Model()` parses the stored text and returns a new
// object, which makes `InstalledCommands` rebuild its commands.
void MetadataStore::SaveModel(const BusinessModel& model, const QString& metaDataVersion) {
    const StoredBusinessModel stored = model.ToStored();
    Insert({
        {MetadataKey::MetaDataVersion, metaDataVersion},
        {MetadataKey::BusinessObjectDefinitions, stored.Definitions},
        {MetadataKey::BaseObjectFlatDefinitions, stored.FlatDefinitions},
        {MetadataKey::BusinessObjectViewDefinitions, stored.ViewDefinitions},
    });
}

void MetadataStore::SaveUserProperties(const UserPropertiesForDatabase& properties) {
    Insert({{MetadataKey::UserProperties, properties.ToJson()}});
}

void MetadataStore::ForgetUncommitted() {
    for (const QString& key : std::as_const(keysWrittenInTransaction_))
        Forget(key);
    // After a rollback to a savepoint, the transaction around it can still take more back.
    if (!connection_.IsInTransaction())
        keysWrittenInTransaction_.clear();
}

// Inside an outer transaction the keys are kept, as that one can still roll back. Without the
// clearing, a later unrelated rollback would drop valid snapshots and force the commands to be
// rebuilt.
void MetadataStore::KeepCommitted() {
    if (!connection_.IsInTransaction())
        keysWrittenInTransaction_.clear();
}

// Keys of an open transaction are kept, because a read after this call can cache its uncommitted
// rows again.
void MetadataStore::ClearCache() {
    model_.reset();
    userProperties_.reset();
    if (!connection_.IsInTransaction())
        keysWrittenInTransaction_.clear();
}

// `what` serves only the error message, for example "Missing user properties."
QString MetadataStore::Require(const QString& key, const QString& what) {
    if (const std::optional<QString> value = Find(key))
        return *value;
    throw DatabaseException::New(Format("Missing {}.", what));
}

// Three keys feed the one model, so a change to any of them drops it. Other keys, such as the
// download markers, have nothing cached. Snapshots already handed out stay alive with their
// holders.
void MetadataStore::Forget(const QString& key) {
    using namespace MetadataKey;
    // The qualifier is needed here: a plain `UserProperties` would mean the member function.
    if (key == MetadataKey::UserProperties)
        userProperties_.reset();
    else if (key == BusinessObjectDefinitions || key == BaseObjectFlatDefinitions ||
             key == BusinessObjectViewDefinitions)
        model_.reset();
}

} // namespace Korvid
