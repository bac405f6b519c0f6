#pragma once

#include "database/rows/ModelCommands.h"
#include "database/rows/RowAdoption.h"
#include "database/rows/RowReader.h"
#include "database/rows/RowWriter.h"
#include "database/sqlite/SqliteConnection.h"
#include "database/tables/BusinessTables.h"
#include "support/core/ExpectThrows.h"
#include "support/database/SampleModel.h"
#include "support/time/ManualClock.h"

#include <QTemporaryDir>

namespace Korvid {

/// A real file with the sample model's tables, for a user in Berlin at noon on 31 March 2024.
class RowsTest : public testing::Test {
protected:
    void SetUp() override {
        connection.Create();
        Install(SampleModel());
    }

    void Install(std::shared_ptr<const BusinessModel> newModel) {
        model = std::move(newModel);
        connection.Atomically([&] {
            tables.RemoveDataTables();
            tables.CreateTablesWithFts(*model);
            tables.CreateFtsTriggers(*model);
            tables.CreateIndices(*model);
        });
        SignIn();
    }

    void SignIn() { commands.emplace(connection, model, user, clock); }

    RowReader Reader() { return RowReader(*commands); }
    RowWriter Writer() { return RowWriter(*commands); }
    RowAdoption Adoption() { return RowAdoption(*commands); }

    void Put(const QString& hashId, const QString& uid, const ValueMap& fields = {},
             LocalStatus status = LocalStatus::Adopted) {
        const BaseObjectDefinition& place = PlaceOf(hashId, *model);
        Writer().Upsert(std::array{HubServerRecord{place.Name, uid, place.HashNumber, fields}}, status);
    }

    /// The uids in the order of the rows, joined by blanks.
    static QString Uids(const std::vector<DatabaseRecord>& records) {
        QStringList uids;
        for (const DatabaseRecord& record : records)
            uids.append(record.Uid);
        return uids.join(u' ');
    }

    /// The uids that pass the filter, sorted and joined by blanks.
    QString Matching(const QString& businessName, const QString& filter) {
        QStringList uids = Reader().QueryUidsByFilter(model->GetBusinessDefinition(businessName), filter);
        uids.sort();
        return uids.join(u' ');
    }

    /// A field of the adopted row, whatever the place's filter; undefined when there is no such row.
    Value Stored(const QString& hashId, const QString& uid, const QString& field) {
        const BaseObjectDefinition& place = PlaceOf(hashId, *model);
        for (const DatabaseRecord& row : Reader().Query(place.Name, {uid})) {
            if (row.HashNumber == place.HashNumber)
                return row.DatabaseFields.At(field);
        }
        return {};
    }

    qint64 Scalar(const QString& sql) { return PreparedSQLiteCommand(connection, sql).ExecuteScalar(); }

    QTemporaryDir folder;
    SqliteConnection connection{folder.filePath("data.db")};
    BusinessTables tables{connection};
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(u"2024-03-31T12:00:00+02:00", "Europe/Berlin");
    UserPropertiesForDatabase user{.UserId = "me"};
    std::shared_ptr<const BusinessModel> model;
    std::optional<ModelCommands> commands;
};

} // namespace Korvid
