/*
 * Runs the attachment manager with its real upload side against a scripted backend and a test
 * database. A file is saved under a new uid, queued by a second call and sent by a worker that
 * takes the queue from its front; the outcome then sets the handler's status, error and retry time
 * and its database row. Tests push answers before they queue a file, hold a transfer open with a
 * completion source where the order of events matters, and wait for a state, because uploading
 * goes on after the queueing call returns. Logouts, withdrawals, a close and broken transfers cut
 * into that path.
 */
#include "attachments/AttachmentsFixture.h"
#include "attachments/uploads/AttachmentUploads.h"
#include "foundation/guid/GuidService.h"
#include "foundation/lifecycle/ILongRunningTasks.h"
#include "platform/files/IFileManager.h"
#include "support/core/ExpectThrows.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using testing::ElementsAre;
using ErrorTypes = AttachmentHandler::ErrorTypes;
using Result = IDownloadManagerBackend::Result;
using Status = AttachmentHandler::StatusTypes;

/// The system's background time for each transfer, as a test decides it.
class ScriptedLongRunning final : public ILongRunningTasks {
public:
    Task<Subscription>
    DeclareLongRunningBackgroundTaskAsync(std::function<void(ExpirationActionResult)> expirationAction) override {
        // Cancellation is checked first, so a cancelled declaration reports no expiry.
        if (IsCanceled)
            throw OperationCanceledException();
        // The action runs before the caller holds its subscription, so a revocation arrives while
        // the declaration is still being made.
        if (Expires)
            expirationAction(*Expires);
        co_return Subscription();
    }

    std::optional<ExpirationActionResult> Expires;
    bool IsCanceled = false;
};

/// The manager with its upload side, over a fake backend: a test scripts the backend's answers.
class Uploads : public AttachmentsFixture {
protected:
    Uploads() {
        // Has to be set before Start(), which builds the manager. The context is copied into the
        // fixture before the argument is moved on, as the moved pointer would be empty.
        Options.CreateUploads = [this](auto context, auto persistence, auto initialization) {
            Context = context;
            return AttachmentUploads::Create(std::move(context), std::move(persistence), std::move(initialization));
        };
        Start();
    }

