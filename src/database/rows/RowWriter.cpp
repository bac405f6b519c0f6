#include "database/rows/RowWriter.h"

#include "database/model/BusinessModel.h"
#include "database/rows/ModelCommands.h"
#include "database/sqlite/SqliteException.h"
#include "foundation/logging/Log.h"

#include <QElapsedTimer>
#include <QScopeGuard>

#include <map>

namespace Korvid {
namespace {

const Value& StoredValue(const DatabaseRecord& row, const QString& column) {
    const Value* value = row.DatabaseFields.Find(column);
    if (!value)
        throw ArgumentException(Format("Unknown column '{}' for record of type '{}'.", column, row.TableName));
    return *value;
}

/// A value for every column: the given one, or else that of the base row, or else NULL.
std::vector<Value> Merge(const QStringList& columns, const ValueMap& fields,
                         const std::optional<DatabaseRecord>& base) {
    std::vector<Value> values;
    values.reserve(columns.size() + 3); // room for the statement's other parameters
    for (const QString& column : columns) {
        const Value* given = fields.Find(column);
        values.push_back(given ? *given : base ? StoredValue(*base, column) : Value::Null());
    }
    return values;
}

/// An amount is stored as text, where "12.50" and "12.5" differ.
bool IsSameAmount(const Value& given, const Value& stored) {
    return given.IsDecimal() && stored.IsString() && Decimal::TryParse(stored.AsString()) == given.AsDecimal();
}

} // namespace

void RowWriter::Upsert(std::span<const HubServerRecord> records, LocalStatus status,
                       const CancellationToken& cancellation) const {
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
            UpsertOne(record, status);
            cancellation.ThrowIfCancellationRequested();
            ++written;
        }
    } catch (const SqliteException& error) {
        HandleSqLiteException(error);
    }
}

void RowWriter::UpsertOne(const HubServerRecord& record, LocalStatus status) const {
    // A missing uid would be stored as the empty text, and all such records would share one row.
    if (record.Uid.isEmpty())
        throw ArgumentException(Format("A record of type '{}' has no uid.", record.Type));
    FlatObjectCommands& table = commands_.OfTable(record.Type);
    const bool isDownload = status != LocalStatus::Adopted;
    const std::optional<DatabaseRecord> base =
        isDownload ? table.FindLatest(record.Uid, record.HashNumber) : table.FindAdopted(record.Uid, record.HashNumber);
    std::vector<Value> values = Merge(table.Columns(), record.Fields, base);
    if (base && (base->LocalStatus != LocalStatus::Adopted) == isDownload)
        table.Update(base->Id, status, std::move(values));
    else
        table.Insert(record.Uid, record.HashNumber, status, std::move(values));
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
    table.Update(before->Id, LocalStatus::Adopted, Merge(table.Columns(), changes, before));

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
    std::map<int, QStringList> uidsByHashNumber;
    for (const DatabaseRecord& record : records) {
        Log::LogInfo("Delete record. Type: {}; UID: {}; HashNumber: {};", record.TableName, record.Uid,
                     record.HashNumber);
        uidsByHashNumber[record.HashNumber].append(record.Uid);
    }
    for (const auto& [hashNumber, uids] : uidsByHashNumber)
        commands_.OfNode(commands_.Model().HashIds().GetDataModelDefinitionFromHashNumber(hashNumber)).Delete(uids);
}

} // namespace Korvid
