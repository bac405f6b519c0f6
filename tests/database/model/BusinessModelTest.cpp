/*
 * Checks how a business model is built from two JSON documents, one with the trees of business
 * objects and views and one with the flat tables. Parsing gives each node a number and links it to
 * its parent. Business objects and views are then found by name, and nodes by hash id, number or
 * type. The model can also be written to a stored form and read back, where the numbers must hold.
 * Small inline documents pin down numbering and refusals, while the shared sample model serves the
 * checks of links, views and storage.
 */
#include "database/model/BusinessModel.h"

#include "database/model/UserPropertiesForDatabase.h"
#include "support/core/ExpectThrows.h"
#include "support/database/SampleModel.h"

namespace Korvid {
namespace {

using testing::ElementsAre;

// Parsing takes the trees and the tables as separate documents, so tests that look at trees alone
// pass this valid but empty table document.
const QByteArray NoTables = R"({"dataModelFlat": {}})";

// Relations come before lookups in the document, and the business objects are not in alphabetical order.
const QByteArray TwoTrees = R"({"METADATA": {"Version": "7"}, "DataModel": {
    "Z": {"Root": {"NAME": "Z", "HashID": "z", "unknown": 1,
        "relations": {"R": {"definition": {"name": "Y", "hashId": "y"}}},
        "lookups": {"L": {"readOnly": true, "definition": {"name": "X", "hashId": "x",
            "relations": {"C": {"definition": {"name": "Y", "hashId": "c"}}}}}},
        "fields": {"b": {"type": "string"}, "a": {"type": "string", "readOnly": true}}}},
    "A": {"root": {"name": "A", "hashId": "a"}}},
    "views": {"Z": {"One": {"root": {"name": "X", "hashId": "x"}}}, "A": {"Two": {"root": {"name": "X", "hashId": "x"}}}}})";

// Reduces nodes to their unique names, the name followed by the number ("Y3"), so that one
// comparison covers identity, numbering and order.
QStringList Numbered(const std::vector<const BaseObjectDefinition*>& nodes) {
    QStringList names;
    for (const BaseObjectDefinition* node : nodes)
        names.append(node->UniqueName());
    return names;
}

// Numbers run depth first. Z is 1, its lookup L is 2, the relation C below that lookup is 3, then
// Z's own relation R is 4 and the next business object A is 5. Sorting the objects by name or
// taking relations first would change these values.
TEST(BusinessModel, NumbersNodesInDocumentOrderWithLookupsFirst) {
    // The document also mixes the case of its keys ("METADATA", "Root", "HashID") and holds an
    // unknown key; parsing has to accept both.
    const auto model = BusinessModel::Parse(TwoTrees, NoTables);

    EXPECT_EQ(model->Version(), "7");
    EXPECT_THAT(Numbered(model->GetBusinessDefinition("Z").TraverseDefinitions()), ElementsAre("Z1", "X2", "Y3", "Y4"));
    EXPECT_EQ(model->HashIds().GetHashNumber("a"), 5);
    EXPECT_THAT(Numbered(model->HashIds().GetDataModelDefinitionsFromType("Y")), ElementsAre("Y3", "Y4"));
    // The roots of both views repeat the hash id "x" and so share number 2 with the lookup node in
    // Z's tree. The node of the data model comes first, then the views in document order.
    EXPECT_THAT(model->HashIds().GetDefinitionsFromHashNumber(2),
                ElementsAre(&PlaceOf("x", *model), model->GetBusinessDefinition("Z_One").Root,
                            model->GetBusinessDefinition("A_Two").Root));
    // Fields keep document order, "b" before "a", and the lookup L follows them; the relation R
    // does not count as a field. Of the three, "a" and L are read-only, which leaves "b"
    // writeable.
    EXPECT_THAT(PlaceOf("z", *model).GetAllFields(), ElementsAre("b", "a", "L"));
    EXPECT_THAT(PlaceOf("z", *model).GetAllWriteableFields(), ElementsAre("b"));
    EXPECT_THROWS(model->HashIds().GetDataModelDefinitionsFromType("Q"), ArgumentException,
                  "Definition with type 'Q' is not known.");
}

