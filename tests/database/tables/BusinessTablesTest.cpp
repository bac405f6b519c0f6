#include "database/rows/RowsTest.h"
#include "database/tables/Table.h"
#include "foundation/errors/DatabaseExceptions.h"
#include "foundation/values/Json.h"

namespace Korvid {
namespace {

using testing::ElementsAre;

class BusinessTablesTest : public RowsTest {
protected:
    /// A model with one business object, whose hash id is "root".
    void InstallType(const QString& name, const ValueMap& fieldTypes) {
        ValueMap fields;
        for (const auto& [field, type] : fieldTypes)
            fields.Set(field, ValueMap{{"type", type}});
        const ValueMap node{{"name", name}, {"hashId", "root"}, {"fields", fields}};
        Install(BusinessModel::Parse(ToJson(ValueMap{{"dataModel", ValueMap{{name, ValueMap{{"root", node}}}}}}),
                                     ToJson(ValueMap{{"dataModelFlat", ValueMap{{name, node}}}})));
    }

    QStringList Texts(const QString& sql) { return PreparedSQLiteCommand(connection, sql).ExecuteTextQuery(); }
};

TEST_F(BusinessTablesTest, ATableHasTheSystemColumnsThenFieldsThenLookups) {
    EXPECT_THAT(Texts("SELECT name || ' ' || type FROM pragma_table_info('Equipment')"),
                ElementsAre("$id INTEGER", "$uid TEXT", "$hashNumber INTEGER", "$localStatus INTEGER", "Id TEXT",
                            "Name TEXT", "SerialNumber TEXT", "Location TEXT", "InstalledOn INTEGER",
                            "OperatingHours REAL", "ServiceContract TEXT", "Customer TEXT"));
    EXPECT_THROWS((Table{"T", {}}.BuildCreateTableStatement()), DatabaseException,
                  "Cannot create a table without columns. Table: T");
}

TEST_F(BusinessTablesTest, HostileNamesAreJustNames) {
    const QString type = "x`\"'; DROP TABLE `$Kept`; -- {0} %1 ?";
    const QString field = "a` = 1, \"b\" [c] 'd' ? @e)";
    connection.Execute("CREATE TABLE `$Kept` (a)");
    InstallType(type, {{field, "string"}, {"select", "integer"}, {"rank", "string"}, {"$uid", "string"}});

    Put("root", "u'1", {{field, "first"}, {"select", 1}, {"rank", "high"}}, LocalStatus::Upserted);
    Adoption().AdoptObjectRecords(false);
    Writer().UpdateField(type, "u'1", field, "second");

    const QString filter = ToJsonString(ValueMap{{"operator", "=="}, {"field", field}, {"value", "second"}});
    const ValueList sort{ValueMap{{"additionType", "sort"}, {"field", field}, {"order", "ascending"}}};
    EXPECT_THAT(Reader().QueryUidsByFilter(model->GetBusinessDefinition(type), filter, sort), ElementsAre("u'1"));
    EXPECT_EQ(Uids(Reader().Search("second", {type})), "u'1");
    tables.DropAndRecreateFtsTables(*model);
    EXPECT_EQ(Uids(Reader().Search("second", {type})), "u'1");

    tables.RemoveDataTables();
    EXPECT_THAT(Texts("SELECT name FROM sqlite_master WHERE name != 'sqlite_sequence'"), ElementsAre("$Kept"));
}

TEST_F(BusinessTablesTest, ATypeWithoutTextIsStoredButNotSearched) {
    InstallType("Meter_fts", {{"Reading", "number"}});
    Put("root", "m", {{"Reading", 123.5}});

    tables.DropAndRecreateFtsTables(*model);

    EXPECT_EQ(Stored("root", "m", "Reading"), 123.5);
    EXPECT_EQ(Uids(Reader().Search("123", {"Meter_fts"})), "");
}

TEST_F(BusinessTablesTest, RowsStoredBeforeTheTriggersAreFoundAfterARebuild) {
    tables.RemoveDataTables();
    tables.CreateTablesWithFts(*model);
    Put("Part", "p", {{"Name", "Gasket"}});
    EXPECT_EQ(Uids(Reader().Search("gasket", {"Part"})), "");

    tables.RebuildFtsTables(*model);

    EXPECT_EQ(Uids(Reader().Search("gasket", {"Part"})), "p");
}

TEST_F(BusinessTablesTest, LookupAndStagedIndicesCanBeDroppedAndCreatedRepeatedly) {
    const QString indices = "SELECT COUNT(*) FROM sqlite_master WHERE name LIKE '%IndexFor%' OR name LIKE '$Staged%'";
    tables.DropIndices(*model);
    tables.DropIndices(*model);
    EXPECT_EQ(Scalar(indices), 0);

    tables.CreateIndices(*model);
    tables.CreateIndices(*model);
    EXPECT_THAT(Texts("SELECT name FROM pragma_index_info('IndexForOrder')"), ElementsAre("Customer", "Equipment"));
    EXPECT_THAT(Texts("SELECT name FROM pragma_index_info('$StagedOrder')"), ElementsAre("$localStatus"));
}

} // namespace
} // namespace Korvid
