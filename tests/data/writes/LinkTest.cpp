/*
 * Links records through relations and lookups and checks how the stored copies, the recorded
 * modifications and the queued roots follow. A record is kept as a separate row at each place
 * where it is shown, so one link can add, move or drop several rows while the hub gets a single
 * "set" or "unset". The fixture's globals are copies from particular places, and several tests
 * depend on which copy a script passes. The last test checks that refused calls write nothing,
 * even if the script catches the error and the save goes on.
 */
#include "support/data/EditingTest.h"

namespace Korvid {
namespace {

/// Also two customers, of whom the first has a pump.
class LinkTest : public EditingTest {
protected:
    LinkTest() {
        data.Insert("Customer", "c1", {{"Name", "Alpha"}, {"Phone", "123"}});
        data.Insert("Customer", "c2", {{"Name", "Beta"}});
        data.Insert("Customer.Equipment", "e1", {{"Name", "Pump"}, {"Customer", "c1"}});
        // The destructuring relies on c1 being listed before c2. `pump` is the copy of e1 below
        // its customer; the fixture stores no root row for it.
        data.Js.Run("[order, alpha, beta] = [await load('Order', 'o1'), ...await all('Customer')];"
                    "pump = (await load('Customer', 'c1')).Equipment[0];");
    }

