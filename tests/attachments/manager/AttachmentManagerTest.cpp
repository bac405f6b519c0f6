/*
 * Takes the attachment manager through sign-in, restore, adoption, logout and close, with a
 * backend that records requests and answers as told. Tests put records and stored handlers into
 * the database first, then start the manager and compare its queues, the stored rows and the ids
 * requested. An answer from UntilStopped holds a transfer open, which freezes the queues so that
 * they can be examined. Runs counts the planning runs that have ended, and WaitForRuns waits on
 * that total, so its argument grows through a test.
 */
#include "attachments/AttachmentsFixture.h"
#include "attachments/cleanup/AttachmentCleanUp.h"
#include "attachments/manager/HandlerPersistence.h"
#include "auth/facades/LogoutRequestedArgs.h"
#include "framework/tasks/Executor.h"
#include "platform/files/FileManager.h"
#include "platform/images/ImageService.h"
#include "support/core/ExpectThrows.h"
#include "support/core/ManualTimers.h"
#include "support/desktop/QuietPlatform.h"
#include "support/logging/LogCapture.h"

#include <QDir>
#include <QThread>

#include <mutex>

namespace Korvid {
namespace {

class ManagerLifecycle : public AttachmentsFixture {
protected:
    // Names both the file and the original file uid.pdf. An empty position means that the handler
    // held no place in a queue when it was stored.
    static AttachmentHandlerRecord
    Stored(const QString& uid, Status status, Direction direction, std::optional<int> position,
           AttachmentHandler::DownloadModeType mode = AttachmentHandler::DownloadModeType::Offline) {
        return {.Uid = uid,
                .Direction = direction,
                .Status = status,
                .File = uid + u".pdf"_s,
                .LastReportedQueuePosition = position,
                .OriginalFileName = uid + u".pdf"_s,
                .FileExtension = u"pdf"_s,
                .DownloadMode = mode};
    }