TEST(BusinessModel, LinksEveryNodeToItsParentAndOwner) {
    const BaseObjectDefinition& entries = PlaceOf("Order.TimeEntries");

    // Compares addresses: the link a node came in by must be the very object its parent holds, not
    // an equal copy.
    EXPECT_EQ(entries.IncomingLink, PlaceOf("Order").TryGetRelation("TimeEntries"));
    EXPECT_EQ(entries.IncomingLink->ParentDefinition, &PlaceOf("Order"));
    EXPECT_EQ(entries.IncomingLink->RelationType, RelationType::Relation);
    EXPECT_EQ(entries.BusinessDefinition->Name, "Order");
    EXPECT_EQ(entries.GetReverseRelationDefinition("TimeEntries").LookupName, "Order");
    // Whether a node has a filter is decided by the relation leading to it, so two nodes below the
    // same order can differ.
    EXPECT_TRUE(entries.HasFilter());
    EXPECT_FALSE(PlaceOf("Order.Parts").HasFilter());
    // A flat definition stands in no tree and has no incoming link. The question is therefore
    // refused instead of being answered with false.
    EXPECT_THROWS(SampleModel()->GetFlatDefinition("Order").HasFilter(), InvalidOperationException, "no link");
}

TEST(BusinessModel, FindsViewsByTheirTwoPartName) {
    const IBusinessDefinition& view = SampleModel()->GetBusinessDefinition("Order_Next");
    // With the second argument true, the result keeps the view's name and filter but has the root
    // of the business object in the data model.
    const IBusinessDefinition& stored = SampleModel()->GetBusinessDefinition("Order_Next", true);

    EXPECT_EQ(view.AsView()->Limit, 3);
    EXPECT_EQ(stored.Root, &PlaceOf("Order"));
    EXPECT_EQ(stored.Filter, view.Filter);
    EXPECT_EQ(stored.Name, "Next");
    // Such a result borrows its root from another tree, and traversing it is refused. The view
    // fetched without the flag owns its root and can be traversed.
    EXPECT_THROWS(stored.TraverseDefinitions(), NotSupportedException,
                  "The root definition of the view 'Next' cannot be traversed.");
    EXPECT_THAT(view.TraverseDefinitions(), testing::Contains(view.Root));
    EXPECT_THROWS(SampleModel()->GetBusinessDefinition("Order_Nope"), ArgumentException,
                  "Business object or view not found. Name: 'Order_Nope'");
}

// An underscore separates business object and view, yet may also be part of either name.
// "Work_Order" resolves because a business object bears that whole name. With three parts the
// split would be ambiguous, so the name is refused even where the document holds a view that would
// fit.
TEST(BusinessModel, ANameOfMoreThanTwoPartsNamesNoView) {
    const auto model = BusinessModel::Parse(R"({"dataModel": {
        "Work_Order": {"root": {"name": "Work_Order", "hashId": "w"}}, "A": {"root": {"name": "A", "hashId": "a"}}},
        "views": {"Work_Order": {"Open": {"root": {"name": "Work_Order", "hashId": "w"}}},
                  "A": {"B_C": {"root": {"name": "A", "hashId": "a"}}}}})",
                                            NoTables);

    EXPECT_EQ(model->GetBusinessDefinition("Work_Order").Root->Name, "Work_Order");
    // For a name that means a business object the flag changes nothing, and both calls return the
    // same instance.
    EXPECT_EQ(&model->GetBusinessDefinition("Work_Order", true), &model->GetBusinessDefinition("Work_Order"));
    // The first name would need the split after the second part, the other after the first. Both
    // views exist in the document, so what is refused here is the form of the name.
    for (const QString& name : {u"Work_Order_Open"_s, u"A_B_C"_s}) {
        for (const bool doNotReturnView : {false, true}) {
            EXPECT_THROWS(model->GetBusinessDefinition(name, doNotReturnView), ArgumentException,
                          Format("Business object or view not found. Name: '{}'", name));
        }
    }
}

TEST(BusinessModel, ComesBackFromStorageUnchanged) {
    const StoredBusinessModel stored = SampleModel()->ToStored();
    const auto model = BusinessModel::FromStored(stored);

    // Storing the restored model again must give the same text, which shows that the round trip
    // loses nothing the stored form can express. The checks below look at properties that the
    // restored objects must offer again.
    EXPECT_EQ(model->ToStored().Definitions, stored.Definitions);
    EXPECT_EQ(model->DataModelFlat().Keys(), SampleModel()->DataModelFlat().Keys());
    const BaseObjectDefinition& order = PlaceOf("Order", *model);
    EXPECT_TRUE(order.Attachments->IsOfflineMode());
    EXPECT_TRUE(order.TryGetField("Number")->ReadOnly);
    EXPECT_EQ(*order.TryGetField("Status")->PossibleValues.Find("inProgress"), "In progress");
    const RelationField& entries = *order.TryGetRelation("TimeEntries");
    EXPECT_EQ(std::tie(entries.SortBy, entries.Sort, entries.Limit), std::tuple("Start", "descending", 20));
    EXPECT_EQ(entries.Filter["field"], "IsVoided");
    EXPECT_EQ(entries.Definition->GetReverseRelationDefinition("TimeEntries").RelationType, "Order");
    EXPECT_EQ(model->GetBusinessDefinition("Order_Open").AsView()->SortBy, "ScheduledStart");
}

