#pragma once

#include "database/manager/DatabaseManager.h"
#include "database/model/UserPropertiesForDatabase.h"
#include "support/core/Await.h"
#include "support/database/SampleModel.h"
#include "support/time/ManualClock.h"

#include <QTemporaryDir>

namespace Korvid {

/// A real database manager over a real file, in a folder that goes away with it.
///
///     TestDatabase database;
///     Await(database->CreateModificationBlockAsync());
///     EXPECT_EQ(database.Column("SELECT Status FROM `$ModificationBlock`"), ValueList{"open"});
class TestDatabase {
public:
    enum Content {
        /// Set up with the model of examples/field-service for `SampleUser`, without records.
        WithSampleModel,
        /// No file yet.
        NotSetUp,
    };

    static inline const QString PackageVersion = u"package-1"_s;
    static UserPropertiesForDatabase SampleUser();

    explicit TestDatabase(Content content = WithSampleModel);
    ~TestDatabase();

    /// Starts over with this model.
    void Setup(std::shared_ptr<const BusinessModel> model = SampleModel(),
               UserPropertiesForDatabase user = SampleUser());

    DatabaseManager* operator->() const { return manager_.get(); }
    const std::shared_ptr<DatabaseManager>& Manager() const { return manager_; }

    /// Ends the manager as an exit does. Nobody else may still hold it.
    void Close();
    /// A restart, optionally on the files in another folder.
    void Reopen(const QString& folder = {});

    /// What the filters take for now.
    const std::shared_ptr<ManualClock>& Clock() const { return clock_; }

    /// The mirror, once the updates that are on their way to this thread have arrived.
    ModificationQueueList Queues() const;

    const QString& Folder() const { return folder_; }
    /// The path of "data.db", with `suffix` appended.
    QString Path(const QString& suffix = {}) const;
    QStringList FileNames() const;

    // These use a connection of their own, so they see only what is committed.

    /// Any number of statements.
    void Execute(const QString& sql) const;
    std::vector<ValueList> Rows(const QString& sql) const;
    /// The first column.
    ValueList Column(const QString& sql) const;
    qint64 Count(const QString& table) const;

    /// Commits a save as the data manager does: one update of the first root, queued for all. Gives the block's id.
    QString Save(const std::vector<AffectedBusinessObject>& roots, const Value& value = "changed");
    /// The same inside a transaction that is already open; `field` is the first root's changed field.
    QString RecordSave(const std::vector<AffectedBusinessObject>& roots, const Value& value = "changed",
                       const QString& field = "Subject");
    QString StartWrite();

private:
    QTemporaryDir temporaryFolder_;
    QString folder_;
    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
    std::shared_ptr<DatabaseManager> manager_;
};

} // namespace Korvid
