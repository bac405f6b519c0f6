#pragma once

#include "data/writes/NewRecords.h"
#include "data/writes/SubtreeCopier.h"
#include "data/writes/SubtreeRemover.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class SaveTransactions;
class UnitOfWork;
struct RelationField;

/// Sets lookups and adds to relations. Owned by the script thread.
///
/// Both write one uid into a lookup column: the parent's for a lookup, the child's way back for a relation. A child
/// without "$uid" is created on the way, and comes back with "$uid" and "$hashNumber".
class LinkOperations : public LifetimeBound {
public:
    LinkOperations(std::shared_ptr<IDatabaseManagerLocal> database, SaveTransactions& saves)
        : database_(std::move(database)), saves_(saves) {}

    // The scripts' entries.

    /// Without a value it clears the lookup and gives null.
    Task<Value> SetAsync(QString transactionId, ValueMap objectRecord, std::optional<QString> property,
                         std::optional<ValueMap> value);
    Task<Value> AddAsync(QString transactionId, ValueMap objectRecord, std::optional<QString> property,
                         std::optional<ValueMap> value);

    // The same inside a write that is under way, attachment links included. `customUid` is for a new child.

    Task<Value> SetLookupAsync(std::shared_ptr<UnitOfWork> unit, ValueMap parentRecord, QString property,
                               std::optional<ValueMap> lookupRecord, QString customUid = {});
    Task<Value> AddToRelationAsync(std::shared_ptr<UnitOfWork> unit, ValueMap parentRecord, QString property,
                                   ValueMap relationRecord, QString customUid = {});

private:
    using Definitions = HashIdOptimizer::Definitions;
    using Rows = std::vector<DatabaseRecord>;

    /// One record's lookup.
    struct Column {
        const BaseObjectDefinition& Table;
        QString Uid;
        QString Name;
    };

    Task<Value> CheckAndSetAsync(std::shared_ptr<UnitOfWork> unit, ValueMap objectRecord,
                                 std::optional<QString> property, std::optional<ValueMap> value);
    Task<Value> CheckAndAddAsync(std::shared_ptr<UnitOfWork> unit, ValueMap objectRecord,
                                 std::optional<QString> property, std::optional<ValueMap> value);

    Task<ValueMap> CreateChildAsync(const RelationField& link, Definitions places, ValueMap child, QString blockId,
                                    QString customUid);
    Task<> CopyAsync(ValueMap record, Definitions places);
    Task<> ShowParentBelowChildAsync(Rows parentRows, Column wayBack, Definitions parentPlaces);
    Task<> WriteColumnAsync(Column column, QString targetUid, QString blockId);
    Task<> ClearColumnAsync(std::shared_ptr<UnitOfWork> unit, Column column, Rows rowsBefore);
    /// Adds the roots above the record's rows at `places`, and tells whether there are any.
    Task<bool> AddRootsAsync(std::shared_ptr<UnitOfWork> unit, Column column, Definitions places);

    std::shared_ptr<IDatabaseManagerLocal> database_;
    SaveTransactions& saves_;
    NewRecords newRecords_{database_};
    SubtreeCopier copier_{database_};
    SubtreeRemover remover_{database_};
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
