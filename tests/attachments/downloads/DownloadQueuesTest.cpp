#include "attachments/AttachmentsFixture.h"
#include "attachments/downloads/DownloadResults.h"
#include "attachments/downloads/Thumbprints.h"
#include "attachments/manager/AttachmentInitialization.h"
#include "attachments/manager/HandlerPersistence.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "support/core/ManualTimers.h"

#include <QBuffer>
#include <QImage>

namespace Korvid {
namespace {

using namespace std::chrono_literals;

QByteArray Jpeg(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

ScriptedBackend::Answer Answering(TransferOutcome outcome) {
    return [outcome](const ScriptedBackend::Transfer&) -> Task<std::optional<TransferOutcome>> { co_return outcome; };
}

/// Says "on demand" for the attachments it names, or for all.
struct OnDemandScripts final : ICustomizingAttachmentsInternal {
    Task<AttachmentDownloadHandlerResult>
    QueryAttachmentDownloadHandlersAsync(std::shared_ptr<const BusinessModel>,
                                         std::vector<const BaseObjectDefinition*> owners, QString uid) override {
        Asked.append(uid + u':' + QString::number(owners.size()));
        co_return Only.isEmpty() || Only.contains(uid) ? AttachmentDownloadHandlerResult::OnDemand
                                                       : AttachmentDownloadHandlerResult::Offline;
    }
    QStringList Asked;
    QStringList Only;
};

class DownloadQueues : public AttachmentsFixture {
protected:
    QString StoredRow(const QString& uid) const {
        const auto rows = Database.Rows(Format(
            "SELECT Status, ErrorType, QueuePosition FROM `$AttachmentHandler` WHERE AttachmentUid = '{}'", uid));
        return rows.empty() ? u"<none>"_s
                            : rows[0][0].ToString() + u'/' + rows[0][1].ToString() + u'/' + rows[0][2].ToString();
    }
};

TEST_F(DownloadQueues, AFileArrivesWholeWithALocalThumbnailAndAPictureThatCannotBeReadStillArrives) {
    const QByteArray photo = Jpeg(1200, 800);
    AddRecord(u"photo"_s, u"id-photo"_s, photo.size(), u"jpg"_s);
    AddRecord(u"broken"_s, u"id-broken"_s, 5000, u"jpg"_s);
    Backend->Contents[u"id-photo"_s] = photo;
    Backend->Contents[u"id-broken"_s] = QByteArray(5000, 'x');
    const LogCapture log;

    Start();

    const HandlerPtr done = Handler(u"photo"_s);
    EXPECT_EQ(done->Status(), Status::Finished);
    EXPECT_EQ(Read(done->File()), photo);
    EXPECT_EQ(done->Thumbnail(), AttachmentPath(u"thumbnails/photo.jpg"_s));
    EXPECT_EQ(QImage(done->Thumbnail()).size().width(), 300);
    EXPECT_EQ(done->TransferredSize(), photo.size());
    EXPECT_EQ(StoredRow(u"photo"_s), u"Finished//"_s);

    const HandlerPtr broken = Handler(u"broken"_s);
    EXPECT_EQ(broken->Status(), Status::Finished);
    EXPECT_TRUE(broken->Thumbnail().isNull());
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"Could not make a thumbnail of broken."_s)) << log.Text();
    EXPECT_TRUE(DownloadQueue().isEmpty());
    EXPECT_EQ(Backend->Ids(u"file"_s), (QStringList{u"id-photo"_s, u"id-broken"_s}));
}

TEST_F(DownloadQueues, AFileWhoseUidHoldsADotArrivesOnce) {
    AddRecord(u"v2.1"_s, u"id-v2"_s, 100);
    Backend->Answers = {[](const ScriptedBackend::Transfer& transfer) -> Task<std::optional<TransferOutcome>> {
                            QFile file(JoinPath(transfer.Folder, transfer.Name));
                            file.open(QIODevice::WriteOnly);
                            co_return Result::Success;
                        },
                        [this](const ScriptedBackend::Transfer&) -> Task<std::optional<TransferOutcome>> {
                            ADD_FAILURE() << "fetched again, as if its outcome had been dropped";
                            Synchronization->SynchronizationStarted.Raise();
                            co_return Result::Success;
                        }};

    Start();

    ASSERT_TRUE(Handler(u"v2.1"_s)) << "found by its uid";
    EXPECT_EQ(Handler(u"v2.1"_s)->Status(), Status::Finished);
    EXPECT_EQ(Backend->Ids(u"file"_s), QStringList{u"id-v2"_s});
}

TEST_F(DownloadQueues, AFailureIsRetriedInTheSameRunAndASecondOneWaitsTenMinutes) {
    AddRecord(u"a"_s, u"id-a"_s, 100);
    AddRecord(u"b"_s, u"id-b"_s, 100);
    // a fails, b arrives, a fails again; then a is all that is left, and it waits.
    Backend->Answers = {Answering(Result::Error)};
    const LogCapture log;
    Backend->Answers.push_back([&](const ScriptedBackend::Transfer& transfer) -> Task<std::optional<TransferOutcome>> {
        EXPECT_EQ(transfer.Id, u"id-b"_s);
        EXPECT_EQ(Handler(u"a"_s)->ErrorMessage(), u"Download failed. Will try again later."_s);
        EXPECT_EQ(Handler(u"a"_s)->ErrorType(), AttachmentHandler::ErrorTypes::Temporary);
        EXPECT_EQ(Handler(u"a"_s)->RetryAt(), std::nullopt);
        QFile file(JoinPath(transfer.Folder, transfer.Name));
        file.open(QIODevice::WriteOnly);
        co_return Result::Success;
    });
    Backend->Answers.push_back(Answering(Result::Error));

    Start();

    EXPECT_EQ(Backend->Ids(u"file"_s), (QStringList{u"id-a"_s, u"id-b"_s, u"id-a"_s}));
    const HandlerPtr a = Handler(u"a"_s);
    EXPECT_EQ(a->Status(), Status::Error);
    EXPECT_EQ(a->ErrorType(), AttachmentHandler::ErrorTypes::Permanent);
    EXPECT_EQ(a->ErrorMessage(), u"Download failed multiple times. Will try again later."_s);
    EXPECT_EQ(a->RetryAt(), Clock->Now() + TimeSpan::FromMinutes(10));
    EXPECT_EQ(Handler(u"b"_s)->Status(), Status::Finished);
    EXPECT_TRUE(log.Contains(u"Download queue is stopped due to faulty downloads."_s)) << log.Text();

    // While its time lies ahead, a new run leaves it; after it, the run fetches it.
    Adopt();
    EXPECT_EQ(Backend->Ids(u"file"_s).size(), 3);
    Clock->Advance(TimeSpan::FromMinutes(11));
    Adopt();
    EXPECT_EQ(Backend->Ids(u"file"_s).size(), 4);
    EXPECT_EQ(a->Status(), Status::Finished);
    EXPECT_EQ(a->ErrorType(), std::nullopt);
}

TEST_F(DownloadQueues, EachFailureIsLoggedOnceWithItsUidAndWhatTheServerSaid) {
    AddRecord(u"a"_s, u"id-a"_s, 100);
    AddRecord(u"b"_s, u"id-b"_s, 100);
    Backend->Answers = {Answering({Result::Error, 503, u"down for maintenance"_s}),
                        Answering({Result::FileNotFound, 404, {}})};
    const LogCapture log;

    Start();

    EXPECT_THAT(log.Messages(LogLevel::Warn),
                testing::ElementsAre(u"Download failed. Will try again later. UID: a; cause: Error, HTTP 503: down for "
                                     u"maintenance"_s,
                                     u"Download failed. Could not find file. UID: b; cause: FileNotFound, HTTP 404"_s));
    EXPECT_EQ(Handler(u"a"_s)->Status(), Status::Finished) << "tried again in the same run";
}

TEST_F(DownloadQueues, AFileThatTheBackendLacksLeavesTheQueueForGood) {
    AddRecord(u"gone"_s, u"id-gone"_s, 100);
    AddRecord(u"kept"_s, u"id-kept"_s, 100);
    Backend->Answers = {Answering(Result::FileNotFound)};

    Start();

    const HandlerPtr gone = Handler(u"gone"_s);
    EXPECT_EQ(gone->Status(), Status::Error);
    EXPECT_EQ(gone->ErrorType(), AttachmentHandler::ErrorTypes::Permanent);
    EXPECT_EQ(gone->ErrorMessage(), u"File is missing locally."_s);
    EXPECT_EQ(StoredRow(u"gone"_s), u"Error/Permanent/"_s);
    EXPECT_EQ(Handler(u"kept"_s)->Status(), Status::Finished);

    Manager.reset();
    Runs = 0;
    Start();
    EXPECT_EQ(Backend->Ids(u"file"_s), (QStringList{u"id-gone"_s, u"id-kept"_s}));
}

TEST_F(DownloadQueues, AnUnauthorizedDownloadIsTriedOnceMoreAfterARefreshAndThenWaits) {
    AddRecord(u"a"_s, u"id-a"_s, 100);
    Backend->Answers = {Answering(Result::Unauthorized), Answering(Result::Unauthorized)};

    Start();

    EXPECT_EQ(SignIn->Refreshes, 1);
    EXPECT_EQ(Backend->Ids(u"file"_s), (QStringList{u"id-a"_s, u"id-a"_s}));
    const HandlerPtr a = Handler(u"a"_s);
    EXPECT_EQ(a->ErrorMessage(), u"Unauthorized."_s);
    EXPECT_EQ(a->ErrorType(), AttachmentHandler::ErrorTypes::Permanent);
    EXPECT_EQ(a->RetryAt(), Clock->Now() + TimeSpan::FromMinutes(10));
}

TEST_F(DownloadQueues, AnUnauthorizedAnswerAfterAnotherOutcomeIsRefreshedAgain) {
    AddRecord(u"a"_s, u"id-a"_s, 100);
    // The retry after the refresh fails otherwise, and the file waits its ten minutes.
    Backend->Answers = {Answering(Result::Unauthorized), Answering(Result::Error), Answering(Result::Unauthorized)};
    Start();
    ASSERT_EQ(SignIn->Refreshes, 1);
    ASSERT_EQ(Handler(u"a"_s)->ErrorType(), AttachmentHandler::ErrorTypes::Permanent);

    Clock->Advance(TimeSpan::FromMinutes(11));
    Adopt();

    EXPECT_EQ(SignIn->Refreshes, 2) << "the refresh of long ago does not make this one vain";
    EXPECT_EQ(Backend->Ids(u"file"_s).size(), 4);
    EXPECT_EQ(Handler(u"a"_s)->Status(), Status::Finished);
}

TEST_F(DownloadQueues, AFailedRefreshStopsTheDownloadsWithTheFileFirst) {
    AddRecord(u"a"_s, u"id-a"_s, 100);
    AddRecord(u"b"_s, u"id-b"_s, 100);
    SignIn->Refresh = RefreshStatus::NotLoggedIn;
    Backend->Answers = {Answering(Result::Unauthorized)};

    Start();

    EXPECT_EQ(Backend->Ids(u"file"_s), QStringList{u"id-a"_s});
    EXPECT_EQ(DownloadQueue(), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(Handler(u"a"_s)->Status(), Status::Error);
    EXPECT_EQ(Handler(u"a"_s)->ErrorMessage(), u"Unauthorized."_s);
}

TEST_F(DownloadQueues, ASynchronizationPutsTheWaitingDownloadBackFirstWithoutAnError) {
    AddRecord(u"a"_s, u"id-a"_s, 100);
    AddRecord(u"b"_s, u"id-b"_s, 100);
    Backend->Answers = {UntilStopped()};
    Start(1);

    Synchronization->SynchronizationStarted.Raise();
    WaitForRuns(1);

    EXPECT_EQ(Backend->DownloadStops, 1);
    EXPECT_EQ(Backend->Ids(u"file"_s), QStringList{u"id-a"_s});
    EXPECT_EQ(DownloadQueue(), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(Handler(u"a"_s)->Status(), Status::Pending);
    EXPECT_EQ(Handler(u"a"_s)->ErrorType(), std::nullopt);
    EXPECT_EQ(StoredRow(u"a"_s), u"Pending//0"_s);

    Adopt();
    EXPECT_EQ(Backend->Ids(u"file"_s), (QStringList{u"id-a"_s, u"id-a"_s, u"id-b"_s}));
}

TEST_F(DownloadQueues, AnUnexpectedFailureIsTriedAgainThirtySecondsLater) {
    Quillmark::ManualTimers timers;
    AddRecord(u"a"_s, u"id-a"_s, 100);
    Backend->Answers = {[](const ScriptedBackend::Transfer&) -> Task<std::optional<TransferOutcome>> {
        throw IOException(u"No space left on device"_s);
    }};
    const LogCapture log;
    Start(1);
    WaitUntil([&] { return log.Contains(u"Trying the download in 30 seconds again."_s); });
    timers.Advance(29s);
    EXPECT_EQ(Backend->Ids(u"file"_s).size(), 1);
    EXPECT_EQ(Handler(u"a"_s)->Status(), Status::Synchronizing);

    timers.Advance(1s);
    WaitForRuns(1);
    EXPECT_EQ(Backend->Ids(u"file"_s).size(), 2);
    EXPECT_EQ(Handler(u"a"_s)->Status(), Status::Finished);
}

TEST_F(DownloadQueues, ThumbnailsComeFirstWholeForSmallPicturesAndAsRenditionsOtherwise) {
    SignIn->IsSalesforce = true;
    SignIn->User->BackendProviderType = BackendProviderType::Salesforce;
    AddRecord(u"small"_s, u"id-small"_s, 10000, u"png"_s);
    AddRecord(u"large"_s, u"id-large"_s, 10001, u"png"_s);
    AddRecord(u"shouting"_s, u"id-shouting"_s, 100, u"PNG"_s);
    AddRecord(u"drawing"_s, u"id-drawing"_s, 50000, u".svg"_s);
    AddRecord(u"report"_s, u"id-report"_s, 100, u"pdf"_s);

    Start();

    EXPECT_EQ(Backend->Ids(u"thumbnail"_s), (QStringList{u"id-large"_s, u"id-shouting"_s, u"id-report"_s}));
    // Those that came whole as their own thumbnail are done, and are not fetched a second time.
    EXPECT_EQ(Backend->Ids(u"file"_s),
              (QStringList{u"id-small"_s, u"id-drawing"_s, u"id-large"_s, u"id-shouting"_s, u"id-report"_s}));
    EXPECT_EQ(Handler(u"small"_s)->Thumbnail(), AttachmentPath(u"thumbnails/small.png"_s));
    EXPECT_EQ(Handler(u"large"_s)->Thumbnail(), AttachmentPath(u"thumbnails/large.jpeg"_s));
    for (const auto& uid : {u"small"_s, u"large"_s, u"drawing"_s, u"report"_s})
        EXPECT_EQ(Handler(uid)->Status(), Status::Finished) << uid.toStdString();
}

TEST_F(DownloadQueues, ASmallOnDemandPictureThatCameWholeAsItsThumbnailIsKept) {
    Scripts = {std::make_shared<OnDemandScripts>()};
    SignIn->IsSalesforce = true;
    SignIn->User->BackendProviderType = BackendProviderType::Salesforce;
    AddRecord(u"pic"_s, u"id-pic"_s, 5000, u"png"_s);
    // A thumbnail of that name left from before gives way to the picture that came.
    QDir().mkpath(AttachmentPath(u"thumbnails"_s));
    const auto contents = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QFile stale(AttachmentPath(u"thumbnails/pic.png"_s));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly) && stale.write("stale") == 5);
    stale.close();
    const LogCapture log;

    Start();

    const HandlerPtr pic = Handler(u"pic"_s);
    EXPECT_EQ(pic->Status(), Status::Finished);
    EXPECT_EQ(pic->Thumbnail(), AttachmentPath(u"thumbnails/pic.png"_s));
    EXPECT_EQ(contents(pic->Thumbnail()), contents(AttachmentPath(u"pic.png"_s)));
    EXPECT_NE(contents(pic->Thumbnail()), "stale");
    EXPECT_TRUE(log.Contains(LogLevel::Info, u"An Attachment of the given name pic.png already exists in "
                                             u"thumbnails. Will delete before copying."_s))
        << log.Text();
    EXPECT_EQ(StoredRow(u"pic"_s), u"Finished//"_s);
    pic->NotifyViewedAndTriggerDownloadIfNeeded();
    RunQueuedWork();
    EXPECT_EQ(Backend->Ids(u"file"_s), QStringList{u"id-pic"_s}) << "what came is not fetched again when opened";
}

TEST_F(DownloadQueues, HandlersThatWaitForTheirRetryGoRoundOnceAndThenStopTheQueue) {
    for (const auto& uid : {u"a"_s, u"b"_s})
        AddRecord(uid, u"id-"_s + uid, 100);
    const DateTime later = Clock->Now() + TimeSpan::FromMinutes(5);
    for (const auto& uid : {u"a"_s, u"b"_s}) {
        StoreHandler({.Uid = uid,
                      .Status = Status::Pending,
                      .File = uid + u".pdf"_s,
                      .ErrorType = AttachmentHandler::ErrorTypes::Permanent,
                      .LastReportedQueuePosition = uid == u"a" ? 0 : 1,
                      .RetryAt = later,
                      .OriginalFileName = uid + u".pdf"_s,
                      .FileExtension = u"pdf"_s});
    }
    const LogCapture log;

    Start();

    EXPECT_TRUE(Backend->Ids(u"file"_s).isEmpty());
    EXPECT_EQ(DownloadQueue(), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_TRUE(log.Contains(u"Next attempt for them is postponed to "_s + later.ToString())) << log.Text();
}

TEST_F(DownloadQueues, AFileThatArrivedIsKeptThoughItsPreviewCannotBeMade) {
    AddRecord(u"a"_s, u"id-a"_s, 100);
    const Quillmark::TaskCompletionSource<> arrived;
    Backend->Answers = {[arrived](const ScriptedBackend::Transfer& transfer) -> Task<std::optional<TransferOutcome>> {
        co_await arrived.GetTask();
        QFile file(JoinPath(transfer.Folder, transfer.Name));
        file.open(QIODevice::WriteOnly);
        co_return Result::Success;
    }};
    Start(1);
    const LogCapture log;

    // The question that decides where its preview comes from fails, once the planning is past.
    SignIn->BackendQuestionFails = true;
    arrived.SetCompleted();
    WaitForRuns(1);

    EXPECT_EQ(Backend->Ids(u"file"_s), QStringList{u"id-a"_s});
    EXPECT_EQ(Handler(u"a"_s)->Status(), Status::Finished);
    EXPECT_TRUE(DownloadQueue().isEmpty());
    EXPECT_EQ(StoredRow(u"a"_s), u"Finished//"_s);
    EXPECT_TRUE(log.Contains(LogLevel::Warn, u"The stored user cannot be read."_s)) << log.Text();
}

TEST_F(DownloadQueues, ADownloadThatAUserAsksForComesAtOnceThoughItsRetryTimeLiesAhead) {
    AddRecord(u"a"_s, u"id-a"_s, 100);
    StoreHandler({.Uid = u"a"_s,
                  .Status = Status::Error,
                  .File = u"a.pdf"_s,
                  .ErrorType = AttachmentHandler::ErrorTypes::Permanent,
                  .LastReportedQueuePosition = 0,
                  .RetryAt = Clock->Now() + TimeSpan::FromMinutes(10),
                  .OriginalFileName = u"a.pdf"_s,
                  .FileExtension = u"pdf"_s});
    Start();
    ASSERT_TRUE(Backend->Ids(u"file"_s).isEmpty());
    const HandlerPtr a = Handler(u"a"_s);

    // The card's button, with no viewer involved.
    a->StartDownloadAsync();
    WaitUntil([&] { return a->Status() == Status::Finished; });

    EXPECT_EQ(Backend->Ids(u"file"_s), QStringList{u"id-a"_s});
    EXPECT_EQ(a->ErrorType(), std::nullopt);
}

TEST_F(DownloadQueues, AFileThatAUserOpensComesRightAfterTheRunningDownload) {
    const auto scripts = std::make_shared<OnDemandScripts>();
    scripts->Only = {u"later"_s};
    Scripts = {scripts};
    for (const auto& uid : {u"a"_s, u"b"_s, u"c"_s, u"later"_s})
        AddRecord(uid, u"id-"_s + uid, 100);
    const Quillmark::TaskCompletionSource<> arrived;
    Backend->Answers = {[arrived](const ScriptedBackend::Transfer& transfer) -> Task<std::optional<TransferOutcome>> {
        co_await arrived.GetTask();
        QFile file(JoinPath(transfer.Folder, transfer.Name));
        file.open(QIODevice::WriteOnly);
        co_return Result::Success;
    }};
    Start(1);
    ASSERT_EQ(Handler(u"later"_s)->Status(), Status::Remote);

    Handler(u"later"_s)->StartDownloadAsync();
    RunQueuedWork();
    EXPECT_EQ(DownloadQueue(), (QStringList{u"a"_s, u"later"_s, u"b"_s, u"c"_s}));
    arrived.SetCompleted();
    WaitForRuns(1);

    EXPECT_EQ(Backend->Ids(u"file"_s), (QStringList{u"id-a"_s, u"id-later"_s, u"id-b"_s, u"id-c"_s}));
}

TEST_F(DownloadQueues, OpeningAFileThatIsBeingFetchedLeavesItsDownloadAsItIs) {
    AddRecord(u"a"_s, u"id-a"_s, 3000);
    const Quillmark::TaskCompletionSource<> arrived;
    Backend->Answers = {[arrived](const ScriptedBackend::Transfer& transfer) -> Task<std::optional<TransferOutcome>> {
        co_await arrived.GetTask();
        QFile file(JoinPath(transfer.Folder, transfer.Name));
        file.open(QIODevice::WriteOnly);
        co_return Result::Success;
    }};
    Start(1);
    const HandlerPtr a = Handler(u"a"_s);
    ASSERT_EQ(a->Status(), Status::Synchronizing);

    a->NotifyViewedAndTriggerDownloadIfNeeded();
    RunQueuedWork();

    EXPECT_EQ(a->Status(), Status::Synchronizing) << "its progress still shows";
    arrived.SetCompleted();
    WaitForRuns(1);
    EXPECT_EQ(a->Status(), Status::Finished);
    EXPECT_EQ(Backend->Ids(u"file"_s), QStringList{u"id-a"_s});
}

TEST_F(DownloadQueues, ANewWorkerTakesOverAndTheFileThatTheCancelledOneWasReceivingIsKept) {
    const auto scripts = std::make_shared<OnDemandScripts>();
    scripts->Only = {u"later"_s};
    Scripts = {scripts};
    AddRecord(u"a"_s, u"id-a"_s, 100);
    AddRecord(u"later"_s, u"id-later"_s, 100);
    const Quillmark::TaskCompletionSource<> arrived;
    // The answer has begun to arrive, so that a stop no longer ends it.
    Backend->Answers = {[arrived](const ScriptedBackend::Transfer& transfer) -> Task<std::optional<TransferOutcome>> {
        co_await arrived.GetTask();
        QFile file(JoinPath(transfer.Folder, transfer.Name));
        file.open(QIODevice::WriteOnly);
        co_return Result::Success;
    }};
    Start(1);

    Synchronization->SynchronizationStarted.Raise();
    RunQueuedWork();
    // With the file phase stopped, the file that the user opens goes first, and a new worker starts.
    Handler(u"later"_s)->StartDownloadAsync();
    RunQueuedWork();
    EXPECT_EQ(DownloadQueue(), (QStringList{u"later"_s, u"a"_s}));
    arrived.SetCompleted();
    WaitUntil([&] { return DownloadQueue().isEmpty(); });

    // Fetched once: a body that came whole is not thrown away for the next sync to fetch from its first byte again.
    EXPECT_EQ(Backend->Ids(u"file"_s), (QStringList{u"id-a"_s, u"id-later"_s}));
    EXPECT_EQ(Handler(u"a"_s)->Status(), Status::Finished);
    EXPECT_EQ(Handler(u"later"_s)->Status(), Status::Finished);
}

/// Removes a handler as the clean-up does when its record is gone: out of the map, the queue and the table.
struct RemovingCleanUp final : IAttachmentCleanUp {
    explicit RemovingCleanUp(std::shared_ptr<AttachmentContext> context) : Context(std::move(context)) {}
    Task<bool> CleanUpUnlinkedAttachmentHandlersAsync() override { co_return false; }
    Task<> CleanUpUnlinkedFilesAsync() override { co_return; }
    Task<> CleanUpSpaceAsync() override { co_return; }

    Task<> RemoveAsync(QString uid) {
        const HandlerPtr handler = Context->Handlers.GetAttachmentHandler(uid);
        Context->DownloadQueue->Remove(handler);
        co_await Context->Handlers.RemoveAttachmentHandlerAsync(uid);
        co_await Context->Database->RemoveAttachmentHandlerAsync({uid});
    }

    const std::shared_ptr<AttachmentContext> Context;
};

TEST_F(DownloadQueues, TheResultOfAFileWhoseHandlerWasRemovedMeanwhileIsDropped) {
    std::shared_ptr<RemovingCleanUp> cleanUp;
    Options.CreateCleanUp = [&](std::shared_ptr<AttachmentContext> context, std::shared_ptr<HandlerPersistence>) {
        cleanUp = std::make_shared<RemovingCleanUp>(std::move(context));
        return cleanUp;
    };
    AddRecord(u"a"_s, u"id-a"_s, 100);
    const Quillmark::TaskCompletionSource<> arrived;
    Backend->Answers = {[arrived](const ScriptedBackend::Transfer&) -> Task<std::optional<TransferOutcome>> {
        co_await arrived.GetTask();
        co_return Result::Success;
    }};
    Start(1);

    Await(cleanUp->RemoveAsync(u"a"_s));
    arrived.SetCompleted();
    WaitForRuns(1);

    EXPECT_EQ(StoredRow(u"a"_s), u"<none>"_s);
    EXPECT_FALSE(Manager->GetAttachmentHandler(u"a"_s));
}

TEST_F(DownloadQueues, AQueuedFileWhoseHandlerTheMapNoLongerKeepsIsNotFetched) {
    std::shared_ptr<AttachmentContext> context;
    Options.CreateCleanUp = [&](std::shared_ptr<AttachmentContext> made, std::shared_ptr<HandlerPersistence>) {
        context = made;
        return std::make_shared<RemovingCleanUp>(std::move(made));
    };
    AddRecord(u"a"_s, u"id-a"_s, 100);
    AddRecord(u"b"_s, u"id-b"_s, 100);
    const Quillmark::TaskCompletionSource<> arrived;
    Backend->Answers = {[arrived](const ScriptedBackend::Transfer&) -> Task<std::optional<TransferOutcome>> {
        co_await arrived.GetTask();
        co_return Result::Success;
    }};
    Start(1);

    // Out of the map while it waits behind the file under way.
    Await(context->Handlers.RemoveAttachmentHandlerAsync(u"b"_s));
    arrived.SetCompleted();
    WaitForRuns(1);

    EXPECT_EQ(Backend->Ids(u"file"_s), QStringList{u"id-a"_s});
    EXPECT_TRUE(DownloadQueue().isEmpty());
}

TEST_F(DownloadQueues, ASmallPictureWhoseHandlerWasRemovedWhileItCameAsItsOwnThumbnailIsNotStoredAgain) {
    std::shared_ptr<RemovingCleanUp> cleanUp;
    Options.CreateCleanUp = [&](std::shared_ptr<AttachmentContext> context, std::shared_ptr<HandlerPersistence>) {
        cleanUp = std::make_shared<RemovingCleanUp>(std::move(context));
        return cleanUp;
    };
    SignIn->IsSalesforce = true;
    SignIn->User->BackendProviderType = BackendProviderType::Salesforce;
    AddRecord(u"small"_s, u"id-small"_s, 100, u"png"_s);
    const Quillmark::TaskCompletionSource<> arrived;
    Backend->Answers = {[arrived](const ScriptedBackend::Transfer& transfer) -> Task<std::optional<TransferOutcome>> {
        co_await arrived.GetTask();
        QFile file(JoinPath(transfer.Folder, transfer.Name));
        file.open(QIODevice::WriteOnly);
        co_return Result::Success;
    }};
    Start(1);

    Await(cleanUp->RemoveAsync(u"small"_s));
    arrived.SetCompleted();
    WaitForRuns(1);

    EXPECT_EQ(StoredRow(u"small"_s), u"<none>"_s);
    EXPECT_FALSE(Manager->GetAttachmentHandler(u"small"_s));
    EXPECT_EQ(Backend->Ids(u"file"_s), QStringList{u"id-small"_s});
}

TEST_F(DownloadQueues, AnOutcomeTakesOutOrMovesItsOwnHandlerWhereverItStands) {
    const auto context = std::make_shared<AttachmentContext>();
    context->Database = Database.Manager();
    context->Authentication = SignIn;
    context->IsDownloadQueueRunning = true;
    DownloadResults results(context, std::make_shared<HandlerPersistence>(context),
                            std::make_shared<Thumbprints>(context));
    const auto queued = [&] {
        QStringList uids;
        for (const HandlerPtr& handler : context->DownloadQueue->Items())
            uids << handler->Uid();
        return uids;
    };
    struct Case {
        Result Outcome;
        QStringList Queue;
    };
    for (const Case& test :
         {Case{Result::Success, {u"first"_s}}, Case{Result::FileNotFound, {u"first"_s}},
          Case{Result::Error, {u"first"_s, u"done"_s}}, Case{Result::Canceled, {u"first"_s, u"done"_s}}}) {
        // Another file went ahead of the one whose outcome comes.
        Await(context->Handlers.ClearAsync());
        context->DownloadQueue->Clear();
        for (const auto& uid : {u"first"_s, u"done"_s}) {
            const auto handler = std::make_shared<AttachmentHandler>(uid, uid + u".pdf"_s, Status::Synchronizing,
                                                                     Direction::Download, std::nullopt, u"pdf"_s,
                                                                     std::weak_ptr<IAttachmentManagerInternal>());
            Await(context->Handlers.AddAttachmentHandlerAsync(uid, handler));
            context->DownloadQueue->Enqueue(handler);
        }

        Await(results.HandleResultDownloadAsync(context->Handlers.GetAttachmentHandler(u"done"_s), test.Outcome));

        EXPECT_EQ(queued(), test.Queue) << ToString(test.Outcome).toStdString();
    }
    // No download ends so: the result is refused as an argument, and the handler and the queue stay as they were.
    for (const Result outcome : {Result::BadRequest, Result::MemoryException}) {
        const HandlerPtr first = context->Handlers.GetAttachmentHandler(u"first"_s);
        const QStringList before = queued();
        try {
            Await(results.HandleResultDownloadAsync(first, outcome));
            ADD_FAILURE() << ToString(outcome).toStdString() << " was taken";
        } catch (const ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ArgumentName(), u"result"_s);
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(ToString(outcome))) << error.what();
        }
        EXPECT_EQ(first->Status(), Status::Synchronizing);
        EXPECT_EQ(queued(), before);
    }
}