    /// A file that a user picked, outside the data folder.
    FileInfo Picked(const QString& name, const QByteArray& content = "picked bytes") {
        QFile file(picked_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        return FileInfo(file.fileName());
    }

    /// Saved and queued, as a script's new attachment is.
    QString Upload(const QString& name) {
        // Saving stores the file and its handler; the second call queues it. Nothing here waits
        // for the transfer, so the backend's answers have to be scripted beforehand, and the
        // caller waits for the status it needs.
        const AttachmentBaseInfo saved = Await(Manager->SaveFileAsync(Picked(name), false));
        Await(Manager->AddUploadAsync(saved.PathOnClient));
        return saved.Uid;
    }

    QStringList StoredStatuses() const {
        QStringList rows;
        // Rows read as `uid:Status` and are sorted by uid. Uids are not made in ascending order,
        // so a test with two files cannot expect them in the order of upload. A row can trail the
        // handler's status, so tests that need it wait for this list.
        for (const ValueList& row :
             Database.Rows(u"SELECT AttachmentUid, Status FROM `$AttachmentHandler` ORDER BY 1"_s))
            rows.append(row[0].ToString() + u':' + row[1].ToString());
        return rows;
    }

    static ScriptedBackend::Answer Answer(TransferOutcome outcome) {
        // The outcome is kept in the lambda, as the backend asks for it only when a transfer
        // starts. One answer serves one transfer, and a transfer that finds none left succeeds.
        return
            [outcome](const ScriptedBackend::Transfer&) -> Task<std::optional<TransferOutcome>> { co_return outcome; };
    }

    /// What the manager's parts share, for a test that holds the map's turn.
    std::shared_ptr<AttachmentContext> Context;
    QTemporaryDir picked_;
    // In place by the time the constructor's body calls Start(), since members are initialized
    // before that body runs.
    ScopedService guids_{Service::GuidService, std::make_shared<GuidService>()};
};

TEST_F(Uploads, ASavedFileIsStoredUnderItsUidAndUploadedFromThere) {
    const AttachmentBaseInfo saved = Await(Manager->SaveFileAsync(Picked(u"photo.jpg"_s), false));

    EXPECT_THAT(saved.Uid.toStdString(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_EQ(saved.PathOnClient, saved.Uid + u".jpg"_s);
    EXPECT_EQ(saved.FileExtension, u"jpg"_s);
    // 12 is the length of the default content "picked bytes".
    EXPECT_EQ(saved.ContentSize, 12);
    const HandlerPtr handler = Handler(saved.Uid);
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->Status(), Status::WithoutData);
    // The original name is the stored one too: "photo.jpg" is not kept.
    EXPECT_EQ(handler->OriginalFileName(), saved.Uid + u".jpg"_s);
    EXPECT_TRUE(Manager->UploadItems().empty()) << "not queued before the record is added";

    const AttachmentUpload queued = Await(Manager->AddUploadAsync(saved.PathOnClient));
    EXPECT_EQ(queued.Uid, saved.Uid);
    // The queued entry gives the extension with its dot, the saved info above without it.
    EXPECT_EQ(queued.FileExtension, u".jpg"_s);
    EXPECT_EQ(queued.ContentSize, saved.ContentSize);
    EXPECT_EQ(queued.PathOnClient, saved.PathOnClient);
    WaitUntil([&] { return handler->Status() == Status::Finished; });
    ASSERT_EQ(Backend->Transfers.size(), 1u);
    EXPECT_EQ(Backend->Transfers[0].Kind, u"upload"_s);
    EXPECT_EQ(Backend->Transfers[0].Id, saved.Uid);
    EXPECT_EQ(Backend->Transfers[0].Name, saved.PathOnClient);
    // The path of an empty name is the folder with a separator at its end; the backend gets it
    // without that last character.
    EXPECT_EQ(Backend->Transfers[0].Folder, AttachmentPath({}).chopped(1));
    // An uploaded file already counts as viewed, although nothing opened it here.
    EXPECT_EQ(handler->ViewedAt(), Clock->Now());
    EXPECT_TRUE(Manager->UploadItems().empty());
}

TEST_F(Uploads, APictureThatCannotBeDecodedIsSavedAndSentWithoutAThumbnail) {
    const LogCapture log(LogLevel::Error);

    // 5000 times 'x' is no PNG, whatever the name says. The failure is logged as an error and
    // leaves the thumbnail null, but the save itself goes through.
    const AttachmentBaseInfo saved = Await(Manager->SaveFileAsync(Picked(u"scan.png"_s, QByteArray(5000, 'x')), false));
    Await(Manager->AddUploadAsync(saved.PathOnClient));

    const HandlerPtr handler = Handler(saved.Uid);
    ASSERT_TRUE(handler);
    EXPECT_TRUE(handler->Thumbnail().isNull());
    EXPECT_TRUE(log.Contains(u"Could not make a thumbnail of "_s + saved.Uid)) << log.Text();
    WaitUntil([&] { return handler->Status() == Status::Finished; });
    EXPECT_EQ(Backend->Ids(u"upload"_s), QStringList{saved.Uid});
}

TEST_F(Uploads, TheDatabaseGoesZippedUnderItsOwnName) {
    const std::optional<AttachmentBaseInfo> saved = Await(Manager->PrepareUploadDatabaseAsAttachmentAsync());

    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->PathOnClient, saved->Uid + u".zip"_s);
    EXPECT_EQ(saved->FileExtension, u"zip"_s);
    // Two sizes are in play: the saved info gives that of the zip file, while the handler's total
    // size is that of the database before packing. The names differ likewise, with `.zip` on the
    // device and `.db` in the original name.
    EXPECT_EQ(saved->ContentSize, QFileInfo(AttachmentPath(saved->PathOnClient)).size());
    const HandlerPtr handler = Handler(saved->Uid);
    EXPECT_EQ(handler->OriginalFileName(), saved->Uid + u".db"_s);
    EXPECT_EQ(handler->TotalSize(), QFileInfo(Database.Path()).size());
    EXPECT_FALSE(Await(Database->DoesOpenModificationBlocksExistAsync()));
    Await(Manager->StartUploadDatabaseAsAttachmentAsync(*saved));
    WaitUntil([&] { return handler->Status() == Status::Finished; });
}

TEST_F(Uploads, AFileThatIsMissingOrHasNoHandlerIsNotQueued) {
    EXPECT_THROWS(Await(Manager->AddUploadAsync(u"nothing.jpg"_s)), IOException,
                  "Provided file does not exist. File: 'nothing.jpg'");
    // A path that climbs out of the attachment folder gets the same answer as a missing file.
    EXPECT_THROWS(Await(Manager->AddUploadAsync(u"../data.db"_s)), IOException,
                  "Provided file does not exist. File: '../data.db'");
    // Puts an empty file into the folder without a save, so no handler knows it. The uid in the
    // message is the file's base name.
    QFile(AttachmentPath(u"stray.jpg"_s)).open(QIODevice::WriteOnly);
    EXPECT_THROWS(Await(Manager->AddUploadAsync(u"stray.jpg"_s)), InvalidOperationException,
                  "Attachment handler is missing. UID: stray");
    EXPECT_TRUE(Manager->UploadItems().empty());
}

struct FailureCase {
    const char* Name;
    // Pushed one for one onto the backend; their number is also the number of transfers expected.
    std::vector<IDownloadManagerBackend::Result> Answers;
    std::optional<AttachmentHandler::ErrorTypes> Error;
    QString Message;
    // Counted from the clock's present time; empty when no retry time is to be set.
    std::optional<int> RetryMinutes;
    // Also decides whether the stored row keeps a queue position.
    bool StaysQueued;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const FailureCase& test, std::ostream* out) {
    *out << test.Name;
}

class UploadFailures : public Uploads, public testing::WithParamInterface<FailureCase> {};

TEST_P(UploadFailures, SetTheTextRetryTimeAndPlaceOfTheFile) {
    const FailureCase& test = GetParam();
    for (const Result answer : test.Answers)
        Backend->Answers.push_back(Answer(answer));

    const QString uid = Upload(u"file.pdf"_s);
    // Waits for the expected number of transfers at least and then lets queued work run, so that
    // one too many shows up in the count below.
    WaitUntil([&] { return Backend->Transfers.size() >= test.Answers.size(); });
    RunQueuedWork();

    const HandlerPtr handler = Handler(uid);
    EXPECT_EQ(Backend->Transfers.size(), test.Answers.size()) << "the worker stopped";
    EXPECT_EQ(handler->Status(), Status::Error);
    EXPECT_EQ(handler->ErrorType(), test.Error);
    EXPECT_EQ(handler->ErrorMessage(), test.Message);
    EXPECT_EQ(handler->TransferredSize(), 0);
    EXPECT_EQ(handler->RetryAt(), test.RetryMinutes
                                      ? std::optional(Clock->Now() + TimeSpan::FromMinutes(*test.RetryMinutes))
                                      : std::nullopt);
    EXPECT_EQ(Uids(Manager->UploadItems()), test.StaysQueued ? QStringList{uid} : QStringList());
    // The row can be written later than the handler changes, so it is waited for before its queue
    // position is read.
    WaitUntil([&] { return StoredStatuses() == QStringList{uid + u":Error"_s}; });
    const std::vector<ValueList> stored =
        Database.Rows(u"SELECT QueuePosition FROM `$AttachmentHandler` WHERE AttachmentUid = '"_s + uid + u"'"_s);
    EXPECT_EQ(stored.at(0)[0].IsNull(), !test.StaysQueued);
}

// To read one case: `refused` is answered once with BadRequest, so it makes one transfer, gets a
// retry time 30 minutes ahead and stays queued. `missing` gets no retry time and leaves the queue.
// The last argument turns Name into part of the test's name, so names have to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    , UploadFailures,
    testing::Values(
        // The first failure waits for nothing; the second sets a retry time, which stops the queue.
        FailureCase{"twice",
                    {Result::Error, Result::Error},
                    ErrorTypes::Temporary,
                    u"Upload failed multiple times. Will try again later."_s,
                    10,
                    true},
        FailureCase{"refused",
                    {Result::BadRequest},
                    ErrorTypes::Temporary,
                    u"Upload failed with error message. This can be a sign that the storage is out of space. Will try "
                    u"again later."_s,
                    30,
                    true},
        FailureCase{
            "canceled", {Result::Canceled}, ErrorTypes::Permanent, u"Canceled. Will try again later."_s, 10, true},
        FailureCase{"missing", {Result::FileNotFound}, ErrorTypes::Permanent, u"File is missing locally."_s, {}, false},
        // A refreshed token gets one more try; then the file waits like any other that failed twice.
        FailureCase{"unauthorized",
                    {Result::Unauthorized, Result::Unauthorized},
                    ErrorTypes::Temporary,
                    u"Unauthorized."_s,
                    10,
                    true}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.Name); });

