/*
 * Runs attachment writes inside saves and checks the recorded modifications, the queued roots, the
 * rows left in the database and which uploads were withdrawn. The fixture leaves `order` and
 * `photo` as script globals, and `addPhoto` leaves `added`, so a later step or save can go on with
 * the record that an earlier one made. The list of withdrawn uploads grows over a test, so each
 * check of it names all uploads withdrawn up to then.
 */
#include "support/data/EditingTest.h"

namespace Korvid {
namespace {

class AttachmentTest : public EditingTest {
protected:
    AttachmentTest() {
        data.Js.Run("order = await load('Order', 'o1'); photo = { $type: '_attachment', Title: 'Tap' }");
    }

    const QString addPhoto = "added = await api.addAttachmentAsync(order, photo, 'tap.jpg');";
};

TEST_F(AttachmentTest, AFileBecomesAnUploadALinkAndARecord) {
    // With this set, the recorded link is named by the uids of its two ends, here "o1 u1", so the
    // expected text needs no generated uid.
    data.Attachments->IdentifiesLinksByTheirEnds = true;
    data.Save(addPhoto);
    // The order matters: the link is created and tied to its parent first, and it is set to the
    // attachment only after that record has been created and filled.
    EXPECT_EQ(data.Modifications(),
              (QStringList{"create _attachmentLink o1 u1", "set _attachmentLink o1 u1 Order", "create _attachment u1",
                           "update _attachment u1 Title", "update _attachment u1 FileExtension",
                           "update _attachment u1 PathOnClient", "set _attachmentLink o1 u1 _attachment"}));
    EXPECT_EQ(data.QueuedRoots(), QStringList{"Order o1"});
    // The record holds "pending.jpg" and not the "tap.jpg" that the script passed; only the
    // extension is kept.
    EXPECT_EQ(data.Js.Eval("[added.$uid, added.PathOnClient]"), (ValueList{"u1", "pending.jpg"}));
    EXPECT_EQ(data.Js.Eval("uidsOf((await load('Order', 'o1')).$attachments)"), "u1");
    EXPECT_EQ(data.Attachments->Withdrawn, QStringList());
}

TEST_F(AttachmentTest, AnExistingAttachmentIsLinkedOnceToEachParent) {
    data.Insert("Order", "o2", {{"Status", "scheduled"}});
    // The second call passes a record that already has a uid and no file name, so it adds a link
    // and no second upload.
    data.Save(addPhoto + "await api.addAttachmentAsync(await load('Order', 'o2'), added)");
    EXPECT_EQ(data.Js.Eval("uidsOf((await load('Order', 'o2')).$attachments)"), "u1");
    // INSTR gives 0 where a text has no space, so neither of the two stored links has a uid made
    // of two parts with a space between them.
    EXPECT_EQ(data.Database.Column("SELECT INSTR(`$uid`, ' ') FROM _attachmentLink"), (ValueList{0, 0}));
    EXPECT_EQ(data.ErrorOfSave("await api.addAttachmentAsync(order, added)"),
              "DataManager Error: Cannot perform operation of type 'AddAttachmentAsync'\\n"
              "Attachment 'u1' is already assigned to the provided record 'o1'..");
}

TEST_F(AttachmentTest, ARollbackOfTheSaveOrOfItsSessionWithdrawsTheUpload) {
    // The error is thrown after the attachment call has finished, so the upload u1 exists by then
    // and the rollback has something to withdraw.
    EXPECT_EQ(data.ErrorOfSave(addPhoto + "throw new Error('No')"), "No");
    EXPECT_EQ(data.Attachments->Withdrawn, QStringList{"u1"});

    const QString session = Await(data->StartTransientContextAsync("photos"));
    // This save succeeds inside the open session, so its upload u2 stays until the session itself
    // is rolled back.
    data.Save(addPhoto);
    EXPECT_EQ(data.Attachments->Withdrawn, QStringList{"u1"});
    Await(data->RollbackTransientContextAsync(session));
    EXPECT_EQ(data.Attachments->Withdrawn, (QStringList{"u1", "u2"}));
    EXPECT_EQ(data.Database.Column("SELECT `$uid` FROM _attachment"), ValueList());

    // A session whose commit fails is over, and its changes are gone, as after a rollback.
    const QString failing = Await(data->StartTransientContextAsync("photos"));
    data.Save(addPhoto);
    // The disk fills up only after the save, so it is the commit that fails and not the writing of
    // the attachment.
    disk.SetFull(true);
    EXPECT_THROW(Await(data->CommitTransientContextAsync(failing)), Exception);
    disk.SetFull(false);
    EXPECT_EQ(data.Attachments->Withdrawn, (QStringList{"u1", "u2", "u3"}));
    EXPECT_EQ(data.Database.Column("SELECT `$uid` FROM _attachment"), ValueList());
}

TEST_F(AttachmentTest, BadArgumentsAreRefusedBeforeAnyUpload) {
    const std::pair<const char*, const char*> cases[] = {
        {"order, null, 'a.jpg'", "Attachment data is missing."},
        {"order, photo", "Attachment UID is missing."},
        {"order, photo, 'missing'", "Provided file does not exist. File: 'missing'"},
        {"order, { ...photo, $uid: 'unknown' }", "Given lookup does not exists."},
        {"order, { ...photo, FileExtension: 'png' }, 'a.jpg'", "must not have 'FileExtension'"},
        {"order, { ...photo, $uid: 'u9' }, 'a.jpg'", "must not have '$uid'"},
        {"order, { ...photo, ContentSize: 'big' }, 'a.jpg'", "cannot hold this value"},
        {"order, { $type: 'Part' }, 'a.jpg'", "it must be '_attachment'"},
        {"{ ...order, $uid: 'gone' }, photo, 'a.jpg'", "is in no stored business object"},
        {"await load('Part', 'p1'), photo, 'a.jpg'", "'Part' does not define a relation called '_attachmentLink'"},
    };
    for (const auto& [arguments, expected] : cases) {
        const QString error = data.ErrorOfSave(Format("await api.addAttachmentAsync({})", arguments));
        EXPECT_TRUE(error.contains(expected)) << arguments << ": " << error.toStdString();
    }
    // Several cases name a file along with a bad record, so the empty list shows that the record
    // is checked before its file is uploaded.
    EXPECT_EQ(data.Attachments->Uploads, QStringList());
    EXPECT_EQ(data.Modifications(), QStringList());
}

} // namespace
} // namespace Korvid