    // Sorts by uid, not by position, so the result does not depend on the queue. A null position
    // leaves its part empty: a queued row reads a:0:Pending, one outside the queues a::Finished.
    QStringList StoredPositions() const {
        QStringList rows;
        for (const ValueList& row :
             Database.Rows("SELECT AttachmentUid, QueuePosition, Status FROM `$AttachmentHandler` ORDER BY 1"))
            rows.append(row[0].ToString() + u':' + row[1].ToString() + u':' + row[2].ToString());
        return rows;
    }
};

// The rows go in as late, early, running with positions 2, 0, 1, so the expected early, running,
// late can come from the positions alone. The failed one holds position 3 and is still left out,
// because its status keeps it from the queue.
TEST_F(ManagerLifecycle, RestoresTheQueuesInTheirStoredOrderAndLeavesTheRestInTheMapOnly) {
    // The first download waits, so that the queues can be seen as they were restored.
    Backend->Answers.push_back(UntilStopped());
    for (const auto& uid : {u"up-done"_s, u"late"_s, u"early"_s, u"running"_s, u"failed"_s, u"too-large"_s, u"later"_s})
        AddRecord(uid, u"id-"_s + uid, 100);
    StoreHandler(Stored(u"up-done"_s, Status::Finished, Direction::Upload, std::nullopt));
    StoreHandler(Stored(u"late"_s, Status::Pending, Direction::Download, 2));
    StoreHandler(Stored(u"early"_s, Status::Pending, Direction::Download, 0));
    // It was being fetched when the application ended, and is still to come.
    StoreHandler(Stored(u"running"_s, Status::Synchronizing, Direction::Download, 1));
    StoreHandler(Stored(u"failed"_s, Status::Error, Direction::Download, 3));
    // The planning kept it out of the queue for its size.
    StoreHandler(Stored(u"too-large"_s, Status::Pending, Direction::Download, std::nullopt));
    StoreHandler(Stored(u"later"_s, Status::Remote, Direction::Download, std::nullopt,
                        AttachmentHandler::DownloadModeType::OnDemand));

    Start(1);

    EXPECT_EQ(Handler(u"running"_s)->Status(), Status::Pending);
    // A single request shows that downloads go one at a time: the held one blocks the two behind
    // it.
    EXPECT_EQ(Backend->Ids(u"file"_s), QStringList{u"id-early"_s});
    EXPECT_EQ(DownloadQueue(), (QStringList{u"early"_s, u"running"_s, u"late"_s}));
    for (const auto& uid : {u"up-done"_s, u"failed"_s, u"too-large"_s, u"later"_s})
        EXPECT_TRUE(Handler(uid)) << uid.toStdString();
    // The sign-in is not switched to Salesforce here, so the on-demand file queues no thumbnail,
    // unlike in the next test.
    EXPECT_TRUE(ThumbnailQueue().isEmpty());
}

TEST_F(ManagerLifecycle, SalesforceUsersGetThumbnailsOfQueuedAndOnDemandFiles) {
    SignIn->IsSalesforce = true;
    SignIn->User->BackendProviderType = BackendProviderType::Salesforce;
    // Holds the first thumbnail, so that both entries are still in the queue when it is compared.
    Backend->Answers.push_back(UntilStopped());
    for (const auto& uid : {u"queued"_s, u"later"_s, u"failed"_s})
        AddRecord(uid, u"id-"_s + uid, 100);
    StoreHandler(Stored(u"queued"_s, Status::Pending, Direction::Download, 0));
    StoreHandler(Stored(u"later"_s, Status::Remote, Direction::Download, std::nullopt,
                        AttachmentHandler::DownloadModeType::OnDemand));
    // Has a stored position like the queued one, but its Error status earns it no thumbnail.
    StoreHandler(Stored(u"failed"_s, Status::Error, Direction::Download, 1));

    Start(1);

    // Those that held no place in a queue come first.
    EXPECT_EQ(Backend->Ids(u"thumbnail"_s), QStringList{u"id-later"_s});
    EXPECT_EQ(ThumbnailQueue(), (QStringList{u"later"_s, u"queued"_s}));
}

TEST_F(ManagerLifecycle, ForgetsAFinishedDownloadWhoseFileIsGoneAndFetchesItAgain) {
    AddRecord(u"kept"_s, u"id-kept"_s, 100);
    AddRecord(u"lost"_s, u"id-lost"_s, 100);
    QDir().mkpath(AttachmentPath({}));
    // The temporary QFile closes at the end of the statement and leaves an empty file. The record
    // says 100 bytes, yet the handler stays Finished: the file's presence counts here, not its
    // size.
    QFile(AttachmentPath(u"kept.pdf"_s)).open(QIODevice::WriteOnly);
    StoreHandler(Stored(u"kept"_s, Status::Finished, Direction::Download, std::nullopt));
    StoreHandler(Stored(u"lost"_s, Status::Finished, Direction::Download, std::nullopt));
    // A file without an extension, whose uid has a dot, is its uid's too.
    AddRecord(u"notes.v2"_s, u"id-notes"_s, 100, {});
    QFile(AttachmentPath(u"notes.v2"_s)).open(QIODevice::WriteOnly);
    AttachmentHandlerRecord notes = Stored(u"notes.v2"_s, Status::Finished, Direction::Download, std::nullopt);
    notes.File = notes.OriginalFileName = u"notes.v2"_s;
    notes.FileExtension = {};
    StoreHandler(notes);
    const LogCapture log;

    Start();

    // The count must be 1, for lost alone. A name cut at its last dot would turn notes.v2 into
    // notes and make that file look lost too.
    EXPECT_TRUE(log.Contains(LogLevel::Warn, u"Removing 1 attachment handlers"_s)) << log.Text();
    EXPECT_EQ(Backend->Ids(u"file"_s), QStringList{u"id-lost"_s});
    EXPECT_EQ(Handler(u"lost"_s)->Status(), Status::Finished);
    EXPECT_EQ(Handler(u"kept"_s)->Status(), Status::Finished);
}

TEST_F(ManagerLifecycle, AFolderGoneUnderTheCleanUpCostsOnlyTheCleanUpAndTheFilesStillCome) {
    const ScopedService platform{Service::PlatformServices, std::make_shared<QuietPlatform>()};
    // Puts the real clean-up in place, before Start brings up the manager that uses it.
    Options.CreateCleanUp = AttachmentCleanUp::Create;
    AddRecord(u"first"_s, u"id-first"_s, 100);
    Start();
    ASSERT_EQ(Backend->Ids(u"file"_s), QStringList{u"id-first"_s});

    // Something outside the client takes the thumbnails away, folder and all; the clean-up cannot list it.
    ASSERT_TRUE(QDir(AttachmentPath(u"thumbnails"_s)).removeRecursively());
    // Added after the folder is gone, so its download has to come from the same adoption whose
    // clean-up fails.
    AddRecord(u"second"_s, u"id-second"_s, 100);
    const LogCapture log;
    Adopt();

    EXPECT_EQ(Backend->Ids(u"file"_s), (QStringList{u"id-first"_s, u"id-second"_s}));
    EXPECT_EQ(Handler(u"second"_s)->Status(), Status::Finished);
    // One entry has to carry both the message and the path, since the two checks below look at the
    // same log.
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"Could not remove the files that no attachment needs"_s)) << log.Text();
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"thumbnails"_s)) << "names the path";
    // This message would mean that the whole run was given up, not just the clean-up.
    EXPECT_FALSE(log.Contains(u"Could not initialize the attachment queues."_s));
}

