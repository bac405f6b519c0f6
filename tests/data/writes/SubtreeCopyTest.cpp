/*
 * Saves a lookup from a visit to a site and checks which rows of the site's machines and makers
 * are copied below the visit, taken away again or rolled back. VisitModel defines the places and
 * InsertVisitAndSite stores the originals. The fixture then saves SetSite, so its tests start with
 * the copies in place. The failure test builds its own data, because its trigger has to exist
 * before the first copy is made.
 */
#include "support/data/TestData.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

/// Sites are stored with all their machines. A visit shows its site with only the active ones, and each one's maker.
std::shared_ptr<const BusinessModel> VisitModel() {
    const QByteArray name = R"("fields": {"Name": {"name": "Name", "type": "string"}})";
    // The hash id is the path of the place, such as Visit.Site.Machines, so one type gets a
    // different id at each place. The comma before the rest is written only when there is a rest,
    // as JSON allows no trailing one.
    const auto node = [&](const QByteArray& type, const QByteArray& hashId, const QByteArray& rest = {}) {
        return R"({"uidFieldName": "Id", "name": ")" + type + R"(", "hashId": ")" + hashId + R"(", )" + name +
               (rest.isEmpty() ? "}" : ", " + rest + "}");
    };
    // The rules stand directly before "definition", so a caller must end them with a comma.
    const auto link = [](const QByteArray& linkName, const QByteArray& target, const QByteArray& rules = {}) {
        return '"' + linkName + R"(": {"name": ")" + linkName + R"(", )" + rules + R"("definition": )" + target + "}";
    };
    const auto machine = [&](const QByteArray& path) {
        return node("Machine", path,
                    R"("lookups": {)" + link("Site", node("Site", path + ".Site")) + ", " +
                        link("Maker", node("Maker", path + ".Maker"), R"("readOnly": true, )") +
                        R"(}, "reverseLookups": {"Site":
                            {"lookupName": "Site", "relationName": "Machines", "relationType": "Site"}})");
    };
    // Only the visit's site is given rules. The machines of a site that is a root of its own are
    // neither filtered nor read-only.
    const auto site = [&](const QByteArray& path, const QByteArray& rules = {}) {
        return node("Site", path, R"("relations": {)" + link("Machines", machine(path + ".Machines"), rules) + "}");
    };
    const QByteArray active = R"("readOnly": true, "filter": {"operator": "!=", "field": "Name", "value": "Scrap"}, )";
    const QByteArray visit = node("Visit", "Visit", R"("lookups": {)" + link("Site", site("Visit.Site", active)) + "}");
    return BusinessModel::Parse(
        R"({"dataModel": {"Site": {"root": )" + site("Site") + R"(}, "Visit": {"root": )" + visit + "}}}",
        R"({"dataModelFlat": {"Site": )" + site("Site") + R"(, "Visit": )" + visit + R"(, "Machine": )" +
            machine("Machine") + R"(, "Maker": )" + node("Maker", "Maker") + "}}");
}

/// A visit and a site with two machines, an active one and a scrapped one.
void InsertVisitAndSite(TestData& data) {
    data.Insert("Visit", "v1");
    data.Insert("Site", "s1");
    // The name decides about the copy: 'Press' passes the filter of the visit's site and 'Scrap'
    // does not.
    data.Insert("Site.Machines", "m1", {{"Name", "Press"}, {"Site", "s1"}, {"Maker", "k1"}});
    data.Insert("Site.Machines", "m2", {{"Name", "Scrap"}, {"Site", "s1"}, {"Maker", "k2"}});
    data.Insert("Site.Machines.Maker", "k1", {{"Name", "North"}});
    data.Insert("Site.Machines.Maker", "k2", {{"Name", "South"}});
}

// Gives one uid for each stored row, so a record that is stored at two places is listed twice.
ValueList Rows(const TestData& data, const QString& type) {
    return data.Database.Column(Format("SELECT `$uid` FROM {} ORDER BY `$uid`", type));
}

// Has no semicolon, so a script can go on with .then. The leading await then applies to the whole
// chain, and .then takes up the promise of setAsync itself.
const QString SetSite = u"await api.setAsync(await load('Visit', 'v1'), 'Site', await load('Site', 's1'))"_s;

