#pragma once

#include "database/metadata/MetadataRecord.h"

#include <QSet>

#include <memory>
#include <optional>
#include <vector>

namespace Korvid {

class BusinessModel;
class SqliteConnection;
struct UserPropertiesForDatabase;

/// Keeps the installed business model, its versions and the user's properties, and caches what has to be parsed.
/// Owned by the database thread. A write drops what it makes stale.
class MetadataStore {
public:
    explicit MetadataStore(SqliteConnection& connection) : connection_(connection) {}

    /// A file counts as set up exactly when it has this table.
    bool Exists();
    std::optional<QString> Find(const QString& key);

    /// Throws when there is none.
    QString CustomizingPackageVersion();
    /// The same snapshot until another model is stored. Throws when there is none.
    std::shared_ptr<const BusinessModel> Model();
    /// Throws when there are none.
    std::shared_ptr<const UserPropertiesForDatabase> UserProperties();

    /// Inserts or replaces the rows, all or none.
    void Insert(const std::vector<MetadataRecord>& records);
    void Remove(const QString& key);
    void SaveModel(const BusinessModel& model, const QString& metaDataVersion);
    void SaveUserProperties(const UserPropertiesForDatabase& properties);

    /// After a rollback: drops what was cached from rows that were written inside a transaction.
    void ForgetUncommitted();
    /// After a commit: what was cached from the rows that it wrote stays, also through later rollbacks.
    void KeepCommitted();
    void ClearCache();

private:
    QString Require(const QString& key, const QString& what);
    void Forget(const QString& key);

    SqliteConnection& connection_;
    std::shared_ptr<const BusinessModel> model_;
    std::shared_ptr<const UserPropertiesForDatabase> userProperties_;
    QSet<QString> keysWrittenInTransaction_;
};

} // namespace Korvid