TEST_F(ManagerLifecycle, RegistersForAUserKnownAtStartAndKeepsOneBackendAcrossSignIns) {
    Start();
    ASSERT_EQ(Downloads->Created, 1);

    // Every sign-in brings one more run, so the totals go to 2 and then 3 while the backend made
    // at the start is used again.
    SignIn->LoggedIn.Raise();
    WaitForRuns(2);
    SignIn->LoggedIn.Raise();
    WaitForRuns(3);
    EXPECT_EQ(Downloads->Created, 1);

    Adopt();
    // The total goes from 3 to 4. Were the manager to subscribe to adoptions anew at each sign-in,
    // this one adoption would add several runs.
    EXPECT_EQ(Runs, 4) << "one adoption starts one run";
}

TEST_F(ManagerLifecycle, StaysIdleForABackendWithoutAttachments) {
    // With no user there is no provider to name, hence the empty quotes in the message awaited
    // below.
    SignIn->User.reset();
    const LogCapture log;
    MakeManager();
    // No run comes to an end in this test, so the log message is what tells that the manager has
    // decided.
    WaitUntil([&] { return log.Contains(u"Attachments are not supported with provider ''"_s); });
    Synchronization->AdoptingData.Raise();
    // Gives a wrongly started run the chance to show itself before the zeros are checked.
    RunQueuedWork();
    EXPECT_EQ(Downloads->Created, 0);
    EXPECT_EQ(Runs, 0);
}

