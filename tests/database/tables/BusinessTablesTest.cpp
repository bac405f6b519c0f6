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
    void InstallType(const QString& name, const ValueMap& fieldTypes) { InstallTypes({{name, fieldTypes}}); }

    /// A model with these business objects, in this order; the hash id of each is its name.
    void InstallTypes(const std::vector<std::pair<QString, ValueMap>>& types) {
        // Parse takes two documents, so each node is entered twice: below "root" in the nested
        // model and directly under its name in the flat one. Both have to describe the same types.
        ValueMap dataModel;
        ValueMap flat;
        for (const auto& [name, fieldTypes] : types) {
            ValueMap fields;
            for (const auto& [field, type] : fieldTypes)
                fields.Set(field, ValueMap{{"type", type}});
            // Put and Stored find the type by this id, which is why tests with a single type pass
            // "root" to them.
            const QString hashId = types.size() == 1 ? u"root"_s : name;
            const ValueMap node{{"name", name}, {"hashId", hashId}, {"fields", fields}};
            dataModel.Set(name, ValueMap{{"root", node}});
            flat.Set(name, node);
        }
        Install(BusinessModel::Parse(ToJson(ValueMap{{"dataModel", dataModel}}),
                                     ToJson(ValueMap{{"dataModelFlat", flat}})));
    }

    QStringList Texts(const QString& sql) { return PreparedSQLiteCommand(connection, sql).ExecuteTextQuery(); }
};

TEST_F(BusinessTablesTest, ATableHasTheSystemColumnsThenFieldsThenLookups) {
    EXPECT_THAT(Texts("SELECT name || ' ' || type FROM pragma_table_info('Equipment')"),
                ElementsAre("$id INTEGER", "$uid TEXT", "$hashNumber INTEGER", "$localStatus INTEGER", "Id TEXT",
                            "Name TEXT", "SerialNumber TEXT", "Location TEXT", "InstalledOn INTEGER",
                            "OperatingHours REAL", "ServiceContract TEXT", "Customer TEXT"));
    // The outer parentheses are needed: the preprocessor would take the comma inside the braces
    // for the end of the macro's first argument.
    EXPECT_THROWS((Table{"T", {}}.BuildCreateTableStatement()), DatabaseException,
                  "Cannot create a table without columns. Table: T");
}

TEST_F(BusinessTablesTest, HostileNamesAreJustNames) {
    // Both names mix SQLite's quote characters with a statement end, comment marks and
    // placeholders. A name that is pasted unescaped, or formatted a second time, breaks the
    // statement or runs the DROP on `$Kept`.
    const QString type = "x`\"'; DROP TABLE `$Kept`; -- {0} %1 ?";
    const QString field = "a` = 1, \"b\" [c] 'd' ? @e)";
    connection.Execute("CREATE TABLE `$Kept` (a)");
    // "select" is an SQL keyword, "rank" is a column that FTS5 reserves for itself, and "$uid" is
    // also the name of a system column.
    InstallType(type, {{field, "string"}, {"select", "integer"}, {"rank", "string"}, {"$uid", "string"}});

    // The row goes through insert, adoption and update, so each of these statements has to quote
    // the names. Only the update writes "second", which the filter and both searches look for.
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
    // SQLite creates sqlite_sequence itself and does not let it be dropped, so it is left out.
    // `$Kept` belongs to no model and must outlive the removal.
    EXPECT_THAT(Texts("SELECT name FROM sqlite_master WHERE name != 'sqlite_sequence'"), ElementsAre("$Kept"));
}

TEST_F(BusinessTablesTest, ATypeWithoutTextIsStoredButNotSearched) {
    InstallType("Meter_fts", {{"Reading", "number"}});
    Put("root", "m", {{"Reading", 123.5}});

    // With no string field there is nothing to index. Recreating must cope with that, and a search
    // must come back empty instead of failing on an index that does not exist.
    tables.DropAndRecreateFtsTables(*model);

    EXPECT_EQ(Stored("root", "m", "Reading"), 123.5);
    EXPECT_EQ(Uids(Reader().Search("123", {"Meter_fts"})), "");
}

TEST_F(BusinessTablesTest, TypesNamedLikeAnotherOnesIndexKeepTheirOwnIndices) {
    // "Part_fts" and "part_FTS_data" are the names that the index of "Part" would have, or would create beside it.
    InstallTypes({{"Part", {{"Name", "string"}}},
                  {"Part_fts", {{"Label", "string"}}},
                  {"part_FTS_data", {{"Note", "string"}}},
                  {"Part_2", {{"Code", "string"}}}});
    Put("Part", "p", {{"Name", "gasket"}});
    Put("Part_fts", "f", {{"Label", "gasket label"}});
    Put("part_FTS_data", "d", {{"Note", "gasket note"}});
    Put("Part_2", "2", {{"Code", "gasket code"}});

    // SQLite compares table names without regard to case, so "part_FTS_data" would collide with a
    // "Part_fts_data". The second round repeats the searches because dropping an index by a
    // guessed name could take another type's table with it.
    for (const bool recreated : {false, true}) {
        SCOPED_TRACE(recreated ? "recreated" : "created");
        if (recreated)
            tables.DropAndRecreateFtsTables(*model);
        EXPECT_EQ(Uids(Reader().Search("gasket", {"Part"})), "p");
        EXPECT_EQ(Uids(Reader().Search("label", {"Part_fts"})), "f");
        EXPECT_EQ(Uids(Reader().Search("note", {"part_FTS_data"})), "d");
        EXPECT_EQ(Uids(Reader().Search("code", {"Part_2"})), "2");
    }
    // The recreated index must still follow updates: "washer" is found and "gasket" no longer is,
    // so the old entry has been taken out as well.
    Writer().UpdateField("Part", "p", "Name", "washer");
    EXPECT_EQ(Uids(Reader().Search("washer", {"Part"})), "p");
    EXPECT_EQ(Uids(Reader().Search("gasket", {"Part"})), "");

    tables.RemoveDataTables();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite%'"), 0);
}

TEST_F(BusinessTablesTest, RowsStoredBeforeTheTriggersAreFoundAfterARebuild) {
    // Tables made this way do not pass new rows on to the index, so the first search finds
    // nothing. The rebuild then has to fill the index from the rows already stored.
    tables.RemoveDataTables();
    tables.CreateTablesWithFts(*model);
    Put("Part", "p", {{"Name", "Gasket"}});
    EXPECT_EQ(Uids(Reader().Search("gasket", {"Part"})), "");

    tables.RebuildFtsTables(*model);

    EXPECT_EQ(Uids(Reader().Search("gasket", {"Part"})), "p");
}

TEST_F(BusinessTablesTest, LookupAndStagedIndicesCanBeDroppedAndCreatedRepeatedly) {
    const QString indices = "SELECT COUNT(*) FROM sqlite_master WHERE name LIKE '%IndexFor%' OR name LIKE '$Staged%'";
    // Left by an earlier model in which parts had a lookup.
    connection.Execute("CREATE INDEX `IndexForPart` ON `Part` (`Name`)");
    // `IndexForPart` matches no lookup of the present model and has to go all the same. The second
    // call finds nothing left to drop and must not fail.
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
