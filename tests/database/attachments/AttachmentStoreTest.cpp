/*
 * Writes attachment handlers to a test database and reads them back through the store's queries,
 * with plain SQL to see or prepare what the store itself would not show or write. The first test
 * follows one handler through two writes and its removal. The second covers values that have no
 * stored form and rows that cannot be read. The last one compares handlers, records and links that
 * lack one another. UidsOf reduces a query to its sorted uids.
 */
#include "support/core/ExpectThrows.h"
#include "support/database/TestDatabase.h"
#include "support/logging/LogCapture.h"

namespace Korvid {
namespace {

using Handler = AttachmentHandlerRecord;
using Handlers = std::vector<Handler>;

// Takes the task by value and moves it into Await, so a query is passed in directly. Sorting makes
// the result independent of the order in which the rows arrive.
template <class Record>
QStringList UidsOf(Task<std::vector<Record>> query) {
    QStringList uids;
    for (const Record& record : Await(std::move(query)))
        uids.append(record.Uid);
    uids.sort();
    return uids;
}

TEST(AttachmentStoreTest, AHandlerComesBackAsItWasLastWritten) {
    TestDatabase database;
    // The values are given by position and must follow the order in which the record declares its
    // fields. The size of 1 shifted by 33 is 8589934592, which does not fit into 32 bits.
    const Handler full{"a",
                       Handler::DirectionTypes::Upload,
                       Handler::StatusTypes::Error,
                       "/files/a.jpg",
                       "/thumbnails/a.jpg",
                       "Too large",
                       Handler::ErrorTypes::Temporary,
                       3,
                       DateTime::Parse(u"2024-03-02T10:00:00+01:00"),
                       DateTime::Parse(u"2024-03-01T10:00:00Z"),
                       "Boiler.jpg",
                       qint64(1) << 33,
                       "jpg",
                       Handler::DownloadModeType::OnDemand};
    Await(database->UpsertObjectsAsync(Handlers{full}));
    EXPECT_EQ(Await(database->QueryAttachmentHandlerAsync()), Handlers{full});
    const QString texts = "SELECT Direction, Status, ErrorType, DownloadMode, File FROM `$AttachmentHandler`";
    EXPECT_EQ(database.Rows(texts).at(0), (ValueList{"Upload", "Error", "Temporary", "OnDemand", "/files/a.jpg"}));

    // The second write replaces the row as a whole: what it does not give becomes a default or
    // null and does not keep the earlier value.
    Await(database->UpsertObjectsAsync(Handlers{{.Uid = "a"}}));
    EXPECT_EQ(database.Rows(texts).at(0), (ValueList{"Download", "Pending", nullptr, nullptr, nullptr}));
    // The download mode is null in the table but is read as Offline. The unknown uid 'b' adds
    // nothing and is no error.
    EXPECT_EQ(Await(database->QueryAttachmentHandlerAsync({"a", "b"})),
              (Handlers{{.Uid = "a", .DownloadMode = Handler::DownloadModeType::Offline}}));
    // The uid 'a' stands first and last among 150, so both chunks of the query find it, and it
    // must still be given once.
    QStringList askedTwice(150, "other");
    askedTwice.first() = askedTwice.last() = "a";
    EXPECT_EQ(UidsOf(database->QueryAttachmentHandlerAsync(askedTwice)), QStringList{"a"}) << "in two chunks";

    Await(database->RemoveAttachmentHandlerAsync({"a"}));
    EXPECT_EQ(database.Count("$AttachmentHandler"), 0);
}

TEST(AttachmentStoreTest, AStatusWithoutAStoredFormIsRefusedAndAnUnreadableRowCostsOnlyItself) {
    TestDatabase database;
    // The handler that can be stored comes first, so the empty table below shows that a refusal
    // keeps the whole list out.
    const Handlers handlers{{.Uid = "a"}, {.Uid = "b", .Status = Handler::StatusTypes::WithoutData}};
    // Caught by hand because the name of the argument is checked too.
    try {
        Await(database->UpsertObjectsAsync(handlers));
        ADD_FAILURE() << "a status without a stored form was written";
    } catch (const ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ArgumentName(), "Status");
    }
    EXPECT_EQ(database.Count("$AttachmentHandler"), 0);

