/*
 * Creates root records from scripts and checks which fields are stored and recorded, which roots
 * are queued, and how a list that was read before follows the change. A refused or rolled-back
 * creation must leave no modification behind. One test builds its own data from an altered
 * business model, in which the two model files disagree about whether a field can be written.
 */
#include "support/data/EditingTest.h"

namespace Korvid {
namespace {

using CreateTest = EditingTest;

TEST_F(CreateTest, ANewRootIsStoredWithItsWritableFieldsAndCanBeEditedAtOnce) {
    // Id, Customer, Unknown and the undefined SerialNumber are passed as well, but only Name and
    // Location are recorded. Location appears twice because the returned record is updated again
    // within the same save.
    const Value uid = data.Save("pump = await api.createRootAsync('Equipment', { $type: 'Equipment', Location: 'Roof',"
                                "Name: 'Pump', Id: 'read-only', Customer: 'c1', Unknown: 1, SerialNumber: undefined });"
                                "await api.updateAsync(pump, { Location: 'Cellar' }); return pump.$uid");
    const QString pump = "Equipment " + uid.AsString();
    EXPECT_EQ(data.Modifications(), (QStringList{"create " + pump, "update " + pump + " Name",
                                                 "update " + pump + " Location", "update " + pump + " Location"}));
    EXPECT_EQ(data.QueuedRoots(), QStringList{pump});
    // COALESCE returns the first value that is not NULL, so "Cellar" proves that neither Id nor
    // Customer was stored and that the later Location won.
    EXPECT_EQ(data.Database.Column("SELECT COALESCE(Id, Customer, Location) FROM Equipment"), ValueList{"Cellar"});
    EXPECT_EQ(data.Js.Eval("(await load('Equipment', pump.$uid)).$hashNumber === pump.$hashNumber"), true);
}

TEST(CreateFieldTest, WhatAPlaceLetsScriptsWriteIsSentEvenWhereTheTypeCallsItReadOnly) {
    const auto read = [](const char* name) {
        QFile file(SourcePath(u"examples/field-service/generated/"_s + name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray writableCode = R"("Code": {"name": "Code", "type": "string",)";
    QByteArray flat = read("businessmodel_flat.json");
    // The replacement below would silently change nothing if the generated text were laid out
    // differently, so the test stops here in that case. A file that cannot be opened reads as
    // empty and stops it too.
    ASSERT_TRUE(flat.contains(writableCode));
    flat.replace(writableCode, R"("Code": {"name": "Code", "type": "string", "readOnly": true,)");
    // Only the flat model calls Code read-only; the model passed first is unchanged, and its view
    // decides that Code is stored and sent.
    TestData data(BusinessModel::Parse(read("businessmodel.json"), flat));

    const Value uid = data.Save("return (await api.createRootAsync('Part', { $type: 'Part', Code: 'G-7' })).$uid");
    EXPECT_EQ(data.Database.Column("SELECT Code FROM Part"), ValueList{"G-7"});
    EXPECT_EQ(data.ModificationsWithValues().last(), Format("update Part {} Code | String G-7 | string | Id", uid));
}

TEST_F(CreateTest, ACachedListGainsTheNewRootAndLosesItWithARollback) {
    // Reads the list before the save, so the next checks concern a list that was already loaded.
    EXPECT_EQ(data.Js.Eval("(await all('Part')).length"), 1);
    // The thrown message carries the count out of the failing save: p1 and the new part make 2
    // while the save is open.
    EXPECT_EQ(data.ErrorOfSave("await api.createRootAsync('Part', { $type: 'Part' });"
                               "throw new Error('parts: ' + (await all('Part')).length)"),
              "parts: 2");
    EXPECT_EQ(data.Js.Eval("uidsOf(await all('Part'))"), "p1");
    EXPECT_EQ(data.Modifications(), QStringList());
}

TEST_F(CreateTest, BadArgumentsAreRefused) {
    // The doubled backslash expects a literal backslash and "n" in the message, not a line break.
    // 'Order_Open' is a name that scripts can load from, yet no root can be created under it.
    const std::pair<const char*, const char*> cases[] = {
        {"'_attachmentLink', {}", "It is forbidden to add attachments by $AddAsync."},
        {"'Part', null", "Cannot perform operation of type 'CreateRootAsync'\\nNew Root object cannot be null.."},
        {"'Part', { $type: 'Part', $uid: null }", "uid and hash number must not be set"},
        {"'Order_Open', { $type: 'Order' }", "'CreateRootAsync' denied.\\nPermission Denied: 'BO Name not found"},
        {"'Part', {}",
         "Permission Denied: '$type' is not given or malformed. The record needs '$type': 'Part'; it is undefined."},
        {"'Part', { $type: 'Part', Name: NaN }", "'Part.Name' cannot hold this value: it is NaN."},
        {"'Part', { $type: 1 }", "Type of object is missing."},
        {"'Part', { $type: 'Order' }", "it must be 'Part'"},
        {"'Order', { $type: 'Order', Priority: 2.5 }", "'Order.Priority' cannot hold this value"},
    };
    for (const auto& [arguments, expected] : cases) {
        const QString error = data.ErrorOfSave(Format("await api.createRootAsync({})", arguments));
        EXPECT_TRUE(error.contains(expected)) << arguments << ": " << error.toStdString();
    }
    // The cases with a bad Name or Priority have a valid type, and even they leave no "create"
    // behind.
    EXPECT_EQ(data.Modifications(), QStringList());
}

} // namespace
} // namespace Korvid
