#include "database/rows/RowWriter.h"

#include "database/model/BusinessModel.h"
#include "database/rows/ModelCommands.h"
#include "database/sqlite/SqliteException.h"
#include "foundation/logging/Log.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>

namespace Korvid {
namespace {

const Value& StoredValue(const DatabaseRecord& row, const QString& column) {
    const Value* value = row.DatabaseFields.Find(column);
    if (!value)
        throw ArgumentException(Format("Unknown column '{}' for record of type '{}'.", column, row.TableName));
    return *value;
}

/// Appends a value for every column: the given one, or else that of the base row, or else NULL.
void AppendMerged(const QStringList& columns, const ValueMap& fields, const std::optional<DatabaseRecord>& base,
                  std::vector<Value>& values) {
    for (const QString& column : columns) {
        if (const Value* given = fields.Find(column))
            values.push_back(*given);
        else if (base)
            values.push_back(StoredValue(*base, column));
        else
            values.emplace_back(nullptr);
    }
}

void Overwrite(FlatObjectCommands& table, const std::optional<DatabaseRecord>& row, LocalStatus status,
               const ValueMap& fields) {
    std::vector<Value> values;
    AppendMerged(table.Columns(), fields, row, values);
    table.Update(row->Id, status, std::move(values));
}

/// An amount is stored as text, where "12.50" and "12.5" differ.
bool IsSameAmount(const Value& given, const Value& stored) {
    return given.IsDecimal() && stored.IsString() && Decimal::TryParse(stored.AsString()) == given.AsDecimal();
}

/// How a batch chooses the status of a row and the row that it starts from.
enum class Placement {
    /// A downloaded row starts as a copy of the adopted one; an adopted row is written in place.
    AsGiven,
    /// Written once into a table that the download fills, where every row comes from the download.
    Once,
    /// The same, beside local changes: a change is replayed only on downloaded rows, so a record that has a row at any
    /// place is staged.
    OnceBesideLocalChanges,
};

/// Upserts records in their order, holding new rows back so that they can be inserted together.
class UpsertBatch {
public:
    UpsertBatch(ModelCommands& commands, LocalStatus status, Placement placement = Placement::AsGiven)
        : commands_(commands), status_(status), placement_(placement) {}

    void Add(const HubServerRecord& record) {
        // A missing uid would be stored as the empty text, and all such records would share one row.
        if (record.Uid.isEmpty())
            throw ArgumentException(Format("A record of type '{}' has no uid.", record.Type));
        FlatObjectCommands& table = commands_.OfTable(record.Type);
        const Identity identity{record.Uid, record.HashNumber};
        NewRows& rows = heldBack_[&table];
        if (rows.Identities.size() == FlatObjectCommands::RowsPerInsert || rows.Identities.contains(identity))
            rows.InsertInto(table);

        const auto [base, status] = Place(table, record);
        const bool isDownload = status != LocalStatus::Adopted;
        if (base && (base->LocalStatus != LocalStatus::Adopted) == isDownload) {
            Overwrite(table, base, status, record.Fields);
            return;
        }
        rows.Identities.insert(identity);
        AppendMerged(table.Columns(), record.Fields, base, rows.Values);
        rows.Values.insert(rows.Values.end(), {int(status), record.Uid, record.HashNumber});
    }

    void Flush() {
        for (auto& [table, rows] : heldBack_)
            rows.InsertInto(*table);
    }

private:
    using Identity = std::pair<QString, int>;

    struct NewRows {
        void InsertInto(FlatObjectCommands& table) {
            table.Insert(Values);
            Values.clear();
            Identities.clear();
        }

        QSet<Identity> Identities;
        std::vector<Value> Values;
    };

    /// The row to start from, if any, and the status to write.
    std::pair<std::optional<DatabaseRecord>, LocalStatus> Place(FlatObjectCommands& table,
                                                                const HubServerRecord& record) const {
        const QString& uid = record.Uid;
        switch (placement_) {
        case Placement::AsGiven:
            if (status_ == LocalStatus::Adopted)
                return {table.FindAdopted(uid, record.HashNumber), status_};
            return {table.FindLatest(uid, record.HashNumber), status_};
        case Placement::Once: {
            std::optional<DatabaseRecord> base = table.FindLatest(uid, record.HashNumber);
            const bool isStaged = base && base->LocalStatus != LocalStatus::Adopted;
            return {std::move(base), isStaged ? status_ : LocalStatus::Adopted};
        }
        case Placement::OnceBesideLocalChanges: {
            std::optional<DatabaseRecord> base = table.FindLatestOfUid(uid, record.HashNumber);
            if (!base)
                return {std::nullopt, LocalStatus::Adopted};
            if (base->HashNumber != record.HashNumber)
                base.reset();
            return {std::move(base), status_};
        }
        }
        return {std::nullopt, status_};
    }

