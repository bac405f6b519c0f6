#pragma once

#include "database/model/UserPropertiesForDatabase.h"
#include "framework/events/Subscription.h"

#include <exception>
#include <memory>

namespace Korvid {

class BusinessModel;
struct LocalDatabase;

/// What a package and a user bring to the database.
struct DataModelInstallation {
    QString CustomizingPackageVersion;
    QString MetaDataVersion;
    std::shared_ptr<const BusinessModel> Model;
    UserPropertiesForDatabase UserProperties;
};

/// Opens, sets up, resets, restores and drops the database, and keeps what is in memory true to the file through all
/// of that and through rollbacks. Owned by the database thread.
class DatabaseLifecycle {
public:
    explicit DatabaseLifecycle(LocalDatabase& database);

    /// Migrates an existing file and loads it. Failures are logged; that of the migration is also kept, unless it
    /// may pass.
    void Initialize();
    /// Tries again if a passing failure has stopped `Initialize`.
    void ResumeInitialization();
    const std::exception_ptr& InitializationIssue() const { return initializationIssue_; }
    bool IsLatestSchemaVersion();

    void Setup(const DataModelInstallation& installation);
    /// No transaction may be open.
    void ResetDataModel(const DataModelInstallation& installation);
    void ReloadMetadata();

    /// No transaction may be open.
    void BackUp();
    void Restore();
    void DeleteBackup();
    /// Deletes the file, unless it is one that could not be read or migrated and may hold unsent changes: that one is
    /// set aside.
    void Drop();

    /// Drops the database and its backup, and tells whether nothing is left. Never throws.
    bool TryRemoveEverything();

private:
    enum class Installation { Setup, Reset };
    void Install(const DataModelInstallation& installation, Installation kind);
    void Close();
    void OnRolledBack();
    bool MayHoldChangesThatCannotBeUsed();

    LocalDatabase& database_;
    std::exception_ptr initializationIssue_;
    /// The passing failure that stopped the last `Initialize`.
    std::exception_ptr postponedBy_;
    Subscription rolledBack_;
};

} // namespace Korvid