TEST_F(ManagerLifecycle, ObjectsToALogoutOnlyWhileUploadsWait) {
    Start();
    // Carries the objections of those who listen to the logout request; an empty list lets the
    // logout go ahead.
    LogoutRequestedArgs downloadsOnly;
    SignIn->LogoutRequested.Raise(downloadsOnly);
    EXPECT_TRUE(Await(downloadsOnly.GetMessagesAsync()).isEmpty());

    AddRecord(u"photo"_s, u"id-photo"_s, 100);
    StoreHandler(Stored(u"photo"_s, Status::Pending, Direction::Upload, 0));
    // A row written behind the manager's back does not reach its queue. Signing out and in again
    // makes it restore from the database, and the row is still there, because raising the event
    // does not empty the table.
    AwaitCompletion(SignIn->Unauthenticated.RaiseAsync());
    SignIn->LoggedIn.Raise();
    WaitForRuns(2);
    LogoutRequestedArgs withUpload;
    SignIn->LogoutRequested.Raise(withUpload);
    EXPECT_EQ(Await(withUpload.GetMessagesAsync()),
              QStringList{u"Attachments are still being transferred to the server. Logging off leads to the loss of "
                          u"these files."_s});

    // The user logs off all the same, and the logout drops the database: the next user's logout goes through.
    AwaitCompletion(SignIn->Unauthenticated.RaiseAsync());
    // The queue is empty although the row is still stored: the logout clears what the manager
    // holds in memory.
    EXPECT_TRUE(Uids(Manager->UploadItems()).isEmpty());
    // Does by hand what dropping the database would do. Without it the next sign-in would restore
    // the photo and the last request would meet an objection again.
    Database.Execute(u"DELETE FROM `$AttachmentHandler`"_s);
    SignIn->LoggedIn.Raise();
    WaitForRuns(3);
    LogoutRequestedArgs nextUser;
    SignIn->LogoutRequested.Raise(nextUser);
    EXPECT_TRUE(Await(nextUser.GetMessagesAsync()).isEmpty());
}

TEST_F(ManagerLifecycle, ObjectsToALogoutForStoredUploadsBeforeTheirRestoreAndWhenItFails) {
    const QStringList objection{u"Attachments are still being transferred to the server. Logging off leads to the "
                                u"loss of these files."_s};
    AddRecord(u"photo"_s, u"id-photo"_s, 100);
    StoreHandler(Stored(u"photo"_s, Status::Pending, Direction::Upload, 0));
    // A file where the attachments folder belongs: no restore gets through.
    QFile(DataFolder.filePath(u"attachments"_s)).open(QIODevice::WriteOnly);
    const LogCapture log;

    MakeManager();
    LogoutRequestedArgs beforeRegistration;
    // Raised before the restore has put anything into the upload queue, so the objection has to
    // rest on the stored row.
    SignIn->LogoutRequested.Raise(beforeRegistration);
    EXPECT_EQ(Await(beforeRegistration.GetMessagesAsync()), objection);

    WaitUntil([&] { return log.Contains(u"Could not initialize the attachment queues."_s); });
    // Makes sure that the second objection cannot come from the queue either: the restore failed
    // and left it empty.
    ASSERT_TRUE(Uids(Manager->UploadItems()).isEmpty());
    LogoutRequestedArgs afterFailure;
    SignIn->LogoutRequested.Raise(afterFailure);
    EXPECT_EQ(Await(afterFailure.GetMessagesAsync()), objection);

    // A finished upload is no objection.
    StoreHandler(Stored(u"photo"_s, Status::Finished, Direction::Upload, std::nullopt));
    // Nothing was restored since the last request; the answer changes with the row because the
    // table is read again for each one.
    LogoutRequestedArgs allSent;
    SignIn->LogoutRequested.Raise(allSent);
    EXPECT_TRUE(Await(allSent.GetMessagesAsync()).isEmpty());
}

TEST_F(ManagerLifecycle, AStoredTransferThatCannotBeReadHoldsUpNoOtherRestore) {
    AddRecord(u"photo"_s, u"id-photo"_s, 100);
    StoreHandler(Stored(u"photo"_s, Status::Pending, Direction::Upload, 0));
    // Written as plain SQL, since a typed record could not hold the status Paused, which the
    // restore cannot read.
    Database.Execute(u"INSERT INTO `$AttachmentHandler` (AttachmentUid, Direction, Status) VALUES "
                     u"('odd', 'Upload', 'Paused')"_s);
    Start();
    // The unreadable row is passed over by itself; a restore that stopped at it could lose the
    // photo's upload.
    EXPECT_EQ(Uids(Manager->UploadItems()), QStringList{u"photo"_s});
}

