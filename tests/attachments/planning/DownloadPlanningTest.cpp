/*
 * Checks what the planning makes of each attachment record: queued for download, kept pending for
 * its size, ignored for unusable metadata, or failed for good. Records are added first; Start or
 * Adopt then plans them, and the outcome is read from the backend's requests, the handlers, the
 * stored rows and the log. Some tests drop the manager and start another on the same database to
 * see which decisions outlast a restart. The last one fills the disk so that the plan cannot be
 * stored.
 */
#include "attachments/AttachmentsFixture.h"
#include "support/database/FaultyDisk.h"

namespace Korvid {
namespace {

class DownloadPlanningTest : public AttachmentsFixture {
protected:
    /// The sample model's orders allow attachments of up to 10 MB.
    static constexpr qint64 MaxSize = 10485760;

    QString StoredRow(const QString& uid) const {
        const auto rows = Database.Rows(
            Format("SELECT Status, QueuePosition, File FROM `$AttachmentHandler` WHERE AttachmentUid = '{}'", uid));
        return rows.empty() ? u"<none>"_s
                            : rows[0][0].ToString() + u'/' + rows[0][1].ToString() + u'/' + rows[0][2].ToString();
    }
};

TEST_F(DownloadPlanningTest, QueuesWhatTheSizeLimitAllowsAndKeepsTheRestPendingAlsoAfterARestart) {
    // The three sizes mark the edges: 0 bytes and exactly 10485760 are fetched, one byte more is
    // not.
    AddRecord(u"empty"_s, u"id-empty"_s, 0);
    AddRecord(u"limit"_s, u"id-limit"_s, MaxSize);
    AddRecord(u"larger"_s, u"id-larger"_s, MaxSize + 1);
    Start();
    EXPECT_EQ(Backend->Ids(u"file"_s), (QStringList{u"id-empty"_s, u"id-limit"_s}));
    EXPECT_EQ(Handler(u"larger"_s)->Status(), Status::Pending);
    EXPECT_EQ(StoredRow(u"larger"_s), u"Pending//larger.pdf"_s);

    Manager.reset();
    // Set back so that the second start counts its own run and not the one before.
    Runs = 0;
    Start();

    // The backend outlives the manager and keeps its list, so 2 is the total of both starts:
    // nothing was fetched again.
    EXPECT_EQ(Backend->Ids(u"file"_s).size(), 2);
    EXPECT_EQ(Handler(u"larger"_s)->Status(), Status::Pending);
    EXPECT_TRUE(DownloadQueue().isEmpty());
}

TEST_F(DownloadPlanningTest, IgnoresRecordsWithoutMetadataOrWithAnUnusableExtensionAndLogsThem) {
    AddRecord(u"no-id"_s, {}, 100);
    AddRecord(u"unknown"_s, u"id-unknown"_s, 100, u"???"_s);
    AddRecord(u"sideways"_s, u"id-sideways"_s, 100, u"pdf/../../x"_s);
    // A leading dot is tolerated and not doubled: the file becomes dotted.pdf.
    AddRecord(u"dotted"_s, u"id-dotted"_s, 100, u".pdf"_s);
    LogCapture log(LogLevel::Error);

    Start();

    EXPECT_EQ(Backend->Ids(u"file"_s), QStringList{u"id-dotted"_s});
    EXPECT_EQ(Handler(u"dotted"_s)->File(), AttachmentPath(u"dotted.pdf"_s));
    // These get no handler at all, unlike a file that is too large, which has one that stays
    // Pending.
    for (const auto& uid : {u"no-id"_s, u"unknown"_s, u"sideways"_s})
        EXPECT_FALSE(Handler(uid)) << uid.toStdString();
    EXPECT_TRUE(log.Contains(u"no-id Missing Metadata"_s)) << log.Text();
    EXPECT_TRUE(log.Contains(u"unknown.???. Extension contains invalid chars"_s)) << log.Text();
    EXPECT_TRUE(log.Contains(u"sideways.pdf/../../x. Extension contains invalid chars"_s)) << log.Text();

    // They are tried again at each adoption, in case their records are mended.
    log.Clear();
    Adopt();
    EXPECT_TRUE(log.Contains(u"no-id Missing Metadata"_s));
}

TEST_F(DownloadPlanningTest, FailsARecordWhoseUidCannotNameAFileForGoodWithItsReasonAndDownloadsTheOthers) {
    // The extension counts as well: 10000 digits and the 4 bytes of .pdf make the 10004 in the
    // message checked below.
    const QString longUid(10'000, u'7');
    AddRecord(u"../escape"_s, u"id-escape"_s, 100);
    AddRecord(longUid, u"id-long"_s, 100);
    AddRecord(u"fine"_s, u"id-fine"_s, 100);
    LogCapture log(LogLevel::Error);

    Start();

    EXPECT_EQ(Backend->Ids(u"file"_s), QStringList{u"id-fine"_s});
    EXPECT_EQ(Handler(u"fine"_s)->Status(), Status::Finished);
    for (const QString& uid : {u"../escape"_s, longUid}) {
        const auto handler = Handler(uid);
        ASSERT_TRUE(handler) << uid.left(20).toStdString();
        EXPECT_EQ(handler->Status(), Status::Error);
        EXPECT_EQ(handler->ErrorType(), AttachmentHandler::ErrorTypes::Permanent);
        EXPECT_EQ(handler->ErrorMessage(), u"The attachment's name cannot name a file on this device."_s);
        EXPECT_TRUE(handler->File().isNull()) << "nothing on the device is its file";
        // Without a position the failed ones hold no place in the queue, so the good record is not
        // held up by them.
        EXPECT_FALSE(handler->LastReportedQueuePosition());
    }
    EXPECT_TRUE(log.Contains(u"../escape. Its uid cannot name a file: it holds a path separator."_s)) << log.Text();
    EXPECT_TRUE(log.Contains(u"Its uid cannot name a file: it is 10004 bytes long"_s)) << log.Text();
    // This is where ../escape.pdf would end up when resolved from the attachments folder, one
    // level above it.
    EXPECT_FALSE(QFile::exists(DataFolder.filePath(u"escape.pdf"_s)));
    EXPECT_TRUE(DownloadQueue().isEmpty());

    // A tap on the card asks for it again: it fails at once, without a request, and the queue ends.
    log.Clear();
    // The returned task is not awaited; the log message tells when the refusal has happened.
    Handler(longUid)->StartDownloadAsync();
    WaitUntil([&] { return log.Contains(u"Download refused for good"_s); });
    RunQueuedWork();
    EXPECT_EQ(Backend->Ids(u"file"_s), QStringList{u"id-fine"_s});
    EXPECT_EQ(Handler(longUid)->Status(), Status::Error);
    EXPECT_TRUE(DownloadQueue().isEmpty());

    // The failure is stored: a restart shows it again and asks for nothing.
    Manager.reset();
    Runs = 0;
    Start();
    EXPECT_EQ(Handler(longUid)->Status(), Status::Error);
    EXPECT_EQ(Backend->Ids(u"file"_s), QStringList{u"id-fine"_s});
}

TEST_F(DownloadPlanningTest, PlansEachRecordOnceAcrossAdoptions) {
    AddRecord(u"a"_s, u"id-a"_s, 100);
    Start();
    AddRecord(u"b"_s, u"id-b"_s, 100);
    // Brings one new record; the adoption after it brings none and so must add no request.
    Adopt();
    Adopt();
    EXPECT_EQ(Backend->Ids(u"file"_s), (QStringList{u"id-a"_s, u"id-b"_s}));
}

/// A base, so that the disk is there before the fixture's database and outlasts it.
struct WithFaultyDisk {
    FaultyDisk Disk;
};

// Bases are built from left to right and torn down in reverse, so WithFaultyDisk has to stay the
// first.
class PlanningOnAFullDisk : public WithFaultyDisk, public DownloadPlanningTest {};

// The run that cannot store its plan decides what follows (it starts no transfer) and is the one to write the cause.
TEST_F(PlanningOnAFullDisk, AQueueThatCannotBeStoredIsLoggedOnceWithItsCause) {
    AddRecord(u"a"_s, u"id-a"_s, 100);
    Start();
    AddRecord(u"b"_s, u"id-b"_s, 100);
    const LogCapture log(LogLevel::Warn);
    // Filled only after the second record is stored, which needs space itself, and freed again
    // once the adoption is over.
    Disk.SetFull(true);

    Adopt();
    Disk.SetFull(false);

    const auto entries = log.Entries();
    // Looks for entries that name both the exception type and the full disk. The failure is
    // reported at two levels, Error and Fatal, but only one entry may carry the cause.
    const auto withCause = std::ranges::count_if(entries, [](const LogEntry& entry) {
        return entry.Message.contains(u"SqliteException"_s) && entry.Message.contains(u"full"_s);
    });
    EXPECT_EQ(withCause, 1) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"Failed to update the download queue."_s)) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Fatal, u"Could not initialize the attachment queues."_s)) << log.Text();
    // The second record was never requested: a plan that could not be stored starts no transfer.
    EXPECT_EQ(Backend->Ids(u"file"_s), QStringList{u"id-a"_s});
}

} // namespace
} // namespace Korvid