TEST_F(Uploads, AFirstFailureIsTriedAgainAtOnceWithItsTextAndItsCauseInTheLogOnce) {
    QString messageAtRetry;
    Backend->Answers.push_back(Answer({Result::Error, 507, u"quota exceeded"_s}));
    const LogCapture log;
    Backend->Answers.push_back([&](const ScriptedBackend::Transfer& transfer) -> Task<std::optional<TransferOutcome>> {
        // Read while the second transfer runs: the text of the first failure still stands then,
        // whereas the error type is gone once the upload has finished.
        messageAtRetry = Handler(transfer.Id)->ErrorMessage();
        co_return Result::Success;
    });
    const QString uid = Upload(u"file.pdf"_s);
    WaitUntil([&] { return Handler(uid)->Status() == Status::Finished; });
    EXPECT_EQ(messageAtRetry, u"Upload failed. Will try again later."_s);
    EXPECT_FALSE(Handler(uid)->ErrorType());
    // The list has to match as a whole, so a second warning about the same failure would break the
    // test. The cause joins the result, the HTTP status and the text of the scripted outcome.
    EXPECT_THAT(log.Messages(LogLevel::Warn), ElementsAre("Upload failed. Will try again later. UID: " + uid +
                                                          "; cause: Error, HTTP 507: quota exceeded"));
}