TEST_F(ManagerLifecycle, LogoutStopsTheTransferAndForgetsEverythingOfTheUser) {
    SignIn->IsSalesforce = true;
    SignIn->User->BackendProviderType = BackendProviderType::Salesforce;
    for (const auto& uid : {u"a"_s, u"b"_s})
        AddRecord(uid, u"id-"_s + uid, 100);
    // The first thumbnail waits until it is stopped.
    Backend->Answers.push_back(UntilStopped());
    Start(1);
    ASSERT_EQ(ThumbnailQueue(), (QStringList{u"a"_s, u"b"_s}));
    // Belongs to no record, so it disappears only if the folder is emptied as a whole instead of
    // handler by handler.
    QFile(AttachmentPath(u"left.pdf"_s)).open(QIODevice::WriteOnly);

    // The raise hands back a task while the thumbnail is still held. It can end only if the
    // manager aborts that transfer instead of waiting for its answer.
    const Task<> logout = SignIn->Unauthenticated.RaiseAsync();
    AwaitCompletion(logout);

    EXPECT_EQ(Backend->DownloadAborts, 1);
    EXPECT_EQ(Backend->UploadStops, 1);
    EXPECT_FALSE(Downloads->DownloadManagerBackend());
    EXPECT_TRUE(DownloadQueue().isEmpty());
    EXPECT_TRUE(ThumbnailQueue().isEmpty());
    EXPECT_FALSE(Manager->GetAttachmentHandler(u"a"_s));
    // Hidden entries and folders are counted too, so not even the thumbnails folder may remain.
    EXPECT_TRUE(QDir(AttachmentPath({})).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    // The thumbnails were being fetched first. An abort taken for the normal end of their queue
    // would have let the files follow.
    EXPECT_EQ(Backend->Ids(u"file"_s), QStringList()) << "no file is fetched after the logout";
}

/// Answers each question about a download once it is let go, as a slow script does.
class HeldScripts final : public ICustomizingAttachmentsInternal {
public:
    Task<AttachmentDownloadHandlerResult> QueryAttachmentDownloadHandlersAsync(std::shared_ptr<const BusinessModel>,
                                                                               std::vector<const BaseObjectDefinition*>,
                                                                               QString) override {
        // Counted before the wait, so a test can tell that the planning has reached the script and
        // hangs there.
        ++Asked;
        co_await Release.GetTask();
        co_return AttachmentDownloadHandlerResult::Offline;
    }

    // Shared by all questions and completed for good: after the first release, later questions are
    // answered without a pause.
    Quillmark::TaskCompletionSource<> Release;
    int Asked = 0;
};

TEST_F(ManagerLifecycle, ALogoutWhileARunPlansLeavesNothingOfTheUserAndTheNextSignInPlansAfresh) {
    for (const auto& uid : {u"a"_s, u"b"_s})
        AddRecord(uid, u"id-"_s + uid, 100);
    const auto scripts = std::make_shared<HeldScripts>();
    // Set before the manager is made, so that its first planning already meets the held script.
    Scripts = {scripts};
    MakeManager();
    WaitUntil([&] { return scripts->Asked == 1; });

    const Task<> logout = SignIn->Unauthenticated.RaiseAsync();
    // Lets the logout get as far as it can while the script still holds the planning; only then is
    // the script let go, so the planning resumes into a logout already under way.
    RunQueuedWork();
    scripts->Release.TrySetCompleted();
    AwaitCompletion(logout);
    RunQueuedWork();
    // The question about the first record was asked before the logout. Planning that carried on
    // would have asked about the second one and made this 2.
    EXPECT_EQ(scripts->Asked, 1) << "the planning left off";
    EXPECT_FALSE(Manager->GetAttachmentHandler(u"a"_s));
    EXPECT_TRUE(DownloadQueue().isEmpty());
    EXPECT_TRUE(Backend->Transfers.empty());

    SignIn->LoggedIn.Raise();
    // The scripts no longer hold anything, so this run plans both records from the start and
    // fetches them.
    WaitUntil([&] { return Backend->Ids(u"file"_s).size() == 2; });
    EXPECT_EQ(Backend->Ids(u"file"_s), (QStringList{u"id-a"_s, u"id-b"_s}));
}

TEST_F(ManagerLifecycle, AfterTheCloseNeitherAnOpenedFileNorAnAdoptionStartsATransfer) {
    for (const auto& uid : {u"a"_s, u"b"_s})
        AddRecord(uid, u"id-"_s + uid, 100);
    // The first file waits until it is stopped.
    Backend->Answers.push_back(UntilStopped());
    Start(1);

    Manager->NotifyApplicationClosed();
    // The abort comes within the call itself, with nothing awaited in between, because the
    // application is about to end.
    EXPECT_EQ(Backend->DownloadAborts, 1);
    EXPECT_EQ(Backend->UploadStops, 1);
    // The stopped transfer lets the run end, which makes the later count of 1 a fixed base: an
    // adoption that still planned would raise it.
    WaitForRuns(1);
    // The call completes normally after the close; it just leads to no request.
    Await(Manager->StartDownloadAsync(Handler(u"b"_s)));
    Synchronization->AdoptingData.Raise();
    RunQueuedWork();
    EXPECT_EQ(Backend->Ids(u"file"_s), QStringList{u"id-a"_s});
    EXPECT_EQ(Runs, 1);
    // The file whose transfer was aborted keeps its place as well, which is why the count is 2 and
    // not 1.
    EXPECT_EQ(DownloadQueue().size(), 2) << "both wait for the next start";
}

/// Clears a folder only once it has failed as often as it is told, and notes the threads it is asked on.
class FlakyClearing final : public FileManager {
public:
    using FileManager::FileManager;
    void ClearDirectory(const QString& path) override {
        {
            // Guards the list, which the test reads from another thread. The block ends before the
            // real clearing, so the lock is not held during file work.
            const std::scoped_lock lock(mutex_);
            threads_.push_back(QThread::currentThread());
            // Tests the old value and then lowers it: set to 2, it throws at 2 and at 1 and passes
            // at 0, leaving -1. It therefore has to be set anew for each round.
            if (Failures-- > 0)
                throw IOException(u"The folder is busy."_s);
        }
        FileManager::ClearDirectory(path);
    }
    std::vector<QThread*> Threads() const {
        const std::scoped_lock lock(mutex_);
        return threads_;
    }
    // Atomic because the test sets it without taking the lock.
    std::atomic<int> Failures = 0;

private:
    // Mutable so that the const Threads can lock it.
    mutable std::mutex mutex_;
    std::vector<QThread*> threads_;
};

TEST_F(ManagerLifecycle, LogoutEmptiesTheFolderOffTheUiThreadInFiveTriesASecondApart) {
    const auto files = std::make_shared<FlakyClearing>(DataFolder.path());
    // In place of the fixture's, which gives the slot back at the end.
    Service::FileManager.Reset();
    Service::FileManager.Set(files);
    ManualTimers timers;
    Start();
    const LogCapture log;
    // Runs one logout with the given number of failures and returns how many tries it made. The
    // thread list grows over the whole test, so the tries are the difference from its size at the
    // start.
    const auto clearedAfter = [&](int failures) {
        files->Failures = failures;
        QFile(AttachmentPath(u"left.pdf"_s)).open(QIODevice::WriteOnly);
        const size_t before = files->Threads().size();
        const Task<> logout = SignIn->Unauthenticated.RaiseAsync();
        // Each failed try is followed by a second's pause, the last one's too.
        for (int attempt = 1; attempt <= std::min(failures, 5); ++attempt) {
            WaitUntil([&] { return files->Threads().size() == size_t(before + attempt); });
            // The pause has to be under way before the clock moves. Time advanced too early would
            // pass before the timer is set, and the logout would hang.
            timers.WaitForDelay(1s);
            EXPECT_FALSE(logout.IsCompleted()) << "waits a second after try " << attempt;
            timers.Advance(1s);
        }
        AwaitCompletion(logout);
        return files->Threads().size() - before;
    };

    // Two failures and then the try that succeeds.
    EXPECT_EQ(clearedAfter(2), 3u);
    EXPECT_FALSE(QFile::exists(AttachmentPath(u"left.pdf"_s)));
    // The fifth try is the last one, so five failures use them all up and the file remains.
    EXPECT_EQ(clearedAfter(5), 5u);
    EXPECT_TRUE(QFile::exists(AttachmentPath(u"left.pdf"_s))) << "given up";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "All 5 retries to delete the attachments directory failed. Giving up."));
    // One message for each failed try over both rounds: 2 + 5 = 7. The closing message about
    // giving up is worded differently and is not counted.
    EXPECT_EQ(std::ranges::count_if(log.Entries(),
                                    [](const LogEntry& entry) {
                                        return entry.Message.contains(u"Deletion of attachment directory failed."_s);
                                    }),
              7);
    for (QThread* thread : files->Threads())
        EXPECT_NE(thread, QThread::currentThread()) << "the window waits for no file";
}