    // The optional columns have no such refusal: a value without a stored form is an absent one.
    Await(database->UpsertObjectsAsync(Handlers{{.Uid = "odd",
                                                 .ErrorType = static_cast<Handler::ErrorTypes>(7),
                                                 .DownloadMode = static_cast<Handler::DownloadModeType>(7)}}));
    EXPECT_EQ(database.Rows("SELECT ErrorType, DownloadMode FROM `$AttachmentHandler`").at(0),
              (ValueList{nullptr, nullptr}));
    // Removed so that the count at the end covers the two rows inserted next.
    Await(database->RemoveAttachmentHandlerAsync({"odd"}));

    // Written by SQL, as the store would not write a status of '?'.
    database.Execute("INSERT INTO `$AttachmentHandler` (AttachmentUid, Direction, Status) VALUES "
                     "('bad', 'Upload', '?'), ('good', 'Upload', 'Pending')");
    const LogCapture log;
    EXPECT_EQ(UidsOf(database->QueryAttachmentHandlerAsync()), QStringList{"good"});
    // Asking by uid skips the unreadable row just as asking for all handlers does.
    EXPECT_EQ(UidsOf(database->QueryAttachmentHandlerAsync({"bad", "good"})), QStringList{"good"});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "attachment 'bad'")) << log.Text();
    EXPECT_EQ(database.Count("$AttachmentHandler"), 2) << "the unreadable row stays as it is";
}

TEST(AttachmentStoreTest, FindsHandlersAndRecordsThatLackTheirCounterpart) {
    // Starts without the tables, so the check for them can be seen to give both answers.
    TestDatabase database(TestDatabase::NotSetUp);
    EXPECT_FALSE(Await(database->DoAttachmentTablesExistAsync()));
    database.Setup();
    EXPECT_TRUE(Await(database->DoAttachmentTablesExistAsync()));

    // O'Brien is stored twice, with local status 1 and 0, and 'staged' with status 1 alone. The
    // link l3 points to an attachment that has no record.
    database.Execute(R"(
        INSERT INTO _attachment (`$uid`, `$hashNumber`, `$localStatus`, Id) VALUES
            ('linked', 1, 0, '1'), ('unlinked', 1, 0, NULL), ('O''Brien', 1, 1, 'staged'), ('O''Brien', 1, 0, 'adopted'),
            ('staged', 1, 1, NULL);
        INSERT INTO _attachmentLink (`$uid`, `$hashNumber`, _attachment) VALUES
            ('l1', 2, 'linked'), ('l2', 2, NULL), ('l3', 2, 'gone'))");
    Await(database->UpsertObjectsAsync(Handlers{{.Uid = "linked"}, {.Uid = "unlinked"}, {.Uid = "gone"}}));

    EXPECT_EQ(UidsOf(database->QueryAttachmentHandlerWithoutRecordAsync()), QStringList{"gone"});
    // 'gone' is listed although l3 names it: a link to an attachment without a record does not
    // count.
    EXPECT_EQ(UidsOf(database->QueryAttachmentHandlerWithoutLinkAsync()), (QStringList{"gone", "unlinked"}));
    // 'staged' has no handler either, but it is not listed.
    EXPECT_EQ(UidsOf(database->QueryAttachmentRecordsWithoutHandlerAsync()), QStringList{"O'Brien"});
    // Here a row of local status 1 counts too, so 'staged' is listed beside 'unlinked'.
    EXPECT_EQ(UidsOf(database->QueryAttachmentRecordsWithoutIdAsync()), (QStringList{"staged", "unlinked"}));
    // Of the two rows for this uid, the one with local status 0 is given. The apostrophe must
    // reach the query as part of the uid.
    EXPECT_EQ(Await(database->QueryAttachmentRecordsAsync("O'Brien"))->DatabaseFields.At(u"Id"), "adopted");
    EXPECT_FALSE(Await(database->QueryAttachmentRecordsAsync("gone")));
}

} // namespace
} // namespace Korvid