    /// A column of all rows at one place, by uid.
    ValueList Stored(const QString& hashId, const QString& column = "$uid") const {
        // One table holds the rows of several places, and the hash number tells them apart.
        const BaseObjectDefinition& place = PlaceOf(hashId);
        return data.Database.Column(Format("SELECT `{}` FROM `{}` WHERE `$hashNumber` = {} ORDER BY `$uid`", column,
                                           place.Name, place.HashNumber));
    }
};

TEST_F(LinkTest, ANewChildIsRecordedAsCreateThenTheUpdatesThenSet) {
    // Id is passed but not recorded, while IsVoided is recorded although its value is false, so a
    // false value does not count as missing.
    const Value uid = data.Save("entry = await api.addAsync(order, 'TimeEntries',"
                                "{ $type: 'TimeEntry', Id: 'ignored', Minutes: 30, Note: 'Drive', IsVoided: false });"
                                "return entry.$uid");
    const QString entry = "TimeEntry " + uid.AsString();
    EXPECT_EQ(data.Modifications(),
              (QStringList{"create " + entry, "update " + entry + " Minutes", "update " + entry + " Note",
                           "update " + entry + " IsVoided", "set " + entry + " Order"}));
    // The new entry is sent with its order and is not queued as a root of its own.
    EXPECT_EQ(data.QueuedRoots(), QStringList{"Order o1"});
    EXPECT_EQ(data.Js.Eval("uidsOf((await load('Order', 'o1')).TimeEntries)"), uid);

    // `entry` is still usable in a later save, which finds the stored row through the object that
    // addAsync returned.
    data.Save("await api.updateAsync(entry, { Minutes: 45 })");
    EXPECT_EQ(Stored("Order.TimeEntries", "Minutes"), ValueList{45});
}

TEST_F(LinkTest, ANewChildComesBackWithTheScriptsOwnValues) {
    // The returned record keeps the moment object and even the array `extra`, not their stored
    // forms. 86400000 ms is one day, and valueOf gives the same number back.
    EXPECT_EQ(data.Save("const entry = await api.addAsync(order, 'TimeEntries',"
                        "{ $type: 'TimeEntry', Start: moment(86400000), extra: [1, 2] });"
                        "return `${entry.Start.valueOf()} ${entry.extra.join()}`"),
              "86400000 1,2");
}

TEST_F(LinkTest, ANewChildThatIsAlsoARootShowsItsParentThere) {
    // One call stores the fan both below its customer and as a root, where the customer appears as
    // a lookup with its name.
    const QString uid =
        data.Save("return (await api.addAsync(beta, 'Equipment', { $type: 'Equipment', Name: 'Fan' })).$uid")
            .AsString();
    EXPECT_EQ(data.Js.Eval("(await all('Equipment'))[0].Customer.Name"), "Beta");
    EXPECT_EQ(data.QueuedRoots(), (QStringList{"Customer c2", "Equipment " + uid}));
}

TEST_F(LinkTest, AnExistingChildMovesAndBothParentsAreAffected) {
    // The old customer needs no unset: one "set" on the child replaces its parent. Three roots are
    // queued, because the pump leaves c1, arrives at c2 and changes its own customer.
    data.Save("await api.addAsync(beta, 'Equipment', pump)");
    EXPECT_EQ(data.Modifications(), QStringList{"set Equipment e1 Customer"});
    EXPECT_EQ(data.QueuedRoots(), (QStringList{"Customer c1", "Customer c2", "Equipment e1"}));
    EXPECT_EQ(data.Js.Eval("uidsOf((await load('Customer', 'c1')).Equipment)"), "");
    EXPECT_EQ(data.Js.Eval("uidsOf((await load('Customer', 'c2')).Equipment)"), "e1");
    // The copy of the customer below the root is exchanged too; a leftover c1 would show up here
    // as a second uid.
    EXPECT_EQ(Stored("Equipment.Customer"), ValueList{"c2"});
}

TEST_F(LinkTest, AChildKnownOnlyAsALookupIsCopiedWithItsNewParent) {
    // e2 exists only as a lookup of orders, and the script passes no more than its type and uid.
    // The name "Boiler" must therefore come from the stored copy, for the relation as well as for
    // the root.
    data.Insert("Order.Equipment", "e2", {{"Name", "Boiler"}});
    data.Save("await api.addAsync(beta, 'Equipment', { $type: 'Equipment', $uid: 'e2' })");
    EXPECT_EQ(data.Js.Eval("(await load('Customer', 'c2')).Equipment[0].Name"), "Boiler");
    EXPECT_EQ(data.Js.Eval("(await load('Equipment', 'e2')).Customer.Name"), "Beta");
}

TEST_F(LinkTest, AnExistingTargetIsCopiedOnceWithTheFieldsOfThePlace) {
    // Adds a root row for e1, so that a customer can be set at two places with different fields.
    data.Insert("Equipment", "e1", {{"Name", "Pump"}});
    data.Save("await api.setAsync(await load('Equipment', 'e1'), 'Customer', alpha);"
              "await api.setAsync(order, 'Customer', alpha); await api.setAsync(order, 'Customer', alpha)");
    // Setting the same target again is still recorded, although nothing more is copied.
    EXPECT_EQ(data.Modifications(),
              (QStringList{"set Equipment e1 Customer", "set Order o1 Customer", "set Order o1 Customer"}));
    // The copy below Equipment has no phone, because that place does not carry the field, while
    // the one below Order takes "123" from the customer's root row. One value in each list also
    // means one row at each place.
    EXPECT_EQ(Stored("Equipment.Customer", "Phone"), ValueList{nullptr});
    EXPECT_EQ(Stored("Order.Customer", "Phone"), ValueList{"123"});
    EXPECT_EQ(data.Js.Eval("(await load('Order_Open', 'o1')).Customer.Name"), "Alpha");
    EXPECT_TRUE(log.Contains(LogLevel::Trace, "Subtree already exists."));
}

TEST_F(LinkTest, ANewTargetIsCreatedAndThenSet) {
    // The target has no uid, so it is created first, and the lookup is set only once the record
    // exists.
    const QString uid = data.Save("created = await api.setAsync(order, 'Customer', { $type: 'Customer', Name: 'New' });"
                                  "return created.$uid")
                            .AsString();
    EXPECT_EQ(data.Modifications(),
              (QStringList{"create Customer " + uid, "update Customer " + uid + " Name", "set Order o1 Customer"}));
    // The new customer is not queued on its own; it travels with the order that refers to it.
    EXPECT_EQ(data.QueuedRoots(), QStringList{"Order o1"});
    EXPECT_EQ(data.Js.Eval("(await load('Order', 'o1')).Customer.Name"), "New");
    // The returned record belongs to the place below the order, not to the root place of
    // customers.
    EXPECT_EQ(data.Js.Eval("created.$hashNumber"), PlaceOf("Order.Customer").HashNumber);
}

TEST_F(LinkTest, AClearedTargetStaysAtEachPlaceWhereAnotherRecordRefersToIt) {
    // Only the root place has both referrers, and the script clears through the other one.
    data.Insert("Equipment", "e1", {{"Customer", "c1"}});
    // e2 exists only as a root, so it is the one that still needs the copy of c1 below Equipment
    // after e1 has let go of it.
    data.Insert("Equipment", "e2", {{"Customer", "c1"}});
    data.Insert("Equipment.Customer", "c1", {{"Name", "Alpha"}});
    data.Save("await api.setAsync(pump, 'Customer', null)");
    EXPECT_EQ(data.Js.Eval("(await load('Equipment', 'e2')).Customer.Name"), "Alpha");
    EXPECT_EQ(data.QueuedRoots(), (QStringList{"Customer c1", "Equipment e1"}));

    // A missing third argument clears the lookup just as null does. No equipment refers to c1 any
    // more, so its copy below Equipment goes, while the root customers stay.
    data.Save("await api.setAsync(await load('Equipment', 'e2'), 'Customer')");
    EXPECT_EQ(Stored("Equipment.Customer"), ValueList());
    EXPECT_EQ(Stored("Customer"), (ValueList{"c1", "c2"}));
    EXPECT_EQ(data.Modifications(), (QStringList{"unset Equipment e1 Customer", "unset Equipment e2 Customer"}));
}

TEST_F(LinkTest, AReferrerThatAFilterHidesKeepsTheTarget) {
    data.Insert("Order", "o2", {{"Status", "cancelled"}, {"Customer", "c1"}});
    // After the order is cleared, o2 is the only order that still refers to c1. Looking for
    // referrers among filtered rows would miss it and drop a target that is still in use.
    data.Save("await api.setAsync(order, 'Customer', alpha); await api.setAsync(order, 'Customer', null)");
    EXPECT_EQ(Stored("Order.Customer"), ValueList{"c1"});
}

TEST_F(LinkTest, BadArgumentsAreRefusedAndWriteNothing) {
    // Many cases spread a valid record and change a single property, so that the changed uid or
    // type is what the call must refuse.
    const std::pair<const char*, const char*> cases[] = {
        {"setAsync(order, '_attachment', null)", "'SetAsync'.\\nIt is forbidden to add attachments by $SetAsync."},
        {"setAsync(order, 'Parts', null)",
         "'SetAsync' denied.\\nPermission Denied: 'Order' does not define a lookup called 'Parts'."},
        {"setAsync(order, null, alpha)", "'SetAsync'.\\nValue cannot be null. (Parameter 'property')"},
        {"setAsync(order, 'Customer', {})", "'$type' is not given or malformed."},
        {"setAsync(order, 'Customer', pump)", "does not match the definition, it must be 'Customer'"},
        {"setAsync(order, 'Customer', { ...alpha, $uid: 'gone' })", "Given lookup does not exists."},
        {"setAsync(order, 'Customer', { ...alpha, $uid: null })", "A new record must not have"},
        {"setAsync({ ...order, $uid: 'gone' }, 'Customer', { $type: 'Customer' })", "is in no stored business object"},
        {"setAsync({ ...order, $type: 'Part' }, 'Customer', null)", "belongs to 'Order', not 'Part'"},
        {"addAsync(order, '_attachmentLink', {})", "'AddAsync'\\nIt is forbidden to add attachments by $AddAsync."},
        {"addAsync(order, 'Parts', null)", "Relation cannot be null.."},
        {"addAsync(order, 'Customer', alpha)",
         "'AddAsync' denied.\\nPermission Denied: 'Order' does not define a relation called 'Customer'."},
        {"addAsync(order, undefined, pump)", "'AddAsync'\\nValue cannot be null. (Parameter 'property')"},
        {"addAsync(order, 'Parts', { $type: 'Part' })", "does not match the definition, it must be 'OrderPart'"},
        {"addAsync(order, 'Parts', { $type: '' })", "'AddAsync'\\nType of object is missing.."},
        {"addAsync(order, 'Parts', { $type: 'OrderPart', $uid: 'gone' })", "Given relation does not exist."},
        {"addAsync(order, 'TimeEntries', { $type: 'TimeEntry', Minutes: 2.5 })", "cannot hold"},
        {"addAsync({ ...beta, $uid: 'gone' }, 'Equipment', pump)", "is in no stored business object"},
    };
    for (const auto& [call, message] : cases) {
        // The script catches the error, so the save goes on to its end. No rollback hides a
        // partial write, and the empty list below shows that each call was refused before it
        // recorded anything.
        const QString error = data.Save(Format("return api.{}.catch(error => error.message)", call)).ToString();
        EXPECT_TRUE(error.contains(message)) << call << ": " << error;
    }
    EXPECT_EQ(data.Modifications(), QStringList());
}

} // namespace
} // namespace Korvid
