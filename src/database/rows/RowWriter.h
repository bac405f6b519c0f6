#pragma once

#include "database/records/DatabaseRecord.h"
#include "database/rows/HubServerRecord.h"
#include "framework/tasks/Cancellation.h"

#include <span>
#include <vector>

namespace Korvid {

class ModelCommands;
struct BaseObjectDefinition;

/// Writes rows of the business-object tables. A short-lived view, used on the database thread.
///
/// No filter of the model applies to a write. Nothing here opens a transaction: the caller's decides what remains.
class RowWriter {
public:
    explicit RowWriter(ModelCommands& commands) : commands_(commands) {}

    /// Inserts or updates one row of that status per record. A downloaded row starts as a copy of the adopted one, and
    /// a record has at most one: a later download turns an update into a deletion and back.
    void Upsert(std::span<const HubServerRecord> records, LocalStatus status,
                const CancellationToken& cancellation = {}) const;

    /// Stores a full download's updates in tables that held no adopted row when it began: as an adopted row where the
    /// record has none at that place, else over the row that is there, which is one of the download's own.
    /// `besideLocalChanges` says that saves have been made since: then a record that has a row at any place is staged
    /// as `Upsert` would, since the adoption replays local changes on downloaded rows only.
    void WriteOnce(std::span<const HubServerRecord> records, bool besideLocalChanges,
                   const CancellationToken& cancellation = {}) const;

    /// Sets those of the fields that the definition has in its adopted row of the uid. Returns the names of the ones
    /// whose stored value changed, in the definition's order.
    QStringList Update(const BaseObjectDefinition& definition, const QString& uid, const ValueMap& fields) const;

    /// Sets one field in the adopted rows of the uid at every place that has the field. Returns the updated rows.
    std::vector<DatabaseRecord> UpdateField(const QString& objectType, const QString& uid, const QString& fieldName,
                                            const Value& value) const;

    /// The same for the downloaded updates of the uid.
    void UpdateTemporaryField(const QString& objectType, const QString& uid, const QString& fieldName,
                              const Value& value) const;

    /// Deletes the adopted rows with the records' uids and hash numbers.
    void Delete(std::span<const DatabaseRecord> records) const;

private:
    std::vector<int> UpdateFieldOfPlaces(const QString& objectType, const QString& uid, LocalStatus status,
                                         const QString& fieldName, const Value& value) const;

    ModelCommands& commands_;
};

} // namespace Korvid