TEST_F(Uploads, AFailedRefreshStopsAllUploadsAndTheRetryTimeHoldsTheQueueBack) {
    SignIn->Refresh = RefreshStatus::CannotLogIn;
    Backend->Answers.push_back(Answer(Result::Unauthorized));
    const QString first = Upload(u"a.pdf"_s);
    // The refresh is tried once and fails. Letting queued work run afterwards gives a wrongly
    // started second transfer the chance to show; the `unauthorized` case gets that second
    // transfer because its refresh succeeds.
    WaitUntil([&] { return SignIn->Refreshes == 1; });
    RunQueuedWork();
    EXPECT_EQ(Backend->Transfers.size(), 1u);
    EXPECT_EQ(Handler(first)->ErrorMessage(), u"Unauthorized."_s);

    // A retry time that lies ahead stops the whole queue at its first file.
    Handler(first)->SetRetryAt(Clock->Now() + TimeSpan::FromMinutes(1));
    const LogCapture log;
    // The new file is placed in front of the failed one, so the worker sends it, then meets the
    // retry time one minute ahead and stops.
    const QString second = Upload(u"b.pdf"_s);
    WaitUntil([&] { return log.Contains(u"Upload queue is stopped due to faulty uploads"_s); });
    EXPECT_EQ(Handler(second)->Status(), Status::Finished);
    EXPECT_EQ(Backend->Ids(u"upload"_s), (QStringList{first, second})) << "the new one went in front of the failed one";
    EXPECT_EQ(Uids(Manager->UploadItems()), QStringList{first});
}

TEST_F(Uploads, ALogoutWaitsForAFileBeingSavedAndLeavesNeitherItsHandlerNorItsFile) {
    // A save holds the map while its file is copied, and adds its handler when the copy is done.
    Quillmark::TaskCompletionSource<> copied;
    // Plays a save in the middle of its copy: it owns the map until `copied` is completed and only
    // then creates the file and its handler. A logout that did not wait would empty the map too
    // early and leave both behind.
    const Task<> saving = Context->Handlers.ExecuteSynchronizedAsync([&](AttachmentHandlers::Map& map) -> Task<> {
        co_await copied.GetTask();
        QFile(AttachmentPath(u"saved.jpg"_s)).open(QIODevice::WriteOnly);
        map.insert(u"saved"_s,
                   std::make_shared<AttachmentHandler>(u"saved"_s, u"saved.jpg"_s, Status::WithoutData,
                                                       AttachmentHandler::DirectionTypes::Upload, std::nullopt,
                                                       u"jpg"_s, std::weak_ptr<IAttachmentManagerInternal>()));
    });

    const Task<> logout = SignIn->Unauthenticated.RaiseAsync();
    RunQueuedWork();
    EXPECT_FALSE(logout.IsCompleted()) << "the map is emptied after the save";
    copied.TrySetCompleted();
    // The save has to end first, as the logout waits for the map that it holds.
    Await(saving);
    AwaitCompletion(logout);

    EXPECT_FALSE(Handler(u"saved"_s)) << "the next user sees nothing of this one's";
    EXPECT_FALSE(QFile::exists(AttachmentPath(u"saved.jpg"_s)));
}

