/*
 * Reads root rows in batches and, for each batch, the tree of rows that hangs from it. The descent
 * goes level by level: the uids of all rows on a level are gathered, and each lookup or relation
 * is then queried once for all of them together. Children are not assigned to their parents here;
 * a level is a flat list of rows. The same tree is later walked for the uids of its attachments.
 */
#include "data/queries/RecordTree.h"

#include "database/model/BusinessModel.h"
#include "database/rows/RowReader.h"
#include "framework/errors/Exception.h"
#include "framework/support/Format.h"

namespace Korvid {
namespace {

using Records = std::vector<DatabaseRecord>;

/// Each parent shows up to `limit` of its children. Counted over all the parents read together, the children that a
/// record shows would depend on which other records a query happens to read with it, and in which batch.
void LimitPerParent(Records& children, const QString& parentColumn, int limit) {
    QHash<QString, int> counts;
    std::erase_if(children, [&](const DatabaseRecord& child) {
        // With a limit of 2, children of the parents p, p, q, p count 1, 2, 1, 3, so only the last
        // one goes. The first children in the order of the query are the ones that stay.
        return ++counts[child.DatabaseFields.At(parentColumn).StringOr()] > limit;
    });
}

/// Descends from some rows through all links of their definition.
class LevelReader {
public:
    LevelReader(const RowReader& rows, const CancellationToken& token) : rows_(rows), token_(token) {}

    RecordLevel Read(const BaseObjectDefinition& definition, Records records, bool isReachedByRelation) const {
        RecordLevel level{&definition, std::move(records)};
        // Without rows there is nothing to follow, which also ends the descent. Such a level has
        // no child levels at all, not even empty ones.
        if (level.Rows.empty())
            return level;
        for (const auto& [name, lookup] : definition.Lookups) {
            const bool isWayBack = IsWayBack(definition, name, isReachedByRelation);
            // A way back gets a level without rows, so there is still one level for each lookup,
            // in the order of the definition. Followed instead, it would lead from the child to
            // its parent and from there to the same children again, without end.
            level.Lookups.push_back(isWayBack ? RecordLevel{lookup.Definition} : ReadLookup(level, name, lookup));
        }
        for (const auto& [name, relation] : definition.Relations)
            level.Relations.push_back(ReadRelation(level, name, relation));
        return level;
    }

private:
    RecordLevel ReadLookup(const RecordLevel& parents, const QString& name, const RelationField& lookup) const {
        QStringList uids;
        for (const DatabaseRecord& parent : parents.Rows) {
            // An unset lookup is skipped, whereas a row that lacks the column altogether makes
            // StoredValueOf throw.
            if (const QString uid = StoredValueOf(parent, *parents.Definition, name).StringOr(); !uid.isEmpty())
                uids.append(uid);
        }
        Records targets = rows_.Query(*lookup.Definition, std::move(uids), DatabaseConstants::UidColumnName, token_);
        // The target was not reached by a relation, so all its own lookups are followed.
        return Read(*lookup.Definition, std::move(targets), false);
    }

    RecordLevel ReadRelation(const RecordLevel& parents, const QString& name, const RelationField& relation) const {
        // The column in the child's rows that holds the uid of the parent.
        const QString& parentColumn = relation.Definition->GetReverseRelationDefinition(name).LookupName;
        QStringList uids;
        for (const DatabaseRecord& parent : parents.Rows)
            uids.append(parent.Uid);
        Records children = rows_.Query(*relation.Definition, std::move(uids), parentColumn, token_);
        // Done before the descent, so that nothing is read for children that are dropped.
        if (relation.Limit)
            LimitPerParent(children, parentColumn, *relation.Limit);
        return Read(*relation.Definition, std::move(children), true);
    }

    // Both belong to the caller, so a reader must not outlive the call that made it.
    const RowReader& rows_;
    const CancellationToken& token_;
};

void AppendAttachmentUids(const RecordLevel& level, QStringList& uids) {
    if (level.Definition->Name == DatabaseConstants::AttachmentLinkTable::Name) {
        for (const DatabaseRecord& link : level.Rows) {
            // A link without a usable uid is passed over here, not treated as an error.
            const Value* uid = link.DatabaseFields.Find(DatabaseConstants::AttachmentLinkTable::AttachmentColumnName);
            if (uid && uid->IsString())
                uids.append(uid->AsString());
        }
    }
    for (const auto* children : {&level.Lookups, &level.Relations}) {
        for (const RecordLevel& child : *children)
            AppendAttachmentUids(child, uids);
    }
}

} // namespace

void RecordTree::ReadRootsInBatches(const RowReader& rows, const BaseObjectDefinition& definition,
                                    const std::optional<QStringList>& rootUids, std::ptrdiff_t count,
                                    const std::function<void(Records)>& take, const CancellationToken& token) {
    token.ThrowIfCancellationRequested();
    const auto* view = definition.IsRootDefinition() ? definition.BusinessDefinition->AsView() : nullptr;
    // Only the root of a view can carry a limit; a negative one counts as 0. With a limit of 250
    // and batches of 100, `take` gets 100, 100 and 50 roots.
    const std::ptrdiff_t limit = view && view->Limit ? std::max(*view->Limit, 0) : PTRDIFF_MAX;
    std::ptrdiff_t taken = 0;
    Records batch;
    const auto add = [&](DatabaseRecord root) {
        // Roots past the limit still arrive here and are dropped one by one.
        if (taken++ >= limit)
            return;
        batch.push_back(std::move(root));
        // The exchange leaves an empty batch to fill next. `take` runs between two roots, before
        // the remaining ones are added.
        if (std::ssize(batch) == count)
            take(std::exchange(batch, {}));
    };
    if (rootUids) {
        for (DatabaseRecord& root : rows.Query(definition, *rootUids, DatabaseConstants::UidColumnName, token))
            add(std::move(root));
    } else {
        rows.ForEach(definition, add, token);
    }
    // The last, partly filled batch. Without any roots `take` is never called.
    if (!batch.empty())
        take(std::move(batch));
}

RecordTree RecordTree::Read(const RowReader& rows, const BaseObjectDefinition& definition, Records roots,
                            const CancellationToken& token) {
    // The levels point to their definitions without owning them, so the tree holds on to the model
    // that they belong to.
    return {definition.Model->shared_from_this(), LevelReader(rows, token).Read(definition, std::move(roots), false)};
}

QStringList RecordTree::AttachmentUids() const {
    QStringList uids;
    AppendAttachmentUids(Root, uids);
    // An attachment can be linked from several records of the tree but is asked for once.
    uids.removeDuplicates();
    return uids;
}

// Gives a reference into the row, which must therefore outlive its use.
const Value& StoredValueOf(const DatabaseRecord& row, const BaseObjectDefinition& definition, const QString& name) {
    if (const Value* value = row.DatabaseFields.Find(name))
        return *value;
    const QString record = definition.Lookups.Contains(name) ? definition.Name : Format("'{}'", definition.Name);
    throw InvalidOperationException(Format(
        "Record does not match the definition. Expecting '{}' in record {} with uid '{}'", name, record, row.Uid));
}

bool IsWayBack(const BaseObjectDefinition& definition, const QString& lookupName, bool isReachedByRelation) {
    // Which relation led to the row is not known here, so every lookup in `ReverseLookups` counts
    // as a way back. For roots and lookup targets the flag is false and none does.
    return isReachedByRelation && definition.ReverseLookups.Contains(lookupName);
}

} // namespace Korvid
