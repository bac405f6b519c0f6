#include "attachments/handlers/HandlerFixture.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"

namespace Korvid {
namespace {

using namespace std::chrono_literals;

class Handler : public HandlerFixture {};

TEST_F(Handler, ProgressChangesAboutOnceASecondAndAlwaysReachesTheTotal) {
    Quillmark::ManualTimers timers;
    const auto handler = NewHandler(u"a"_s, Status::Synchronizing);
    handler->SetTotalSize(3000);
    int changes = 0;
    const auto subscription = handler->SubscribeChanges([&](const QString& property) {
        if (property == u"TransferredSize")
            ++changes;
    });

    for (qint64 sent = 10; sent < 3000; sent += 10) {
        handler->SetTransferredSize(sent);
        timers.Advance(10ms);
    }
    EXPECT_EQ(changes, 3);
    EXPECT_LT(handler->TransferredSize(), 3000);

    handler->SetTransferredSize(3000);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(handler->TransferredSize(), 3000);
}

// A transfer that slows down, moves on or ends within a second of its last shown value still shows where it is.
TEST_F(Handler, TheLastProgressOfASecondIsShownOnceItIsOverAndAChangeOfStateAtOnce) {
    Quillmark::ManualTimers timers;
    const auto handler = NewHandler(u"a"_s, Status::Pending);
    handler->SetTotalSize(3'000'000);
    handler->Begin();
    EXPECT_EQ(handler->TransferredSize(), 0);
    timers.Advance(100ms);
    handler->ReportTransferred(1'000'000);
    timers.Advance(100ms);
    handler->ReportTransferred(2'000'000);
    EXPECT_EQ(handler->TransferredSize(), 0);
    timers.Advance(800ms);
    EXPECT_EQ(handler->TransferredSize(), 2'000'000) << "the burst's last value never came";

    handler->ReportTransferred(2'500'000);
    handler->Fail(TransferRetry::Refusal("AttachmentHandler_Name_Taken"), Clock->Now());
    EXPECT_EQ(handler->TransferredSize(), 0) << "the failure did not show at once";
    handler->ReportTransferred(2'600'000);
    timers.Advance(1000ms);
    EXPECT_EQ(handler->TransferredSize(), 0) << "a value from before the failure covered it";

    handler->Begin();
    handler->ReportTransferred(2'900'000);
    handler->Interrupt();
    timers.Advance(1000ms);
    EXPECT_EQ(handler->TransferredSize(), 0);
    handler->Begin();
    handler->ReportTransferred(2'900'000);
    handler->Finish(Clock->Now());
    handler->ReportTransferred(2'950'000);
    timers.Advance(1000ms);
    EXPECT_EQ(handler->TransferredSize(), 3'000'000);
}

TEST_F(Handler, AnnouncesOnlyRealChangesAndStopsWhenTheSubscriptionEnds) {
    const auto handler = NewHandler(u"a"_s, Status::Pending);
    QStringList changed;
    auto subscription = handler->SubscribeChanges([&](const QString& property) { changed.append(property); });

    handler->SetStatus(Status::Pending);
    handler->SetStatus(Status::Synchronizing);
    handler->SetErrorMessage(u"timed out"_s);
    subscription.Reset();
    handler->SetStatus(Status::Finished);

    EXPECT_EQ(changed, QStringList({u"Status"_s, u"ErrorMessage"_s}));
}

TEST_F(Handler, GivesFullPathsAndKeepsAStoredFullPath) {
    const auto handler = NewHandler(u"a"_s, Status::Finished);
    EXPECT_TRUE(handler->File().isNull());
    EXPECT_TRUE(handler->Thumbnail().isNull());

    handler->SetFileName(u"a.jpg"_s);
    handler->SetThumbnailName(u"a.jpg"_s);
    EXPECT_EQ(handler->File(), AttachmentPath(u"a.jpg"_s));
    EXPECT_EQ(handler->Thumbnail(), AttachmentPath(u"thumbnails/a.jpg"_s));

    const QString madeLocally = DataFolder.filePath(u"elsewhere/a.jpg"_s);
    handler->SetThumbnailName(madeLocally);
    EXPECT_EQ(handler->Thumbnail(), madeLocally);
}

TEST_F(Handler, ComesBackFromItsStoredRecordAsItWas) {
    const auto handler = NewHandler(u"a"_s, Status::Error);
    handler->SetFileName(u"a.jpg"_s);
    handler->SetThumbnailName(u"a.jpg"_s);
    handler->SetErrorType(AttachmentHandler::ErrorTypes::Temporary);
    handler->SetErrorMessage(u"Server unavailable"_s);
    handler->SetTotalSize(2048);
    handler->SetLastReportedQueuePosition(4);
    handler->SetRetryAt(Clock->Now());
    handler->SetViewedAt(Clock->Now());
    handler->SetDownloadMode(AttachmentHandler::DownloadModeType::OnDemand);
    handler->SetTransferredSize(100);

    const AttachmentHandlerRecord record = handler->ToRecord();
    EXPECT_EQ(AttachmentHandler::FromRecord(record, Owner)->ToRecord(), record);

    AttachmentHandlerRecord withoutMode = record;
    withoutMode.DownloadMode.reset();
    const auto restored = AttachmentHandler::FromRecord(withoutMode, Owner);
    EXPECT_EQ(restored->DownloadMode(), AttachmentHandler::DownloadModeType::Offline);
    EXPECT_EQ(restored->TransferredSize(), std::nullopt);
}

TEST_F(Handler, LogFormShowsTheErrorOnlyForAFailedTransfer) {
    const auto handler = NewHandler(u"a"_s, Status::Pending);
    EXPECT_EQ(handler->ToString(),
              u"Attachment Handler: UID='a'; Status='Pending'; Direction='Download'; Position='-/-'; ViewedAt='-/-';");

    handler->SetStatus(Status::Error);
    handler->SetErrorType(AttachmentHandler::ErrorTypes::Permanent);
    handler->SetErrorMessage(u"File not found"_s);
    EXPECT_TRUE(handler->ToString().endsWith(u"\n Error Type='Permanent'; Message='File not found'; RetryAt='-/-';"_s))
        << handler->ToString().toStdString();
}

TEST_F(Handler, ViewingAFileThatIsThereOnlyNotesWhenAndStoresThat) {
    WriteAttachment(u"a.jpg"_s);
    const auto handler = NewHandler(u"a"_s, Status::Finished);
    handler->SetFileName(u"a.jpg"_s);

    handler->NotifyViewedAndTriggerDownloadIfNeeded();
    WaitUntil([&] { return !Owner->Saved.empty(); });

    EXPECT_EQ(handler->ViewedAt(), Clock->Now());
    EXPECT_EQ(handler->RetryAt(), std::nullopt);
    EXPECT_TRUE(Owner->Started.isEmpty());
    ASSERT_EQ(Owner->Saved.size(), 1u);
    EXPECT_EQ(Owner->Saved[0].ViewedAt, Clock->Now());
}

TEST_F(Handler, ViewingAFileThatOnlyTheBackendHasFetchesIt) {
    const auto handler = NewHandler(u"a"_s, Status::Remote);

    handler->NotifyViewedAndTriggerDownloadIfNeeded();
    RunQueuedWork();

    EXPECT_EQ(Owner->Started, QStringList{u"a"_s});
}

TEST_F(Handler, ViewingAFailedUploadLeavesItAnUpload) {
    const auto handler = NewHandler(u"a"_s, Status::Error, Direction::Upload);
    handler->SetFileName(u"a.jpg"_s);

    handler->NotifyViewedAndTriggerDownloadIfNeeded();
    WaitUntil([&] { return !Owner->Saved.empty(); });

    EXPECT_TRUE(Owner->Started.isEmpty());
    EXPECT_EQ(handler->Direction(), Direction::Upload);
}

TEST_F(Handler, DeletesItsFileButNotItsThumbnail) {
    WriteAttachment(u"a.jpg"_s);
    WriteAttachment(u"thumbnails/a.jpg"_s);
    const auto handler = NewHandler(u"a"_s, Status::Finished);
    Await(handler->DeleteLocalFilesAsync());
    handler->SetFileName(u"a.jpg"_s);
    handler->SetThumbnailName(u"a.jpg"_s);

    Await(handler->DeleteLocalFilesAsync());

    EXPECT_FALSE(QFile::exists(AttachmentPath(u"a.jpg"_s)));
    EXPECT_TRUE(QFile::exists(AttachmentPath(u"thumbnails/a.jpg"_s)));
}

} // namespace
} // namespace Korvid
