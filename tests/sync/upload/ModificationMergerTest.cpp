/*
 * Checks how the recorded changes of an object are folded into the modification that is sent to
 * the hub. Records are added in the order in which they were made, and the order matters: a delete
 * discards what came before it, and a later value replaces an earlier one. The helpers build
 * records and expected results for the same object, so a case states just its operations and
 * values. The remaining tests cover the day of a date, records that lack details and records that
 * cannot be merged.
 */
#include "sync/upload/ModificationMerger.h"

#include "database/modifications/ModificationRecord.h"
#include "support/core/ExpectThrows.h"
#include "support/database/SampleModel.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

// The records share one object and the sequence number 7, which the error message for an invalid
// operation quotes. An empty fieldType stands for a record that does not state its type.
ModificationRecord Change(const QString& operation, const QString& field = {}, const Value& value = nullptr,
                          const QString& fieldType = "string") {
    return {.ObjectUid = "o1",
            .ObjectType = "Order",
            .Field = field,
            .SequenceNumber = 7,
            .OperationType = operation,
            .DataModelType = fieldType,
            .UidFieldName = "Id",
            .StoredValue = value};
}

QList<Modification> Merged(const std::vector<ModificationRecord>& records, const QTimeZone& zone = QTimeZone::utc()) {
    // The zone decides which day a date field falls on; other values do not depend on it here.
    ModificationMerger merger(*SampleModel(), zone);
    for (const ModificationRecord& record : records)
        merger.Add(record);
    return merger.Modifications();
}

QList<Modification> One(const QString& operation, const ValueMap& fields = {}, const ValueMap& lookups = {}) {
    return {{.Type = "Order",
             .Uid = "o1",
             .Fields = fields,
             .Lookups = lookups,
             .OperationType = operation,
             .UidFieldName = "Id"}};
}

// Half an hour before midnight in UTC, so that a wrong shift to the east would show as April 15.
const DateTime Evening = DateTime::Parse(u"2025-04-14T23:30:00Z");

TEST(ModificationMerger, FoldsTheRecordsOfAnObjectIntoOneModification) {
    const LogCapture log;
    // Updates go to the fields, set and unset to the lookups, where unset leaves a null. What a
    // delete means depends on whether the hub knows the object. If the records begin with a
    // create, it does not, and create with delete leaves nothing. Otherwise delete followed by
    // create becomes an update with the values recorded after the delete: "Leak" is dropped,
    // Priority 2 and Customer c2 remain.
    const std::pair<std::vector<ModificationRecord>, QList<Modification>> cases[] = {
        {{Change("create"), Change("set", "Customer", "c1"), Change("update", "Subject", "Leak"),
          Change("update", "Priority", 2, "integer")},
         One("create", {{"Subject", "Leak"}, {"Priority", 2}}, {{"Customer", "c1"}})},
        {{Change("update", "Subject", "Leak"), Change("update", "Subject", nullptr)},
         One("update", {{"Subject", nullptr}})},
        {{Change("set", "Customer", "c1"), Change("unset", "Customer")}, One("update", {}, {{"Customer", nullptr}})},
        {{Change("update", "DueDate", Evening, "date"), Change("update", "ScheduledStart", Evening, "dateTime")},
         One("update", {{"DueDate", "2025-04-14"}, {"ScheduledStart", Evening}})},
        {{Change("create"), Change("update", "Subject", "Leak"), Change("delete")}, {}},
        {{Change("update", "Subject", "Leak"), Change("unset", "Customer"), Change("delete")}, One("delete")},
        {{Change("update", "Subject", "Leak"), Change("delete"), Change("create"), Change("set", "Customer", "c2"),
          Change("update", "Priority", 2, "integer")},
         One("update", {{"Priority", 2}}, {{"Customer", "c2"}})},
        {{Change("delete"), Change("create"), Change("delete")}, One("delete")},
        {{Change("create"), Change("delete"), Change("create"), Change("update", "Subject", "Again")},
         One("create", {{"Subject", "Again"}})},
    };
    for (const auto& [records, expected] : cases)
        EXPECT_EQ(Merged(records), expected) << records.back().ToString().toStdString();
    // Complete records must not cause the warning about deprecated ones.
    EXPECT_EQ(log.Text(LogLevel::Warn), "");
}

TEST(ModificationMerger, SendsTheDayOfADateAsTheDeviceShowsItUnlessItIsADayOfTheHub) {
    const QTimeZone east("UTC+02:00"), west("UTC-05:00");
    // 22:00 UTC is 00:00 of the 15th at UTC+2, and 02:30 UTC is 21:30 of the 14th at UTC-5.
    // Exactly midnight in UTC is taken as a plain day and not shifted; at UTC-5 it would otherwise
    // become 19:00 of the 14th.
    const std::tuple<const char*, QTimeZone, const char*> cases[] = {
        {"2025-04-14T22:00:00Z", east, "2025-04-15"}, // midnight on the device
        {"2025-04-15T21:59:00Z", east, "2025-04-15"},
        {"2025-04-15T05:00:00Z", west, "2025-04-15"}, // midnight on the device
        {"2025-04-15T02:30:00Z", west, "2025-04-14"}, // the evening before on the device
        {"2025-04-15T00:00:00Z", east, "2025-04-15"}, // as the hub server and date texts give a day
        {"2025-04-15T00:00:00Z", west, "2025-04-15"},
    };
    for (const auto& [stored, zone, day] : cases) {
        EXPECT_EQ(Merged({Change("update", "DueDate", DateTime::Parse(QString(stored)), "date")}, zone),
                  One("update", {{"DueDate", day}}))
            << stored << " " << zone.id().toStdString();
    }
}

TEST(ModificationMerger, AsksTheModelOnlyForWhatARecordLacks) {
    const LogCapture log;
    // Without type and uid field the merger has to look both up in the model, which knows DueDate
    // as a date and so yields the bare day.
    ModificationRecord legacy = Change("update", "DueDate", Evening, {});
    legacy.UidFieldName.clear();
    EXPECT_EQ(Merged({legacy}), One("update", {{"DueDate", "2025-04-14"}}));
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "Deprecated modification was detected."));
    // Here the model is needed for the type but has no such field, so the merge fails.
    EXPECT_THROWS(Merged({Change("update", "Gone", 1, {})}), ArgumentException, "'Order.Gone'");

    // The record states its type and uid field itself, so it can still be sent although the model
    // does not know the object type.
    ModificationRecord ofDroppedType = Change("update", "Subject", "Leak");
    ofDroppedType.ObjectType = "Dropped";
    EXPECT_EQ(Merged({ofDroppedType, ofDroppedType}).size(), 1);
}

TEST(ModificationMerger, RefusesUnknownOperationsAndSkipsRecordsWithoutAField) {
    const LogCapture log;
    EXPECT_THROWS(Merged({Change("merge", "Subject")}), ArgumentException,
                  "Invalid operation type in modification '7'");
    // An invalid operation is refused as the first record of an object and also as a later one,
    // with different messages.
    EXPECT_THROWS(Merged({Change("create"), Change("merge", "Subject")}), ArgumentException, "is not supported");
    // An update without a field is logged as fatal but skipped, and the create before it is still
    // sent.
    EXPECT_EQ(Merged({Change("create"), Change("update")}), One("create"));
    EXPECT_TRUE(log.Contains(LogLevel::Fatal, "without a defined field"));
}

} // namespace
} // namespace Korvid