class SubtreeCopyTest : public testing::Test {
protected:
    SubtreeCopyTest() {
        InsertVisitAndSite(data);
        data.Save(SetSite);
    }

    // Hides the function of the same name, which therefore has to be called with its namespace.
    ValueList Rows(const QString& type) const { return Korvid::Rows(data, type); }

    // Declared before the data, so it captures from the moment the data is built.
    LogCapture log;
    TestData data{VisitModel()};
};

TEST_F(SubtreeCopyTest, AllBelowATargetIsCopiedExceptWhatAFilterRejects) {
    EXPECT_EQ(data.Js.Eval("(await load('Visit', 'v1')).Site.Machines.map(machine => machine.Maker.Name).join()"),
              "North");
    // The second m1 is the copy below the visit. The scrapped m2 has just its original, and its
    // maker k2 likewise.
    EXPECT_EQ(Rows("Machine"), (ValueList{"m1", "m1", "m2"}));
    EXPECT_EQ(Rows("Maker"), (ValueList{"k1", "k1", "k2"}));
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "Rollback subtree creation"));
    // The copies are not recorded as modifications, only the lookup that caused them.
    EXPECT_EQ(data.Modifications(), QStringList{"set Visit v1 Site"});
}

TEST_F(SubtreeCopyTest, ClearingTheLookupTakesTheCopiesAway) {
    data.Save("await api.setAsync(await load('Visit', 'v1'), 'Site', null)");
    EXPECT_EQ(Rows("Machine"), (ValueList{"m1", "m2"}));
    EXPECT_EQ(Rows("Maker"), (ValueList{"k1", "k2"}));
}

TEST_F(SubtreeCopyTest, ReadOnlyLinksAreDenied) {
    // The script does not declare the variable, so it stays visible to the two saves below.
    data.Js.Run("site = (await load('Visit', 'v1')).Site");
    EXPECT_TRUE(data.ErrorOfSave("await api.addAsync(site, 'Machines', { $type: 'Machine' })")
                    .endsWith("'Site' defines a relation called 'Machines' but it is not writable by definition."));
    EXPECT_TRUE(data.ErrorOfSave("await api.setAsync(site.Machines[0], 'Maker', null)")
                    .endsWith("'Machine' defines a lookup called 'Maker' but it is not writable by definition."));
}

TEST(SubtreeCopyFailureTest, ACopyThatFailsUnderAFilterLeavesNothingAndTheDatabaseTakesTheNextWrites) {
    const LogCapture log;
    TestData data{VisitModel()};
    InsertVisitAndSite(data);
    // The active machine's copy is refused once its maker has been copied below it.
    data.Database.Execute("CREATE TRIGGER refuse BEFORE INSERT ON Machine WHEN NEW.Name = 'Press' "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QString rename = u"await api.updateAsync(await load('Visit', 'v1'), { Name: 'Checked' });"_s;

    // The script takes the failure up and commits the rest.
    EXPECT_EQ(data.Save("const failure = await " + SetSite + ".then(() => '', error => error.message);" + rename +
                        "return failure"),
              "DataManager Error: Cannot perform operation of type 'SetAsync'.\\nConstraint Violation: refused.");
    // The rename was committed although the set before it in the same save had failed, so the
    // failure undid its own writes and not the whole save.
    EXPECT_EQ(data.Database.Column("SELECT Name FROM Visit"), ValueList{"Checked"});
    EXPECT_EQ(data.Modifications(), QStringList{"update Visit v1 Name"});
    // Or it does not, and nothing is stored.
    EXPECT_TRUE(data.ErrorOfSave(SetSite).endsWith("refused."));
    // A single k1 shows that the maker's copy, made before the machine was refused, is gone too.
    EXPECT_EQ(Rows(data, "Maker"), (ValueList{"k1", "k2"}));
    EXPECT_EQ(Rows(data, "Machine"), (ValueList{"m1", "m2"}));

    data.Database.Execute("DROP TRIGGER refuse");
    data.Save(SetSite);
    EXPECT_EQ(Rows(data, "Machine"), (ValueList{"m1", "m1", "m2"}));
}

} // namespace
} // namespace Korvid
