/*
 * Runs updateAsync from scripts and checks the stored rows, the recorded modifications, the queued
 * roots, the error texts and the log. The fixture supplies an order 'o1' with the subject 'Leak'.
 * Most tests load a record in a script, save a change and compare what the database then holds.
 * Scripts that share a variable need it to be global, so it is set by Js.Run or Js.Load before the
 * saves that use it.
 */
#include "support/data/EditingTest.h"

namespace Korvid {
namespace {

using UpdateTest = EditingTest;

TEST_F(UpdateTest, EveryCopyChangesAndOnlyTheChangedFieldIsRecordedForEachRoot) {
    const ValueMap pump{{"Name", "Pump"}, {"Location", "Cellar"}, {"Customer", "c1"}};
    data.Insert("Equipment", "e1", pump);
    // The same uid at a second place gives a second row of the pump, below a customer. The update
    // is made through the first row alone.
    data.Insert("Customer.Equipment", "e1", pump);
    data.Insert("Customer", "c1");
    // Name is given with its stored value, so it is no change, and Location alone is recorded.
    data.Save("await api.updateAsync(await load('Equipment', 'e1'), { Name: 'Pump', Location: 'Roof' })");

    EXPECT_EQ(data.Database.Column("SELECT Location FROM Equipment"), (ValueList{"Roof", "Roof"}));
    // Two rows change, but the record is one, so there is one modification. The queue below names
    // both roots that hold a copy.
    EXPECT_EQ(data.Modifications(), QStringList{"update Equipment e1 Location"});
    EXPECT_EQ(data.Database.Column("SELECT Status FROM `$ModificationBlock`"), ValueList{"locked"});
    EXPECT_EQ(data.QueuedRoots(), (QStringList{"Customer c1", "Equipment e1"}));
}

TEST_F(UpdateTest, WhatAQueryGivesCanBeWrittenBackWithoutAChange) {
    // Declared with var in a loaded script, so that the later saves and evaluations find the
    // values.
    data.Js.Load("var values = { Priority: 3, Quote: 12.5, Skills: ['electrical', 'hydraulic'], IsBillable: true,"
                 "DueDate: moment(86400000), Rating: 5, Signature: 'AQI=', EstimatedHours: 0.1, Subject: null };");
    data.Save("await api.updateAsync(await load('Order', 'o1'), values)");
    // One modification for each of the nine names. Null for Subject counts as well, because the
    // order had a subject.
    EXPECT_EQ(data.Modifications().size(), 9);
    // The list of keys makes stringify pick just these fields and write them in this order, so the
    // two texts can be compared as they are.
    EXPECT_EQ(data.Js.Eval("JSON.stringify(await load('Order', 'o1'), Object.keys(values))"),
              data.Js.Eval("JSON.stringify(values)"));

    // Writes back what the query gave, then the skills as one text joined by a semicolon. Both
    // equal what is stored, so the count stays at nine.
    data.Save("const order = await load('Order', 'o1');"
              "await api.updateAsync(order, Object.fromEntries(Object.keys(values).map(name => [name, order[name]])));"
              "await api.updateAsync(order, { Skills: 'electrical;hydraulic' })");
    EXPECT_EQ(data.Modifications().size(), 9);
}

TEST_F(UpdateTest, AReadOnlyFieldIsDeniedAndTakesTheEarlierWritesWithIt) {
    // The subject is written first and without error. The denial that follows is not caught in the
    // script, so the save fails as a whole and the new subject goes with it.
    EXPECT_EQ(
        data.ErrorOfSave(SetSubject("Drip") + "await api.updateAsync(await load('Order', 'o1'), { Number: '7' })"),
        "DataManager Error: Operation of type 'UpdateAsync' denied.\\nPermission Denied: 'Order' defines a field "
        "called 'Number' but it is not writable by definition.");
    // Checks the stored row first, then what a query gives, since either could keep the new
    // subject without the other.
    EXPECT_EQ(StoredSubject(), "Leak");
    EXPECT_EQ(QueriedSubject(), "Leak");
    EXPECT_EQ(data.Modifications(), QStringList());
}

TEST_F(UpdateTest, BadArgumentsAreRefused) {
    data.Js.Run("order = await load('Order', 'o1')");
    // Each pair holds the arguments of updateAsync and a part of the expected error. Spreading the
    // order keeps its system properties valid except for the one that is replaced. Some cases pass
    // no values at all: the record is checked even when there is nothing to write. A double
    // backslash before n stands for a backslash and a letter in the message, not for a line break.
    const std::pair<const char*, const char*> cases[] = {
        {"order, null", "'update'.\\nValues cannot be null."},
        {"null, { Subject: 'x' }", "'update'.\\nGiven object does not contain an uid"},
        {"{ $uid: 'o1' }, {}", "Given object does not contain an uid, hash number or type."},
        {"{ ...order, $type: 'Part' }, {}", "belongs to 'Order', not 'Part'"},
        {"{ ...order, $uid: 'gone' }, { Subject: 'x' }", "is in no stored business object"},
        {"order, { $uid: 'o2' }", "'Order' does not define a field called '$uid'."},
        // A name that may not be written is refused as such, whatever the values before it.
        {"order, { Priority: 'high', $uid: 'o2' }", "denied.\\nPermission Denied: 'Order' does not define a field"},
        {"order, { Priority: 'high', Number: '7' }", "denied.\\nPermission Denied: 'Order' defines a field"},
        {"order, { Priority: 2.5 }", "The integer field 'Order.Priority' cannot hold"},
        {"order, { Priority: 'high' }", "cannot hold"},
        {"order, { Rating: 256 }", "cannot hold"},
        {"order, { EstimatedHours: Infinity }", "cannot hold"},
        {"order, { DueDate: 'soon' }", "cannot hold"},
        {"order, { Subject: {} }", "cannot hold"},
        {"order, { Skills: ['a;b'] }", "cannot hold"},
        // What JSON would make null is not stored as null.
        {"order, { Subject: NaN }", "The string field 'Order.Subject' cannot hold this value: it is NaN."},
        {"order, { DueDate: new Date('x') }", "'Order.DueDate' cannot hold this value: it is an invalid Date."},
        {"order, { Subject: Symbol() }", "cannot hold this value: it is a symbol."},
        {"order, { ['x'.repeat(100000)]: 1 }", "'Order' does not define a field called 'xxx"},
        {"order, { Priority: 'x'.repeat(100000) }", "cannot hold"},
        {"order, { DueDate: 'x'.repeat(100000) }", "cannot hold"},
        {"order, { ScheduledStart: 'x'.repeat(100000) }", "cannot hold"},
        {"order, { EstimatedHours: 'x'.repeat(100000) }", "cannot hold"},
        {"order, { Quote: 'x'.repeat(100000) }", "cannot hold"},
        {"order, { IsBillable: 'x'.repeat(100000) }", "cannot hold"},
        {"order, { Rating: 'x'.repeat(100000) }", "cannot hold"},
        // A system property of another kind is a conversion's error.
        {"{ ...order, $uid: 5 }, {}", "'update'.\\nExpected text but found number 5."},
        {"{ ...order, $hashNumber: 'x'.repeat(100000) }, {}", "'update'.\\nExpected 32-bit integer but found text."},
        {"{ ...order, $hashNumber: '12x' }, {}", "'update'.\\nExpected 32-bit integer but found text."},
        {"{ ...order, $hashNumber: order.$hashNumber + 0.5 }, {}", "'update'.\\nExpected 32-bit integer but found"},
    };
    for (const auto& [arguments, message] : cases) {
        const QString error = data.ErrorOfSave(Format("await api.updateAsync({})", arguments));
        // Compares a part only, as the messages go on with details such as the value that was
        // refused.
        EXPECT_TRUE(error.contains(message)) << arguments << ": " << error;
        // A script's name is quoted in part.
        EXPECT_LT(error.size(), 600) << arguments;
    }
    // Checked once after all cases, so a single modification left by any of them fails the test.
    EXPECT_EQ(data.Modifications(), QStringList());
}

TEST_F(UpdateTest, AHashNumberGivenAsTextNamesItsPlace) {
    // The template puts a space before the number. Text that is a number apart from such a space
    // is accepted, whereas '12x' is refused in the cases above.
    data.Save("const order = await load('Order', 'o1');"
              "await api.updateAsync({ ...order, $hashNumber: ` ${order.$hashNumber}` }, { Subject: 'Drip' })");
    EXPECT_EQ(StoredSubject(), "Drip");
    EXPECT_EQ(data.Modifications(), QStringList{"update Order o1 Subject"});
}

TEST_F(UpdateTest, ARecordThatTheSaveCutOffFromItsRootsStillChangesAndGoesWithTheSave) {
    // Body is saved as one script. LastModification is the entry expected at the end of the list,
    // after those of the step that cut the record off.
    struct Case {
        const char* Name;
        const char* Body;
        QString LastModification;
    };
    // In the first case the equipment e1 is stored below the order and nowhere else. Once the
    // lookup points to e2, no row of e1 is left, yet the update of the old object is still
    // recorded. In the other two cases the deleted order takes its part l1 along in the same way.
    const Case cases[] = {
        {"the lookup moved away from it",
         "const order = await load('Order', 'o1'); const old = order.Equipment;"
         "await api.setAsync(order, 'Equipment', await load('Equipment', 'e2'));"
         "await api.updateAsync(old, { Name: 'Old pump' })",
         "update Equipment e1 Name"},
        {"its parent deleted", "await api.deleteAsync(order); await api.updateAsync(order.Parts[0], { Position: 5 })",
         "update OrderPart l1 Position"},
        {"its parent deleted, then a lookup set",
         "await api.deleteAsync(order); await api.setAsync(order.Parts[0], 'Part', await load('Part', 'p1'))",
         "set OrderPart l1 Part"},
    };
    for (const Case& test : cases) {
        // Hides the fixture's data, so each case starts with an order that still has its equipment
        // and its part.
        TestData data;
        data.Insert({SampleRecord("Order", "o1", {{"Status", "scheduled"}, {"Equipment", "e1"}}),
                     SampleRecord("Order.Equipment", "e1", {{"Name", "Pump"}}), SampleRecord("Equipment", "e2"),
                     SampleRecord("Order.Parts", "l1", {{"Order", "o1"}}), SampleRecord("Part", "p1")});
        data.Js.Run("order = await load('Order', 'o1')");

        // An empty text means that the save went through.
        EXPECT_EQ(data.ErrorOfSave(test.Body), QString()) << test.Name;
        // For an empty list the index is -1. The value method then gives an empty text, so the
        // comparison fails instead of the access.
        EXPECT_EQ(data.Modifications().value(data.Modifications().size() - 1), test.LastModification) << test.Name;
        // The order stays queued although the record written last no longer hangs below it.
        EXPECT_TRUE(data.QueuedRoots().contains("Order o1")) << test.Name;
    }
}

TEST_F(UpdateTest, AFailureIsLoggedWithWhatWasFoundOutAboutTheRecord) {
    data.Js.Run("order = await load('Order', 'o1')");
    // Taken from the model, so the expected lines follow when the number of the place changes.
    const QString hashNumber = QString::number(PlaceOf("Order").HashNumber);
    // Lists the log lines expected between the frame and the dump of the record, in their order.
    // An unknown hash number still shows uid and type but leaves the definition empty. An object
    // with nothing but a uid gives no information at all, so even its uid is logged as empty.
    const std::pair<const char*, QStringList> cases[] = {
        {"order, null",
         {"values is null", "Uid: o1, ObjectType: Order, HashNumber: " + hashNumber, "Definition: Order"}},
        {"{ ...order, $hashNumber: 999999 }, { Subject: 'x' }",
         {"values: ['Subject':'x']", "Uid: o1, ObjectType: Order, HashNumber: 999999", "Definition: "}},
        {"{ $uid: 'o1' }, null",
         {"values is null", "Error in getting information from objectRecord.",
          "Uid: , ObjectType: , HashNumber: ", "Definition: "}},
        {"null, { Subject: 'x' }", {"values: ['Subject':'x']", "objectRecord is null"}},
        {"null, null", {"values is null", "objectRecord is null"}},
    };
    const QString prefix = u"UpdateAsync Exception: "_s;
    for (const auto& [arguments, expected] : cases) {
        // Without this, the lines of the case before would be compared again.
        log.Clear();
        const QString error = data.ErrorOfSave(Format("await api.updateAsync({})", arguments));
        EXPECT_TRUE(error.contains("'update'.\\n")) << error;
        QStringList lines;
        for (const QString& message : log.Messages()) {
            if (message.startsWith(prefix))
                lines.append(message.mid(prefix.size()));
        }
        // Three lines are taken off below, and taking from an empty list is not allowed. The
        // assertion leaves the test before that could happen.
        ASSERT_GE(lines.size(), 4) << arguments;
        EXPECT_TRUE(lines.takeFirst().endsWith("START") && lines.takeLast().endsWith("END")) << arguments;
        EXPECT_TRUE(lines.takeFirst().startsWith("BlockId: ")) << arguments;
        // The dump of a record is left out of the comparison. The line "objectRecord is null"
        // starts differently and stays.
        lines.removeIf([](const QString& line) { return line.startsWith("objectRecord: ["); });
        EXPECT_EQ(lines, expected) << arguments;
    }
}

TEST_F(UpdateTest, TheLogQuotesLongValuesAndManyUidsOnlyInPart) {
    // As a signature's picture, or a list of every order, would be.
    data.Insert("Order", "o2", {{"Status", "scheduled"}, {"Description", QString(200'000, u'd')}});
    // Asks for 5000 uids, most of them unknown, to get a long list of uids into the log.
    data.Js.Run("await data.queryBusinessObjectsByTypeAndUidsAsync('Order', Array.from({ length: 5000 }, "
                "(_, i) => `o${i}`))");
    // The fraction in Priority makes the update fail, which is what brings the values into the
    // log. The error itself does not matter here.
    data.ErrorOfSave(
        "await api.updateAsync(await load('Order', 'o2'), { Subject: 's'.repeat(200000), Priority: 2.5 })");

    EXPECT_TRUE(log.Contains(u"UpdateAsync Exception: values: ['Subject':'sss"_s));
    EXPECT_TRUE(log.Contains(u"(200000 characters)', 'Priority':'2.5']"_s));
    EXPECT_TRUE(log.Contains(u"and root-uids [o0,o1,o2,"_s));
    for (const QString& message : log.Messages())
        EXPECT_LT(message.size(), 2000) << qPrintable(message.left(100));
}

TEST_F(UpdateTest, AWriteThatFailsHalfwayLeavesNothingEvenWhenTheScriptGoesOn) {
    // Lets the entry for Subject through and refuses the one for Priority, so the update breaks
    // off between its two fields.
    data.Database.Execute("CREATE TRIGGER refuse BEFORE INSERT ON `$Modification` WHEN NEW.Field = 'Priority' "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The script swallows the error and goes on in the same save, so the part's new name has to be
    // stored while the subject falls back.
    data.Save("await api.updateAsync(await load('Order', 'o1'), { Subject: 'Half', Priority: 1 }).catch(() => {});" +
              SetPartName("Valve"));
    EXPECT_EQ(StoredSubject(), "Leak");
    EXPECT_EQ(data.Modifications(), QStringList{"update Part p1 Name"});
}

} // namespace
} // namespace Korvid