TEST_F(ManagerLifecycle, NumbersAQueueFromItsFrontAndRefusesAnUnknownOne) {
    for (const auto& uid : {u"a"_s, u"b"_s, u"c"_s})
        AddRecord(uid, u"id-"_s + uid, 100);
    // Keeps the first download from finishing, so that all three still hold their places when the
    // rows are read.
    Backend->Answers.push_back(UntilStopped());
    Start(1);
    ASSERT_EQ(DownloadQueue(), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    // Positions count from 0, and the file being fetched keeps the front one, stored as Pending.
    EXPECT_EQ(StoredPositions(), (QStringList{u"a:0:Pending"_s, u"b:1:Pending"_s, u"c:2:Pending"_s}));

    // A null is enough here, since the queue type is refused before anything is stored.
    HandlerPersistence persistence(nullptr);
    EXPECT_THROWS(Await(persistence.UpdateAttachmentHandlersByQueueAndSaveAsync(QueueType(7), true)),
                  ArgumentOutOfRangeException, "queueType");
}

TEST_F(ManagerLifecycle, AnswersCallersOnOtherThreadsFromTheUiThread) {
    AddRecord(u"a"_s, u"id-a"_s, 100);
    Start();
    // As the data manager and the scripts' modules ask, from threads of their own.
    const auto asked = [&](auto call) { return Await(Quillmark::Executor::Pool()->RunAsync(call)); };

    const AttachmentFiles files = asked([&] { return Manager->GetAttachmentFilesAsync({u"a"_s, u"x"_s}); });
    // An unknown uid is left out of the result and gets no empty entry.
    EXPECT_EQ(files.keys(), QStringList{u"a"_s});
    EXPECT_EQ(files[u"a"_s].File, AttachmentPath(u"a.pdf"_s));
    EXPECT_EQ(files[u"a"_s].TotalSize, 100);
    // Looked up by file name, it gives the very same handler object as the lookup by uid.
    EXPECT_EQ(asked([&] { return Manager->GetAttachmentHandlerAsync(u"a.pdf"_s); }),
              Manager->GetAttachmentHandler(u"a"_s));
    EXPECT_THROWS(asked([&] { return Manager->SaveFileAsync(FileInfo(AttachmentPath(u"a.pdf"_s)), false); }),
                  NotSupportedException, "Attachments are not available in this version.");
}

TEST_F(ManagerLifecycle, AHandlerThatCannotBeStoredLeavesItsRowAsItWasAndSaysSo) {
    AddRecord(u"a"_s, u"id-a"_s, 100);
    Start();
    const HandlerPtr a = Handler(u"a"_s);
    // The handler may take this status in memory, but the save refuses it.
    a->SetStatus(Status::WithoutData);
    const LogCapture log(LogLevel::Error);

    EXPECT_THROWS(Await(Manager->UpdateAttachmentHandlerAsync(a)), ArgumentException, "Status");

    // The empty middle part shows that the finished download holds no queue position.
    EXPECT_EQ(StoredPositions(), QStringList{u"a::Finished"_s});
    EXPECT_TRUE(log.Contains(u"Failed to save attachment handler."_s)) << log.Text();
    // A status that can be stored: the second save would fail or hang if the first had left its
    // transaction open.
    a->SetStatus(Status::Pending);
    Await(Manager->UpdateAttachmentHandlerAsync(a));
    EXPECT_EQ(StoredPositions(), QStringList{u"a::Pending"_s}) << "the transaction was let go";
}

TEST_F(ManagerLifecycle, AnAdoptionDuringARunWaitsForItsTransfersAndPlansOnlyWhatIsNew) {
    AddRecord(u"a"_s, u"id-a"_s, 100);
    Backend->Answers.push_back(UntilStopped());
    Start(1);
    // Collects the number each finished run reports, in the order in which the runs end.
    std::vector<int> ended;
    const Quillmark::Subscription finished =
        Manager->AttachmentsFinished.Subscribe([&](int adoption) { ended.push_back(adoption); });
    AddRecord(u"b"_s, u"id-b"_s, 100);
    // Keeps a write transaction open across the raise, so the adoption has to be counted without
    // waiting for the database.
    const QString transaction =
        Await(Database->StartTransactionAndBreakSealAsync(TransactionSource::Background, TransactionType::Write));
    Synchronization->AdoptingData.Raise();
    EXPECT_EQ(Manager->LastAdoption(), 1) << "counted before the raise returns, as a later listener needs";
    Await(Database->CommitTransactionAsync(transaction));
    // There is no event to wait for when something must not happen, so thirty round trips to the
    // database give a second run ample time to start too early.
    for (int trip = 0; trip < 30; ++trip)
        Await(Database->DoAttachmentTablesExistAsync());
    EXPECT_EQ(Runs, 0);
    EXPECT_FALSE(Handler(u"b"_s)) << "the second run plans only once the first has ended";

    // Lets the held download go and with it the first run, which the second one has been waiting
    // for.
    Backend->Stopped.TrySetCompleted();
    WaitForRuns(2);
    // The stopped first try brought no file, so id-a is asked for a second time. The adoption then
    // adds id-b alone, since the first record is already planned.
    EXPECT_EQ(Backend->Ids(u"file"_s), (QStringList{u"id-a"_s, u"id-a"_s, u"id-b"_s}));
    // The run at sign-in ends after the adoption began, and says that it is not the adoption's.
    EXPECT_EQ(ended, (std::vector{0, 1}));
}

TEST_F(ManagerLifecycle, DescribesAttachmentsByUidInTheOrderAsked) {
    // Given its own extension; the record below has none and falls back to the pdf expected
    // further down.
    AddRecord(u"a"_s, u"id-a"_s, 100, u"jpg"_s);
    AddRecord(u"b"_s, u"id-b"_s, 2048);
    Start();

    const auto data = Await(Manager->GetAttachmentDataAsync({u"b"_s, u"x"_s, u"a"_s}));

    // The answer has one place for each uid asked, so the unknown one comes back as an empty value
    // and the positions still match the request.
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data[0], (AttachmentBaseInfo{.Uid = u"b"_s, .FileExtension = u"pdf"_s, .ContentSize = 2048}));
    EXPECT_EQ(data[1], std::nullopt);
    EXPECT_EQ(data[2]->FileExtension, u"jpg"_s);
}

} // namespace
} // namespace Korvid