    ModelCommands& commands_;
    const LocalStatus status_;
    const Placement placement_;
    std::unordered_map<FlatObjectCommands*, NewRows> heldBack_;
};

/// Runs the batch over the records, logging how long it took and turning SQLite's failures into the database's.
void UpsertAll(UpsertBatch batch, std::span<const HubServerRecord> records, LocalStatus status,
               const CancellationToken& cancellation) {
    QElapsedTimer watch;
    watch.start();
    int written = 0;
    const auto report =
        qScopeGuard([&] { Log::LogDebug("Database upsert took {}ms for '{}' record(s)", watch.elapsed(), written); });
    try {
        for (const HubServerRecord& record : records) {
            if (status == LocalStatus::Deleted) {
                Log::LogTrace("Delete record by upsert. Type: {}; UID: {}; HashNumber: {};", record.Type, record.Uid,
                              record.HashNumber);
            }
            batch.Add(record);
            // Counted before the cancellation is looked at: a cancelled batch still writes the record in progress.
            ++written;
            if (cancellation.IsCancellationRequested())
                break;
        }
        batch.Flush();
    } catch (const SqliteException& error) {
        HandleSqLiteException(error);
    }
    cancellation.ThrowIfCancellationRequested();
}

} // namespace

void RowWriter::Upsert(std::span<const HubServerRecord> records, LocalStatus status,
                       const CancellationToken& cancellation) const {
    UpsertAll(UpsertBatch(commands_, status), records, status, cancellation);
}

void RowWriter::WriteOnce(std::span<const HubServerRecord> records, bool besideLocalChanges,
                          const CancellationToken& cancellation) const {
    const Placement placement = besideLocalChanges ? Placement::OnceBesideLocalChanges : Placement::Once;
    UpsertAll(UpsertBatch(commands_, LocalStatus::Upserted, placement), records, LocalStatus::Upserted, cancellation);
}

QStringList RowWriter::Update(const BaseObjectDefinition& definition, const QString& uid,
                              const ValueMap& fields) const {
    commands_.RequireCurrentNumbering(definition);
    const QStringList columns = definition.GetAllFields();
    if (columns.isEmpty())
        return {};
    FlatObjectCommands& table = commands_.OfTable(definition.Name);
    const std::optional<DatabaseRecord> before = table.FindAdopted(uid, definition.HashNumber);
    if (!before)
        return {};

    ValueMap changes;
    for (const QString& column : columns) {
        if (const Value* given = fields.Find(column); given && !IsSameAmount(*given, StoredValue(*before, column)))
            changes.Set(column, *given);
    }
    Overwrite(table, before, LocalStatus::Adopted, changes);

    // Only SQLite knows what a value has become in its column, so the stored forms are compared.
    const DatabaseRecord after = table.FindAdopted(uid, definition.HashNumber).value();
    QStringList changed = changes.Keys();
    changed.removeIf([&](const QString& column) { return StoredValue(*before, column) == StoredValue(after, column); });
    return changed;
}

std::vector<DatabaseRecord> RowWriter::UpdateField(const QString& objectType, const QString& uid,
                                                   const QString& fieldName, const Value& value) const {
    std::vector<DatabaseRecord> rows;
    for (const int hashNumber : UpdateFieldOfPlaces(objectType, uid, LocalStatus::Adopted, fieldName, value))
        rows.push_back(commands_.OfTable(objectType).FindAdopted(uid, hashNumber).value());
    return rows;
}

void RowWriter::UpdateTemporaryField(const QString& objectType, const QString& uid, const QString& fieldName,
                                     const Value& value) const {
    UpdateFieldOfPlaces(objectType, uid, LocalStatus::Upserted, fieldName, value);
}

/// Returns the hash numbers of the rows that were there.
std::vector<int> RowWriter::UpdateFieldOfPlaces(const QString& objectType, const QString& uid, LocalStatus status,
                                                const QString& fieldName, const Value& value) const {
    std::vector<int> updated;
    for (const auto* place : commands_.Model().HashIds().GetAffectedBaseObjectDefinitions(objectType, fieldName)) {
        if (commands_.OfTable(objectType).UpdateColumn(uid, place->HashNumber, status, fieldName, value))
            updated.push_back(place->HashNumber);
    }
    return updated;
}

void RowWriter::Delete(std::span<const DatabaseRecord> records) const {
    // The places in the order of their first record: a place that the model does not know stops the deletion there,
    // after the places before it.
    std::vector<std::pair<int, QStringList>> uidsByHashNumber;
    for (const DatabaseRecord& record : records) {
        Log::LogInfo("Delete record. Type: {}; UID: {}; HashNumber: {};", record.TableName, record.Uid,
                     record.HashNumber);
        auto place = std::ranges::find(uidsByHashNumber, record.HashNumber, &std::pair<int, QStringList>::first);
        if (place == uidsByHashNumber.end())
            place = uidsByHashNumber.insert(place, {record.HashNumber, {}});
        place->second.append(record.Uid);
    }
    for (const auto& [hashNumber, uids] : uidsByHashNumber)
        commands_.OfNode(commands_.Model().HashIds().GetDataModelDefinitionFromHashNumber(hashNumber)).Delete(uids);
}

} // namespace Korvid