TEST_F(Uploads, AFileAddedBeforeTheStoredQueueIsRestoredGoesUpOnceAndHoldsUpNoOther) {
    // Ends the session from the fixture's start, so that the LoggedIn raised below begins a new
    // initialization.
    AwaitCompletion(SignIn->Unauthenticated.RaiseAsync());
    // The next sign-in's run waits before it restores the stored queue, and the first upload is under way meanwhile.
    Quillmark::AsyncLockGuard held = Context->SyncFinished.TryLock();
    // Without the guard the run could restore the queue before the upload starts, and the overlap
    // would not be tested.
    ASSERT_TRUE(held);
    const LogCapture log;
    SignIn->LoggedIn.Raise();
    WaitUntil([&] { return Downloads->DownloadManagerBackend() != nullptr; });
    Quillmark::TaskCompletionSource<> release;
    Backend->Answers.push_back([release](const ScriptedBackend::Transfer&) -> Task<std::optional<TransferOutcome>> {
        co_await release.GetTask();
        co_return Result::Success;
    });
    const QString first = Upload(u"first.jpg"_s);
    WaitUntil([&] { return Backend->Transfers.size() == 1; });

    // Lets the run go on to restore the stored queue while the first transfer is still open. The
    // file is already in the live queue and must not be entered a second time from its stored row.
    held.Release();
    WaitUntil([&] { return log.Contains(u"Initialization of attachments finished."_s); });
    const QString second = Upload(u"second.jpg"_s);
    EXPECT_EQ(Uids(Manager->UploadItems()), (QStringList{first, second})) << "one entry for each file";
    release.TrySetCompleted();
    WaitForRuns(2);
    EXPECT_EQ(Backend->Ids(u"upload"_s), (QStringList{first, second}));
    EXPECT_TRUE(Manager->UploadItems().empty());
    QStringList finished{first + u":Finished"_s, second + u":Finished"_s};
    // Sorted because the rows come ordered by uid, which has nothing to do with the order of
    // upload.
    finished.sort();
    EXPECT_EQ(StoredStatuses(), finished);
}

TEST_F(Uploads, AWorkerThatGetsItsTurnDuringALogoutCountsNoUploadAsFailed) {
    Quillmark::TaskCompletionSource<> release;
    Backend->Answers.push_back([release](const ScriptedBackend::Transfer&) -> Task<std::optional<TransferOutcome>> {
        co_await release.GetTask();
        co_return Result::Canceled;
    });
    Upload(u"a.pdf"_s);
    WaitUntil([&] { return Backend->Transfers.size() == 1; });
    // A run waits for that upload, and so the logout waits for the run; meanwhile a file is added, which starts a
    // worker that waits for the first one.
    Synchronization->AdoptingData.Raise();
    // Thirty round trips to the database give the run time to reach its wait for the upload; the
    // test gets no signal for that moment.
    for (int trip = 0; trip < 30; ++trip)
        Await(Database->DoAttachmentTablesExistAsync());
    const LogCapture log;
    const Task<> logout = SignIn->Unauthenticated.RaiseAsync();
    RunQueuedWork();
    // Queued while the logout is pending. Its worker gets its turn when the first transfer ends,
    // with the logout already under way.
    const QString added = Upload(u"b.pdf"_s);
    release.TrySetCompleted();
    AwaitCompletion(logout);
    RunQueuedWork();

    EXPECT_FALSE(log.Contains(u"Upload failed"_s)) << log.Text();
    // The added file stays stored as Pending, so the logout neither fails it nor loses it.
    EXPECT_TRUE(StoredStatuses().contains(added + u":Pending"_s)) << StoredStatuses().join(u", "_s).toStdString();
}

TEST_F(Uploads, AWithdrawnUploadIsStoppedAndItsResultTakesNoOtherFileOut) {
    Quillmark::TaskCompletionSource<> release;
    Backend->Answers.push_back([release](const ScriptedBackend::Transfer&) -> Task<std::optional<TransferOutcome>> {
        co_await release.GetTask();
        co_return Result::Success;
    });
    const QString withdrawn = Upload(u"a.pdf"_s);
    WaitUntil([&] { return Backend->Transfers.size() == 1; });
    const QString next = Upload(u"b.pdf"_s);

    Manager->WithdrawUpload(withdrawn);
    // Its file stays as it was saved, to be added again.
    WaitUntil([&] { return Handler(withdrawn)->Status() == Status::WithoutData; });
    // One stop for the one transfer that was running. `next` is at the front now, although the
    // stopped transfer has not answered yet.
    EXPECT_EQ(Backend->UploadStops, 1);
    EXPECT_EQ(Uids(Manager->UploadItems()), QStringList{next});
    // Only now does the withdrawn file's transfer answer, and with success. That result must not
    // be applied to the front of the queue, or `next` would be taken out unsent.
    release.TrySetCompleted();
    WaitUntil([&] { return Handler(next)->Status() == Status::Finished; });
    EXPECT_EQ(Backend->Ids(u"upload"_s), (QStringList{withdrawn, next}));
    EXPECT_EQ(Handler(withdrawn)->Status(), Status::WithoutData) << "its success did not bring it back";
    WaitUntil([&] { return StoredStatuses() == QStringList{next + u":Finished"_s}; });
}

