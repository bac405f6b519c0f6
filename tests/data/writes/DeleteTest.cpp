/*
 * Deletes records and removes them from relations, then checks the rows left at each place, the
 * modifications recorded for the hub and the roots queued to carry them. One record can be stored
 * at several places under the same uid, so the tests look at whole tables to see whether every
 * copy was changed. Deleting unsets the references to a record before it is deleted, while
 * removing a child only unsets its parent and drops the copies that are no longer needed.
 * Modifications add up over the saves of a test, so later checks count from an earlier size.
 */
#include "support/data/EditingTest.h"

namespace Korvid {
namespace {

/// Also a customer whose pump is a root too, and three lines of the order, two of them for the same part.
class DeleteTest : public EditingTest {
protected:
    DeleteTest() {
        // c1 and e1 are each stored twice, as a root and below the other. The part p1 is also
        // stored as a target of the order's lines, next to its root record.
        data.Insert({SampleRecord("Customer", "c1"), SampleRecord("Customer", "c2"),
                     SampleRecord("Customer.Equipment", "e1", {{"Customer", "c1"}}),
                     SampleRecord("Equipment", "e1", {{"Customer", "c1"}}), SampleRecord("Equipment.Customer", "c1"),
                     SampleRecord("Order.Parts", "l1", {{"Order", "o1"}, {"Part", "p1"}, {"Position", 1}}),
                     SampleRecord("Order.Parts", "l2", {{"Order", "o1"}, {"Part", "p1"}, {"Position", 2}}),
                     SampleRecord("Order.Parts", "l3", {{"Order", "o1"}, {"Position", 3}}),
                     SampleRecord("Order.Parts.Part", "p1")});
        data.Js.Run("order = await load('Order', 'o1'); customer = await load('Customer', 'c1')");
    }