TEST_F(DownloadQueues, AResultThatIsNotKeptTakesItsHandlerOutOfTheQueue) {
    const auto context = std::make_shared<AttachmentContext>();
    context->Database = Database.Manager();
    context->Authentication = SignIn;
    context->IsDownloadQueueRunning = true;
    DownloadResults results(context, std::make_shared<HandlerPersistence>(context),
                            std::make_shared<Thumbprints>(context));
    const auto handlerOf = [](const QString& uid) {
        return std::make_shared<AttachmentHandler>(uid, uid + u".pdf"_s, Status::Synchronizing, Direction::Download,
                                                   std::nullopt, u"pdf"_s, std::weak_ptr<IAttachmentManagerInternal>());
    };
    using Deliver = std::function<Task<>(HandlerPtr)>;
    const std::vector<std::pair<const char*, Deliver>> deliveries{
        {"success", [&](HandlerPtr handler) { return results.HandleResultDownloadAsync(handler, Result::Success); }},
        {"error", [&](HandlerPtr handler) { return results.HandleResultDownloadAsync(handler, Result::Error); }},
        {"refusal",
         [&](HandlerPtr handler) { return results.RefuseAsync(handler, u"AttachmentHandler_Name_Refused"_s, u"x"_s); }},
    };
    for (const auto& [what, deliver] : deliveries) {
        for (const bool isSuperseded : {false, true}) {
            SCOPED_TRACE(Format("{}, {}", what, isSuperseded ? "superseded" : "removed"));
            Await(context->Handlers.ClearAsync());
            context->DownloadQueue->Clear();
            const HandlerPtr stale = handlerOf(u"a"_s);
            context->DownloadQueue->Enqueue(stale);
            const HandlerPtr successor = handlerOf(u"a"_s);
            if (isSuperseded) {
                Await(context->Handlers.AddAttachmentHandlerAsync(u"a"_s, successor));
                context->DownloadQueue->Enqueue(successor);
            }

            Await(deliver(stale));

            // Left first, it would be fetched again at once and without end.
            EXPECT_EQ(context->DownloadQueue->GetPosition(stale), -1);
            EXPECT_EQ(context->DownloadQueue->Items().size(), isSuperseded ? 1 : 0);
            EXPECT_EQ(stale->Status(), Status::Synchronizing);
        }
    }
}

TEST_F(DownloadQueues, AnOnDemandFileComesWhenViewedAheadOfTheQueue) {
    const auto scripts = std::make_shared<OnDemandScripts>();
    Scripts = {scripts};
    AddRecord(u"manual"_s, u"id-manual"_s, 100);
    Start();
    EXPECT_EQ(scripts->Asked, QStringList{u"manual:1"_s});
    const HandlerPtr manual = Handler(u"manual"_s);
    ASSERT_EQ(manual->Status(), Status::Remote);
    EXPECT_EQ(StoredRow(u"manual"_s), u"Remote//"_s);
    EXPECT_TRUE(Backend->Ids(u"file"_s).isEmpty());

    manual->NotifyViewedAndTriggerDownloadIfNeeded();
    WaitUntil([&] { return manual->Status() == Status::Finished; });

    EXPECT_EQ(Backend->Ids(u"file"_s), QStringList{u"id-manual"_s});
    EXPECT_EQ(manual->ViewedAt(), Clock->Now());
}

} // namespace
} // namespace Korvid