TEST_F(Uploads, AnUploadWithdrawnWhileTheMapIsBusyDoesNotComeBackThroughItsCanceledTransfer) {
    // The stopped transfer answers while the withdrawal waits for the map, which a large copy holds.
    Quillmark::TaskCompletionSource<> canceled;
    Backend->Answers.push_back([canceled](const ScriptedBackend::Transfer&) -> Task<std::optional<TransferOutcome>> {
        co_await canceled.GetTask();
        co_return Result::Canceled;
    });
    const QString withdrawn = Upload(u"a.pdf"_s);
    WaitUntil([&] { return Backend->Transfers.size() == 1; });
    Quillmark::TaskCompletionSource<> copied;
    // Holds the map without the test waiting for it. The source is captured by value and its
    // copies share one state, so completing `copied` below ends the hold.
    Detach(Context->Handlers.ExecuteSynchronizedAsync(
        [copied](AttachmentHandlers::Map&) -> Task<> { co_await copied.GetTask(); }));
    const LogCapture log;

    Manager->WithdrawUpload(withdrawn);
    // The queue is emptied at once, but the handler's status has to wait for the map. The transfer
    // answers in that gap.
    WaitUntil([&] { return Manager->UploadItems().empty(); });
    // Canceled otherwise leaves a file queued with an error and a retry time 10 minutes ahead, as
    // the `canceled` case shows. For a withdrawn file that would bring it back, so the result is
    // dropped, and the log line is the sign of it.
    canceled.TrySetCompleted();
    WaitUntil(
        [&] { return log.Contains(u"Dropping the upload result of a withdrawn attachment. UID: "_s + withdrawn); });
    copied.TrySetCompleted();
    WaitUntil([&] { return Handler(withdrawn)->Status() == Status::WithoutData; });
    // Its row goes once the map is free again.
    WaitUntil([&] { return StoredStatuses().isEmpty(); });
    RunQueuedWork();
    EXPECT_TRUE(Manager->UploadItems().empty()) << "it is not queued again to wait for a retry";
    EXPECT_EQ(StoredStatuses(), QStringList()) << "nor stored again";
}

TEST_F(Uploads, WithdrawingAFileThatBrokeOffLeavesTheUploadBehindItGoingWhateverTheFileShows) {
    // What the broken file's handler may show when it is withdrawn. Begin() makes it look like the
    // file being transferred, so a stop decided by that status alone would hit the upload of the
    // file behind it.
    const std::vector<std::pair<const char*, std::function<void(AttachmentHandler&)>>> shown = {
        {"waiting as a queued file", [](AttachmentHandler&) {}},
        {"still as being transferred", [](AttachmentHandler& handler) { handler.Begin(); }},
    };
    for (const auto& [name, show] : shown) {
        SCOPED_TRACE(name);
        Quillmark::TaskCompletionSource<> breakOff;
        Quillmark::TaskCompletionSource<> release;
        // Throws only after the second file is queued, so the worker has something to go on with
        // while the broken file waits.
        Backend->Answers.push_back(
            [breakOff](const ScriptedBackend::Transfer&) -> Task<std::optional<TransferOutcome>> {
                co_await breakOff.GetTask();
                throw IOException(u"The connection was reset."_s);
            });
        Backend->Answers.push_back([release](const ScriptedBackend::Transfer&) -> Task<std::optional<TransferOutcome>> {
            co_await release.GetTask();
            co_return Result::Success;
        });
        // The counts below are relative to this one, since the same backend serves both rounds.
        const auto transfers = Backend->Transfers.size();
        const QString broken = Upload(u"a.pdf"_s);
        WaitUntil([&] { return Backend->Transfers.size() == transfers + 1; });
        const QString next = Upload(u"b.pdf"_s);
        breakOff.TrySetCompleted();
        WaitUntil([&] { return Backend->Transfers.size() == transfers + 2; });
        show(*Handler(broken));

        const int stops = Backend->UploadStops;
        Manager->WithdrawUpload(broken);
        WaitUntil([&] { return Handler(broken)->Status() == Status::WithoutData; });
        EXPECT_EQ(Backend->UploadStops, stops) << "the upload that runs is another file's";
        release.TrySetCompleted();
        WaitUntil([&] { return Handler(next)->Status() == Status::Finished; });
    }
}

