#include "sync/upload/ModificationMerger.h"

#include "database/model/BusinessModel.h"
#include "database/model/TypeParser.h"
#include "database/modifications/ModificationRecord.h"
#include "foundation/logging/Log.h"

namespace Korvid {
namespace {

using namespace ModificationOperation;

bool IsLegacyUpdate(const ModificationRecord& record) {
    return record.OperationType == Update && (record.UidFieldName.isEmpty() || record.DataModelType.isEmpty());
}

} // namespace

void ModificationMerger::Add(const ModificationRecord& record) {
    if (IsLegacyUpdate(record))
        Log::LogWarn("Deprecated modification was detected. Sending modification in legacy mode. {}",
                     record.ToString());

    const auto position = positionsByUid_.constFind(record.ObjectUid);
    if (position == positionsByUid_.cend()) {
        entries_.emplace_back(NewModification(record));
        positionsByUid_.insert(record.ObjectUid, entries_.size() - 1);
        return;
    }

    std::optional<Modification>& entry = entries_[*position];
    if (record.OperationType == Delete) {
        if (entry->OperationType == Create) {
            entry.reset();
            positionsByUid_.erase(position);
        } else {
            // A deletion replaces the object's earlier changes in the block, which would otherwise be sent without it
            // and leave the object on the hub.
            entry = NewModification(record);
        }
    } else if (record.OperationType == Create && entry->OperationType == Delete) {
        // The object is made anew under the uid that the hub knows (an attachment link's uid can be fixed), so the
        // hub keeps it and takes the new values; a "create" would meet the existing object.
        entry = NewModification(record);
        entry->OperationType = Update;
    } else {
        ApplyUpdateModificationForHub(*entry, record);
    }
}

QList<Modification> ModificationMerger::Modifications() const {
    QList<Modification> modifications;
    for (const std::optional<Modification>& entry : entries_) {
        if (entry)
            modifications.append(*entry);
    }
    return modifications;
}

Modification ModificationMerger::NewModification(const ModificationRecord& record) const {
    if (!QStringList{Create, Delete, Update, Set, Unset}.contains(record.OperationType))
        throw ArgumentException(Format("Invalid operation type in modification '{}'", record.SequenceNumber));

    Modification modification{.Type = record.ObjectType,
                              .Uid = record.ObjectUid,
                              .OperationType = record.HasField() ? Update : record.OperationType,
                              .UidFieldName = record.UidFieldName.isEmpty()
                                                  ? model_.GetFlatDefinition(record.ObjectType).UidFieldName
                                                  : record.UidFieldName};
    if (record.HasField())
        ApplyUpdateModificationForHub(modification, record);
    return modification;
}

void ModificationMerger::ApplyUpdateModificationForHub(Modification& modification,
                                                       const ModificationRecord& record) const {
    const Value value = record.GetValueObject();
    if (record.Field.isEmpty()) {
        ReportMissingField(record);
    } else if (record.OperationType == Set || record.OperationType == Unset) {
        modification.Lookups.Set(record.Field, value.IsNullOrUndefined() ? Value::Null() : Value(value.ToString()));
    } else if (record.OperationType == Update) {
        const bool isDay = FieldTypeOf(record) == TypeParser::Types::Date && value.IsDateTime();
        modification.Fields.Set(record.Field, isDay ? Value(DayOf(value.AsDateTime())) : value);
    } else {
        throw ArgumentException(
            Format("This kind of modification is not supported. Modification: '{}'", record.SequenceNumber));
    }
}

// The log keeps only the instant. The hub server's days, and days that scripts write as text, are midnight UTC; any
// other instant comes from a script's date, which means the day that the device's clock shows then.
QString ModificationMerger::DayOf(DateTime date) const {
    const DateTime utc = date.ToUtc();
    const bool isDayOfTheHub = utc.TimeOfDay() == TimeSpan();
    return (isDayOfTheHub ? utc : utc.ToZone(zone_)).Date().toString(Qt::ISODate);
}

// The model is asked only when it must be: a later package may have dropped the type, and its changes are still due.
QString ModificationMerger::FieldTypeOf(const ModificationRecord& record) const {
    if (!record.DataModelType.isEmpty())
        return record.DataModelType;
    if (const Field* field = model_.GetFlatDefinition(record.ObjectType).TryGetField(record.Field))
        return field->Type;
    throw ArgumentException(Format("Modification '{}' is for the unknown field '{}.{}'.", record.SequenceNumber,
                                   record.ObjectType, record.Field));
}

void ModificationMerger::ReportMissingField(const ModificationRecord& record) const {
    const auto* definition = model_.DataModelFlat().Find(record.ObjectType);
    Log::LogFatal("Calling operation for modifications of type 'update' without a defined field. This could indicate "
                  "an internal data error. Skipping this modification. {}, BO {} ({})",
                  record.ToString(), definition ? (*definition)->Name : u"<null>"_s,
                  definition && !(*definition)->HashId.isEmpty() ? (*definition)->HashId : u"<null>"_s);
}

} // namespace Korvid