// A node's number is written into its rows as `$hashNumber`, so new views must adopt the numbers
// already in use. Parsed alone, TwoTrees gives "x" the number 2; joined to the stored model, the
// root of view Z_One has to carry 40.
TEST(BusinessModel, StoredNumbersHoldAlsoForNewViews) {
    const auto stored =
        BusinessModel::FromStored({R"({"X": {"root": {"name": "X", "hashId": "x", "hashNumber": 40}}})", "{}", "null"});
    const auto model = stored->WithViewsOf(*BusinessModel::Parse(TwoTrees, NoTables));

    EXPECT_EQ(model->GetBusinessDefinition("X").Root->HashNumber, 40);
    EXPECT_EQ(model->GetBusinessDefinition("Z_One").Root->HashNumber, 40);
}

// Each case pairs a tree and a table document with a part of the expected message. The message
// names the path to the faulty element, such as R/limit, so that the place can be found in a large
// document.
TEST(BusinessModel, AMalformedDocumentIsRefusedWithItsPlace) {
    // A data model without objects is valid, so in the cases that use it the error must come from
    // the table document.
    const QByteArray noObjects = R"({"dataModel": {}})";
    const std::tuple<QByteArray, QByteArray, QString> cases[] = {
        {R"({"dataModel": )", NoTables, "Invalid business model at businessmodel.json: "},
        {"[]", NoTables, "businessmodel.json: Expected an object."},
        {"{}", NoTables, "businessmodel.json/dataModel: It is missing."},
        {R"({"dataModel": {"A": {}}})", NoTables, "dataModel/A/root: It is missing."},
        {R"({"dataModel": {"A": {"root": {"name": "A"}}}})", NoTables, "A/root/hashId: It is missing."},
        {R"({"dataModel": {"A": {"root": {"name": "A", "hashId": "a", "lookups": {"L": {}}}}}})", NoTables,
         "root/lookups/L/definition: It is missing."},
        {R"({"dataModel": {"A": {"root": {"name": "A", "hashId": "a", "relations": {"R": {"limit": 1.5}}}}}})",
         NoTables, "R/limit: Expected a whole number."},
        {R"({"dataModel": {"A": {"root": {"name": "A", "hashId": "a"}}, "B": {"root": {"name": "B", "hashId": "a"}}}})",
         NoTables, "B/root: Two definitions have the hash id 'a'."},
        {R"({"dataModel": {}, "views": {"A": {"V": {"root": {"name": "A", "hashId": "a"}}}}})", NoTables,
         "views/A/V/root: Definition with hash id 'a' is not known."},
        {noObjects, R"({"dataModelFlat": {"A": {"fields": {"f": {"type": "Integer"}}}}})",
         "A/fields/f: Type 'Integer' is not supported. Could not convert into database type."},
        {noObjects, R"({"dataModelFlat": {"$Modification": {}}})", "reserved"},
        {noObjects, R"({"dataModelFlat": {"A": {}, "a": {}}})", "Two tables have the name 'a'."},
    };
    // SQLite compares table names without regard to case, which is why "A" and "a" in the last
    // case count as the same table.
    for (const auto& [tree, flat, message] : cases)
        EXPECT_THROWS(BusinessModel::Parse(tree, flat), FormatException, message);
}

// Of the three property maps, the second is the one whose values can be asked for by name. "name"
// is in the first map and yields nullopt, just as a property that does not exist would.
TEST(UserPropertiesForDatabase, ComesBackFromJsonAndOffersOnlyCustomAttributesToFilters) {
    const UserPropertiesForDatabase user{
        {{"name", "Ada"}}, {{"region", "North"}}, {{"admin", "false"}}, "u1", "scope", "env", "hash"};

    EXPECT_EQ(UserPropertiesForDatabase::FromJson(user.ToJson()), user);
    EXPECT_EQ(user.GetRawUserProperty("region"), "North");
    EXPECT_EQ(user.GetRawUserProperty("name"), std::nullopt);
}

} // namespace
} // namespace Korvid