TEST_F(Uploads, ClosingStopsTheUploadWithoutCountingItAsFailedAndTheNextStartSendsThemInOrder) {
    Quillmark::TaskCompletionSource<> answered;
    Backend->Answers.push_back([answered](const ScriptedBackend::Transfer&) -> Task<std::optional<TransferOutcome>> {
        co_await answered.GetTask();
        co_return Result::Canceled;
    });
    const QString first = Upload(u"a.pdf"_s);
    WaitUntil([&] { return Backend->Transfers.size() == 1; });

    Manager->NotifyApplicationClosed();
    // The stop is sent within the call itself, with no wait in between.
    EXPECT_EQ(Backend->UploadStops, 1);
    // A file that a script still adds is kept for the next start.
    const QString second = Upload(u"b.pdf"_s);
    // The stopped request answers as the backend's does.
    answered.TrySetCompleted();
    // The transfer answers Canceled, but after a close the file returns to Pending with neither an
    // error nor a retry time, so nothing holds it back at the next start.
    WaitUntil([&] { return Handler(first)->Status() == Status::Pending; });
    RunQueuedWork();
    EXPECT_EQ(Backend->Transfers.size(), 1u) << "nothing starts after the close";
    EXPECT_FALSE(Handler(first)->ErrorType());
    EXPECT_FALSE(Handler(first)->RetryAt());
    EXPECT_EQ(Uids(Manager->UploadItems()), (QStringList{first, second}));

    // The old manager goes before Start() makes a new one, which takes up the queue from the
    // stored rows.
    Manager.reset();
    Runs = 0;
    Start();
    // Handler(second) can be null until the stored queue is restored, so it is tested before its
    // status is read.
    WaitUntil([&] { return Handler(second) && Handler(second)->Status() == Status::Finished; });
    // `first` appears twice, for the stopped transfer and for the new one, and still goes ahead of
    // `second`.
    EXPECT_EQ(Backend->Ids(u"upload"_s), (QStringList{first, first, second}));
}

TEST_F(Uploads, AnUnexpectedErrorPausesBeforeTheSameFileIsTriedAgain) {
    // Has to take over the timers before the upload starts, so that the pause passes only when the
    // test advances it.
    ManualTimers timers;
    Backend->Answers.push_back([](const ScriptedBackend::Transfer&) -> Task<std::optional<TransferOutcome>> {
        throw IOException(u"The disk went away."_s);
    });
    const QString uid = Upload(u"a.pdf"_s);
    RunQueuedWork();
    EXPECT_EQ(Backend->Transfers.size(), 1u);
    // 29 seconds are not enough and one more is, which puts the pause at 30 seconds.
    timers.Advance(29s);
    EXPECT_EQ(Backend->Transfers.size(), 1u);
    timers.Advance(1s);
    WaitUntil([&] { return Handler(uid)->Status() == Status::Finished; });
    EXPECT_EQ(Backend->Transfers.size(), 2u);
}

TEST_F(Uploads, BackgroundTimeThatTheSystemRefusesOrTakesBackStopsNoUploadThatRuns) {
    const auto longRunning = std::make_shared<ScriptedLongRunning>();
    Context->LongRunning = [longRunning] { return longRunning; };
    const LogCapture log;
    // The revocation comes during the declaration, before the upload is done, and ends in a
    // warning only.
    longRunning->Expires = ExpirationActionResult::Revoked;
    const QString first = Upload(u"a.pdf"_s);
    WaitUntil([&] { return Handler(first)->Status() == Status::Finished; });
    EXPECT_TRUE(log.Contains(LogLevel::Warn, u"revoked by the system; the upload goes on"_s)) << log.Text();

    // A declaration that is cancelled ends the worker before its next file, which waits for the next start.
    longRunning->IsCanceled = true;
    const QString second = Upload(u"b.pdf"_s);
    // The worker runs on its own thread: the line is its sign that it has ended.
    WaitUntil([&] { return log.Contains(LogLevel::Info, u"Background task was denied by OS, skipping."_s); });
    // The exception for the cancelled declaration is an expected way to end and is not to be
    // logged as an error.
    EXPECT_FALSE(log.Contains(LogLevel::Error, u"canceled"_s)) << log.Text();
    EXPECT_EQ(Handler(second)->Status(), Status::Pending);
    longRunning->IsCanceled = false;
    // Adding a file starts a new worker, which takes the queue from its front: `second`, left as
    // Pending, goes before `third`.
    const QString third = Upload(u"c.pdf"_s);
    WaitUntil([&] { return Handler(third)->Status() == Status::Finished; });
    EXPECT_EQ(Backend->Ids(u"upload"_s), (QStringList{first, second, third}));
}

