#pragma once

#include <QStringList>

namespace Korvid {

class ModelCommands;
struct BaseObjectDefinition;

/// Makes the downloaded rows of every table the adopted ones. A short-lived view, used on the database thread inside
/// the synchronization's transaction.
class RowAdoption {
public:
    explicit RowAdoption(ModelCommands& commands) : commands_(commands) {}

    bool AnyAdoptedRow() const;
    bool AnyTemporaryChange() const;
    /// The business objects in whose trees there are downloaded rows.
    QStringList BusinessObjectsWithTemporaryChanges() const;

    /// Deletes the downloaded rows in the tree of one business object.
    void DiscardTemporaryRows(const QString& businessObjectType) const;

    /// A delta replaces or deletes the rows that were downloaded, and its cost depends on their number alone. A full
    /// adoption keeps nothing but the downloaded updates: a deletion left for the next delta would take with it a copy
    /// that a save makes meanwhile.
    void AdoptObjectRecords(bool fullSync) const;

    /// The deleting half of a delta adoption, for one table.
    void CleanupRecords(const BaseObjectDefinition& flatDefinition) const;

private:
    ModelCommands& commands_;
};

} // namespace Korvid