    // Sorted so that tests do not depend on the order in which the affected roots are queued.
    QStringList SortedRoots() const {
        QStringList roots = data.QueuedRoots();
        roots.sort();
        return roots;
    }
    // Gives one entry for each row, so a record stored at two places shows its uid twice.
    ValueList Uids(const QString& table) const {
        return data.Database.Column(Format("SELECT `$uid` FROM `{}` ORDER BY 1", table));
    }
};

TEST_F(DeleteTest, EachReferrerIsUnsetOnceThenEveryCopyIsDeleted) {
    data.Insert("Order", "o2", {{"Status", "cancelled"}, {"Customer", "c1"}});
    data.Save("await api.deleteAsync(customer)");

    QStringList recorded = data.Modifications();
    // Stops the test on a wrong count, because taking the last entry needs a list that is not
    // empty.
    ASSERT_EQ(recorded.size(), 3);
    EXPECT_EQ(recorded.takeLast(), "delete Customer c1");
    // The delete has to come last, but the order of the unsets before it is left open.
    recorded.sort();
    EXPECT_EQ(recorded, (QStringList{"unset Equipment e1 Customer", "unset Order o2 Customer"}));
    EXPECT_EQ(Uids("Customer"), ValueList{"c2"});
    // Both rows of e1 lose their customer, although the hub gets a single unset for them.
    EXPECT_EQ(data.Database.Column("SELECT Customer FROM Equipment"), (ValueList{nullptr, nullptr}));
    EXPECT_EQ(SortedRoots(), (QStringList{"Customer c1", "Equipment e1", "Order o2"}));
    EXPECT_EQ(data.Js.Eval("uidsOf(await all('Customer'))"), "c2");

    // Deleting the same object again records nothing, so the total stays at three.
    data.Save("await api.deleteAsync(customer)");
    EXPECT_EQ(data.Modifications().size(), 3);
}

TEST_F(DeleteTest, AttachmentLinksKeepTheirReferenceAndChildrenCanFollowTheirParent) {
    data.Insert("Order._attachmentLink", "link", {{"Order", "o1"}});
    // The line is deleted after its parent within one save, and its delete travels with the order,
    // the only root queued.
    data.Save("await api.deleteAsync(order); await api.deleteAsync(order.Parts[0])");
    QStringList recorded = data.Modifications();
    ASSERT_EQ(recorded.size(), 5);
    // Sorts just the three unsets; the two deletes after them must keep their order.
    std::sort(recorded.begin(), recorded.begin() + 3);
    EXPECT_EQ(recorded, (QStringList{"unset OrderPart l1 Order", "unset OrderPart l2 Order", "unset OrderPart l3 Order",
                                     "delete Order o1", "delete OrderPart l1"}));
    EXPECT_EQ(data.Database.Column("SELECT `Order` FROM _attachmentLink"), ValueList{"o1"});
    EXPECT_EQ(data.QueuedRoots(), QStringList{"Order o1"});
}

TEST_F(DeleteTest, ARemovedChildTakesItsLookupTargetOnlyAsTheLastReferrer) {
    // l1 and l2 both refer to p1. Without l1 the copy below the lines is still needed by l2, so
    // both rows of p1 stay; without l2 that copy goes and only the root remains.
    data.Save("await api.removeAsync(order, 'Parts', order.Parts[0])");
    EXPECT_EQ(Uids("Part"), (ValueList{"p1", "p1"}));
    data.Save("await api.removeAsync(order, 'Parts', order.Parts[1])");
    EXPECT_EQ(Uids("Part"), ValueList{"p1"});
    EXPECT_EQ(Uids("OrderPart"), ValueList{"l3"});
    // The removed lines and the dropped copy of the part are not recorded as deletes, since at the
    // hub only the tie to the order ends.
    EXPECT_EQ(data.Modifications(), (QStringList{"unset OrderPart l1 Order", "unset OrderPart l2 Order"}));
    EXPECT_EQ(data.Js.Eval("uidsOf((await load('Order', 'o1')).Parts)"), "l3");
}

TEST_F(DeleteTest, ARemovedChildStaysARootAndNoLongerShowsItsParent) {
    EXPECT_EQ(data.Js.Eval("(await load('Equipment', 'e1')).Customer.$uid"), "c1");
    data.Save("await api.removeAsync(customer, 'Equipment', customer.Equipment[0])");
    // The row below the customer is gone and the root row stays, now without its customer.
    EXPECT_EQ(Uids("Equipment"), ValueList{"e1"});
    EXPECT_EQ(data.Js.Eval("(await load('Equipment', 'e1')).Customer == null"), true);
    EXPECT_EQ(SortedRoots(), (QStringList{"Customer c1", "Equipment e1"}));
}

TEST_F(DeleteTest, ARecordThatTheSaveTookOffTheDeviceIsStillDeletedAtTheHub) {
    // Stores o1 anew with a reference to e2, whose only copy is the one below the order.
    data.Insert({SampleRecord("Order", "o1", {{"Status", "scheduled"}, {"Equipment", "e2"}}),
                 SampleRecord("Order.Equipment", "e2")});
    const std::pair<const char*, QStringList> cases[] = {
        {"const line = order.Parts[2]; await api.removeAsync(order, 'Parts', line); await api.deleteAsync(line)",
         {"unset OrderPart l3 Order", "delete OrderPart l3"}},
        {"const pump = order.Equipment; await api.setAsync(order, 'Equipment', null); await api.deleteAsync(pump)",
         {"unset Order o1 Equipment", "delete Equipment e2"}},
    };
    for (const auto& [body, expected] : cases) {
        // Loads the order again because the fixture read it before it had its equipment, which the
        // second case needs. In both cases the first write removes the record's only row, so the
        // delete has to work from the script's object.
        data.Js.Run("order = await load('Order', 'o1')");
        const int before = data.Modifications().size();
        EXPECT_EQ(data.ErrorOfSave(body), QString()) << body;
        EXPECT_EQ(data.Modifications().mid(before), expected) << body;
        EXPECT_EQ(data.QueuedRoots().last(), "Order o1") << body;
    }
}

// The line's parent went in an earlier save, so a save that only deletes the line has no root to
// queue it under and is refused. Once the save also updates a customer, that customer's root
// carries the delete.
TEST_F(DeleteTest, AChildThatALaterSaveDeletesAfterItsParentNeedsARootToTravelWith) {
    data.Save("await api.deleteAsync(order)");
    const int before = data.Modifications().size();
    EXPECT_TRUE(data.ErrorOfSave("await api.deleteAsync(order.Parts[0])").contains("would never be sent"));
    // The refused save leaves no trace among the modifications.
    EXPECT_EQ(data.Modifications().size(), before);

    data.Save("await api.deleteAsync(order.Parts[0]); await api.updateAsync(customer, { City: 'Graz' })");
    EXPECT_EQ(data.Modifications().mid(before), (QStringList{"delete OrderPart l1", "update Customer c1 City"}));
    EXPECT_TRUE(data.QueuedRoots().contains("Customer c1"));
}

TEST_F(DeleteTest, BadArgumentsAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"deleteAsync({ $uid: 'o1' })", "'delete'.\\nGiven object does not contain an uid, hash number or type."},
        {"removeAsync(order, 'Parts', null)", "'RemoveAsync'.\\nRelation cannot be null."},
        {"removeAsync(order, 'Nope', {})", "denied.\\nPermission Denied: 'Order' does not define a relation called"},
        {"removeAsync(order, null, order.Parts[0])", "'RemoveAsync'.\\nValue cannot be null. (Parameter 'property')"},
        {"removeAsync(order, 'Parts', {})", "'$type' is not given or malformed."},
        {"removeAsync(order, 'Parts', { ...order.Parts[0], $type: 'Part' })", "is not in the relation 'Parts'"},
        {"removeAsync(await load('Customer', 'c2'), 'Equipment', customer.Equipment[0])", "is not in the relation"},
        {"deleteAsync({ $uid: 'o1', $type: 'x'.repeat(100000), $hashNumber: 1 })", "'delete'.\\nDefinition with type"},
    };
    // The last case has a type name of 100000 characters, which the limit on the message's length
    // below is meant for.
    for (const auto& [call, expected] : cases) {
        const QString error = data.ErrorOfSave(Format("await api.{}", call));
        EXPECT_TRUE(error.contains(expected)) << call << ": " << error.toStdString();
        // A script's name is quoted in part.
        EXPECT_LT(error.size(), 600) << call;
    }
    EXPECT_EQ(data.Modifications(), QStringList());
}

} // namespace
} // namespace Korvid