TEST_F(Uploads, AnUploadThatWaitsToBeTriedAgainHoldsUpNoLaterAdoption) {
    ManualTimers timers;
    Backend->Answers.push_back([](const ScriptedBackend::Transfer&) -> Task<std::optional<TransferOutcome>> {
        throw IOException(u"The document service cannot be reached."_s);
    });
    const QString waiting = Upload(u"a.pdf"_s);
    // Waits until the worker is in its 30-second pause; adopting sooner could meet a worker that
    // is still sending.
    timers.WaitForDelay(30s);

    AddRecord(u"first"_s, u"id-first"_s, 100);
    Adopt();
    AddRecord(u"second"_s, u"id-second"_s, 100);
    Adopt();
    // Both adoptions got to their download with the upload still queued, so a run does not wait
    // for a worker that pauses.
    EXPECT_EQ(Backend->Ids(u"file"_s), (QStringList{u"id-first"_s, u"id-second"_s}));
    EXPECT_EQ(Uids(Manager->UploadItems()), QStringList{waiting});

    // Going on after its pause, it is a worker that a run waits for again.
    Quillmark::TaskCompletionSource<> release;
    Backend->Answers.push_back([release](const ScriptedBackend::Transfer&) -> Task<std::optional<TransferOutcome>> {
        co_await release.GetTask();
        co_return Result::Success;
    });
    timers.Advance(30s);
    // The attempt that threw is counted as well, so 2 means that the retry is under way.
    WaitUntil([&] { return Backend->Ids(u"upload"_s).size() == 2; });
    const int before = Runs;
    Synchronization->AdoptingData.Raise();
    // Gives the run time in which it could wrongly end while the retry holds its transfer open.
    for (int trip = 0; trip < 30; ++trip)
        Await(Database->DoAttachmentTablesExistAsync());
    EXPECT_EQ(Runs, before) << "the run ended while the upload was under way";
    release.TrySetCompleted();
    WaitForRuns(before + 1);
    EXPECT_EQ(Handler(waiting)->Status(), Status::Finished);
}

TEST_F(Uploads, AFileThatBrokeOffInFrontOfOneThatWaitsForItsRetryTimeIsTriedAgainAfterThePause) {
    ManualTimers timers;
    Backend->Answers.push_back(Answer(Result::Error));
    Backend->Answers.push_back(Answer(Result::Error));
    Backend->Answers.push_back([](const ScriptedBackend::Transfer&) -> Task<std::optional<TransferOutcome>> {
        throw IOException(u"The file could not be read."_s);
    });
    const LogCapture log;
    // Fails twice and so gets a retry time 10 minutes ahead, which stops the queue.
    const QString waiting = Upload(u"a.pdf"_s);
    WaitUntil([&] { return log.Contains(u"Upload queue is stopped due to faulty uploads"_s); });
    // Goes in front of the failed file and takes the third answer, which throws. Behind it the
    // queue stops at `waiting`, and that stop must not do away with the pause after which `broken`
    // is tried again.
    const QString broken = Upload(u"b.pdf"_s);
    EXPECT_EQ(Uids(Manager->UploadItems()), (QStringList{broken, waiting}));

    timers.WaitForDelay(30s);
    timers.Advance(30s);
    WaitUntil([&] { return Handler(broken)->Status() == Status::Finished; });
    // In order: the two failures of `waiting`, the attempt of `broken` that threw, and its
    // successful one after the pause.
    EXPECT_EQ(Backend->Ids(u"upload"_s), (QStringList{waiting, waiting, broken, broken}));
    EXPECT_EQ(Uids(Manager->UploadItems()), QStringList{waiting});
}

TEST(UploadPlace, IsInFrontOfTheFirstFailedUploadThatKnowsItsPlace) {
    // Builds a handler that varies only in what the place depends on, the status and the last
    // reported queue position.
    const auto handler = [](Status status, std::optional<int> position) {
        auto made =
            std::make_shared<AttachmentHandler>(u"u"_s, QString(), status, AttachmentHandler::DirectionTypes::Upload,
                                                position, QString(), std::weak_ptr<IAttachmentManagerInternal>());
        made->SetLastReportedQueuePosition(position);
        return made;
    };
    EXPECT_EQ(AttachmentUploads::InsertionIndex({handler(Status::Error, 0), handler(Status::Error, 1)}), 0);
    // The result is an index into the given list: the pending upload at 0 keeps its place and the
    // new one comes at 1, ahead of the failure.
    EXPECT_EQ(AttachmentUploads::InsertionIndex({handler(Status::Pending, 0), handler(Status::Error, 1)}), 1);
    // The place saved before the upload in front of it went up, which the next save renumbers.
    EXPECT_EQ(AttachmentUploads::InsertionIndex({handler(Status::Error, 1)}), 0);
    // With no failed upload the new one goes to the end.
    EXPECT_EQ(AttachmentUploads::InsertionIndex({handler(Status::Pending, 0), handler(Status::Pending, 1)}), 2);
    // A failed upload without a known place is passed over, so the result is the end of the list,
    // 2, and not its own index 1.
    EXPECT_EQ(AttachmentUploads::InsertionIndex({handler(Status::Pending, 0), handler(Status::Error, std::nullopt)}),
              2);
    EXPECT_EQ(AttachmentUploads::InsertionIndex({}), 0);
}

} // namespace
} // namespace Korvid
