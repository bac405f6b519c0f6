/*
 * Finds the way from a stored record up to the root objects that contain it, and from a link
 * between two types to the places in the model that it touches. One small set of orders, parts and
 * a customer serves the root and search tests. Looking up roots includes cancelled orders, whereas
 * the search shows visible ones only. The helpers turn the results into short texts so that a
 * whole answer can be compared at once.
 */
#include "data/roots/AffectedBusinessObjectHelper.h"
#include "data/roots/RootLookup.h"
#include "support/core/ExpectThrows.h"
#include "support/data/TestData.h"

namespace Korvid {
namespace {

using namespace AffectedBusinessObjectHelper;

/// The part "seal" is on two lines of an open order, and on one each of a completed and a cancelled order.
class RootsTest : public testing::Test {
protected:
    RootsTest() {
        data.Insert({
            SampleRecord("Order", "open", {{"Status", "scheduled"}, {"Subject", "Pump leaks"}, {"Customer", "c1"}}),
            SampleRecord("Order", "done", {{"Status", "completed"}, {"Customer", "c1"}}),
            SampleRecord("Order", "hidden", {{"Status", "cancelled"}, {"Subject", "Pump"}}),
            SampleRecord("Order.Customer", "c1", {{"Name", "Harbour Bakery"}}),
            SampleRecord("Order.Parts", "l1", {{"Order", "open"}, {"Part", "seal"}}),
            SampleRecord("Order.Parts", "l2", {{"Order", "open"}, {"Part", "seal"}}),
            SampleRecord("Order.Parts", "l3", {{"Order", "done"}, {"Part", "seal"}}),
            SampleRecord("Order.Parts", "l4", {{"Order", "hidden"}, {"Part", "seal"}}),
            SampleRecord("Order.Parts", "orphan", {{"Part", "seal"}}),
            SampleRecord("Order.Parts.Part", "seal", {{"Name", "Pump seal"}}),
            SampleRecord("Part", "seal", {{"Name", "Pump seal"}}),
        });
    }

    // Sorted so that the expected texts do not depend on the order in which roots are found.
    // Repeats are not removed here, so a root reported twice would show.
    QString RootsOf(const QString& type, const QString& uid) {
        QStringList roots;
        for (const auto& root : Await(GetRootObjectIdsForRecordAsync(data.Database.Manager(), type, uid)))
            roots.append(root.BusinessObjectType + ":" + root.RootUid);
        roots.sort();
        return roots.join(' ');
    }

    // Gives one entry per root, followed by the records that matched below it. Only the entries
    // are sorted; the matches keep the order in which the search delivers them.
    QString Search(const QString& text, const QStringList& types) {
        QStringList lines;
        for (const auto& hits : Await(data->SearchAsync(text, types))) {
            for (const SearchHit& hit : hits) {
                QString line = hit.BusinessObjectType + ":" + hit.BusinessObjectUid;
                for (const SearchHitDetail& detail : hit.Hits)
                    line += " " + detail.ObjectType + "/" + detail.ObjectUid;
                lines.append(line);
            }
        }
        lines.sort();
        return lines.join(", ");
    }

    static QString HashIdsOf(const Definitions& places) {
        QStringList ids;
        for (const BaseObjectDefinition* place : places)
            ids.append(place->HashId);
        return ids.join(' ');
    }

    TestData data;
};

TEST_F(RootsTest, ARecordBelongsToEveryRootAboveItsCopiesEvenAHiddenOne) {
    // The part is reached through four order lines, but the open order, which has two of them,
    // appears once. Part:seal is the separate copy that is a root itself.
    EXPECT_EQ(RootsOf("Part", "seal"), "Order:done Order:hidden Order:open Part:seal");
    // An order is its own root and also counts for each view that shows it.
    EXPECT_EQ(RootsOf("Order", "open"), "Order:open Order_Next:open Order_Open:open");
    // The line names no order, so the way up ends before any root and the result is empty, without
    // an error.
    EXPECT_EQ(RootsOf("OrderPart", "orphan"), "");
    EXPECT_EQ(RootsOf("Part", "none"), "");
}

TEST_F(RootsTest, ASearchGroupsItsHitsUnderTheVisibleRootsOfTheSearchedTypes) {
    // The order "done" matches only through its part, and "open" through its subject and its part.
    // The cancelled order would match in both ways but is left out.
    EXPECT_EQ(Search("pump", {"Order", "Part"}),
              "Order:done Part/seal, Order:open Order/open Part/seal, Part:seal Part/seal");
    // Both "open" and "done" have this customer, but only the open one is in the view.
    EXPECT_EQ(Search("bakery", {"Order_Open"}), "Order_Open:open Customer/c1");
    EXPECT_EQ(Search("pump", {"Customer"}), "");
    // Order and Part could be searched together above; with a view among the types, a second type
    // is refused.
    EXPECT_THROWS(Search("pump", {"Order_Open", "Part"}), InvalidOperationException, "Current Count: 2");

    const CancellationSource cancelled;
    cancelled.Cancel();
    EXPECT_THROW(Await(data->SearchAsync("pump", {"Order"}, cancelled.Token())), OperationCanceledException);
}

TEST_F(RootsTest, ALinkTouchesThePlacesOnBothOfItsSides) {
    const auto model = SampleModel();
    // Equipment has two places in the model, and the second list gives the Customer lookup below
    // each of them.
    const auto relation =
        GetAffectedBusinessObjectDefinitionsForRelation(*model, "Equipment", "Customer", "Equipment", "Customer");
    EXPECT_EQ(HashIdsOf(relation.Children), "Customer.Equipment Equipment");
    EXPECT_EQ(HashIdsOf(relation.ParentsBelowChild), "Customer.Equipment.Customer Equipment.Customer");

    data.Insert("Equipment", "e1");
    // This form also asks the database where the record is. e1 is stored only at the place
    // Equipment, and Customer.Equipment.Customer is not among the children.
    const auto lookup = Await(GetAffectedBusinessObjectDefinitionsForLookupAsync(
        *data.Database.Manager(), model, "Customer", "Customer", "Equipment", "e1"));
    EXPECT_EQ(HashIdsOf(lookup.Children), "Equipment.Customer");
    EXPECT_EQ(HashIdsOf(lookup.ParentsBelowChild), "Customer.Equipment");
    EXPECT_EQ(HashIdsOf(GetAffectedRelationDefinitions(*model, "Order", "Parts")), "Order.Parts");
    // An unknown type gives an empty list instead of an exception.
    EXPECT_EQ(HashIdsOf(GetAffectedLookupDefinitions(*model, "Nothing", "Parts")), "");
}

} // namespace
} // namespace Korvid
