/*
 * Drives the attachment transfer backends against the server that a TransferRig provides and
 * checks what each transfer leaves behind. Two fixtures choose the backend, Tambrel or Salesforce,
 * and the free tests build a rig of their own or call helpers directly. A test usually queues a
 * fault, starts a transfer, waits for its outcome, then compares the files in the rig's folder,
 * the requests the server recorded, the telemetry events and the log. Faults must be queued before
 * the request that is to meet them, and a gate keeps an answer or the rest of a body back until
 * the test opens it.
 */
#include "attachments/backends/DownloadManagerBackendSalesForce.h"
#include "attachments/backends/DownloadManagerBackendTambrel.h"
#include "attachments/backends/DownloadManagerUtil.h"
#include "attachments/backends/FileNames.h"
#include "attachments/backends/ResponseBodyDevice.h"
#include "attachments/backends/TransferRig.h"
#include "devhub/files/SampleFiles.h"
#include "foundation/services/Service.h"
#include "foundation/uris/UriUtils.h"
#include "platform/http/HttpExceptions.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/http/StubHttpServer.h"
#include "support/logging/LogCapture.h"

#include <QImage>
#include <QJsonDocument>
#include <QScopeGuard>

#include <gmock/gmock.h>

#include <future>

namespace Korvid {
namespace {

using DevHub::Fault;
namespace Paths = DevHub::Paths;
using DevHub::SampleAttachment;
using enum IDownloadManagerBackend::Result;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The index is not checked here. The tests lean on particular entries: 0 can be made into a
// thumbnail, 2 has 3,000,000 bytes and so can be held or cut off midway, and 6 has an id that must
// be escaped in an address.
SampleAttachment Sample(int index) {
    return DevHub::SampleAttachments()[index];
}

// Reads the expected content from the sample's own file, not from anything transferred, so a
// comparison with it proves the transfer.
QByteArray SampleBytes(int index) {
    return DevHub::SampleFileOf(Sample(index)).ReadAll();
}

// For the id a1b2 this ends in "(a1b2)/content". The id goes in as it is, without escaping. The
// same path serves as the key for faults and for looking up recorded requests.
QString DocumentPath(const QString& id) {
    return Paths::Documents + u'(' + id + u")/content"_s;
}

// GoogleTest builds a new fixture for each test, so no token, fault or recorded request carries
// over. The rig must stay declared before the backend, because members are initialized in that
// order and the backend comes from the rig.
class DocumentService : public testing::Test {
protected:
    TransferRig rig_;
    std::shared_ptr<IDownloadManagerBackend> backend_ = rig_.BackendFor(BackendProviderType::Tambrel);
    // Holds running totals, not increments: after a whole transfer the last entry equals the
    // file's size.
    std::vector<qint64> progress_;
    // The handler keeps a pointer to the fixture and appends to the same list for each transfer
    // that is given one. A test that waits for the first progress of a later transfer has to clear
    // the list beforehand.
    IDownloadManagerBackend::ProgressHandler Progress() {
        return [this](qint64 transferred) { progress_.push_back(transferred); };
    }
    // Passes no declared size and waits for the end, so a test that must act while a transfer is
    // under way calls the backend itself. An exception of the transfer comes out of this call.
    std::optional<TransferOutcome> Download(int sample, const QString& name) {
        return Await(
            backend_->StartFileDownloadAsync(Sample(sample).Id, name, rig_.Folder.path(), Progress(), std::nullopt));
    }
};

TEST_F(DocumentService, AFileArrivesWholeUnderItsNameWithItsProgress) {
    EXPECT_EQ(Download(0, u"photo.jpg"_s), Success);
    EXPECT_EQ(rig_.FileBytes(u"photo.jpg"_s), SampleBytes(0));
    ASSERT_FALSE(progress_.empty());
    EXPECT_EQ(progress_.back(), SampleBytes(0).size());
    // Equal neighbours pass as well: a total may be repeated but must not fall.
    EXPECT_TRUE(std::ranges::is_sorted(progress_));

    EXPECT_EQ(Download(6, u"odd.txt"_s), Success) << "an id that the address must escape";
    EXPECT_EQ(rig_.FileBytes(u"odd.txt"_s), SampleBytes(6));
    // Successful downloads report nothing; telemetry gets an event for failures, as the tests
    // further down show.
    EXPECT_THAT(rig_.Telemetry->Events(), IsEmpty());
}

// The declared size acts as an inclusive upper limit: 3,000,000 bytes against 1,000 throws instead
// of giving an outcome, while 3,000,000 against 3,000,000 succeeds.
TEST_F(DocumentService, ABodyLongerThanItsRecordDeclaresFailsAndLeavesNoFile) {
    // The service report has 3,000,000 bytes; its record says 1,000.
    EXPECT_THROW(
        Await(backend_->StartFileDownloadAsync(Sample(2).Id, u"report.pdf"_s, rig_.Folder.path(), Progress(), 1'000)),
        FileTooLargeException);
    // The whole folder is checked, not just report.pdf, so a leftover under a temporary name would
    // fail this too.
    EXPECT_TRUE(QDir(rig_.Folder.path()).isEmpty());
    EXPECT_EQ(Await(backend_->StartFileDownloadAsync(Sample(2).Id, u"report.pdf"_s, rig_.Folder.path(), {},
                                                     SampleBytes(2).size())),
              Success)
        << "a body of exactly its declared size is whole";
    EXPECT_EQ(rig_.FileBytes(u"report.pdf"_s), SampleBytes(2));
}

// The limit is applied to a whole piece before it is handed out. A single piece of 3,000,000 bytes
// against a limit of 1,000 therefore yields nothing, not its first 1,000 bytes, and five bytes
// against a limit of five pass.
TEST(ResponseBody, EndsBeforeThePieceThatGoesBeyondItsLimit) {
    // A writer reads it on a worker thread, where a read may block.
    const auto readAll = [](ResponseBodyDevice& device) {
        // The async policy forces another thread, and get() waits for it here, so the captured
        // reference to the device stays valid for the whole read.
        return std::async(std::launch::async, [&device] { return device.readAll(); }).get();
    };
    ResponseBodyDevice device(HttpBody::FromBytes(QByteArray(3'000'000, 'x')), {}, {}, 1'000);
    EXPECT_EQ(readAll(device), QByteArray());
    EXPECT_TRUE(device.IsOverLimit());
    EXPECT_TRUE(device.Failure());
    // Counts what was handed out, so the rejected piece does not show up in it.
    EXPECT_EQ(device.BytesRead(), 0);

    ResponseBodyDevice whole(HttpBody::FromBytes("12345"), {}, {}, 5);
    EXPECT_EQ(readAll(whole), "12345");
    EXPECT_FALSE(whole.IsOverLimit());
}

// Takes three ways to fail through to three outcomes: a status of 500 gives Error, an unknown id
// FileNotFound and a bad token Unauthorized.
TEST_F(DocumentService, AFailedDownloadLeavesNoFileAndIsReported) {
    // The last argument is the number of requests the fault applies to. With 1, only the next
    // request for this path meets it and later ones get the ordinary answer.
    rig_.Backend.Faults().Next({DocumentPath(Sample(1).Id)}, Fault::Status(500, "broken"), 1);
    EXPECT_EQ(Download(1, u"a.jpg"_s), Error);
    EXPECT_EQ(
        Await(backend_->StartFileDownloadAsync(u"Attachment-404"_s, u"b.jpg"_s, rig_.Folder.path(), {}, std::nullopt)),
        FileNotFound);
    // Comes last because the token stays bad for whatever follows in this test.
    rig_.SignIn->Token = u"not-a-token"_s;
    EXPECT_EQ(Download(1, u"c.jpg"_s), Unauthorized);

    EXPECT_THAT(rig_.Folder.path(), testing::Truly([](const QString& folder) { return QDir(folder).isEmpty(); }));
    // ElementsAre fixes both the number and the order, so each failure has to be reported exactly
    // once and in the order of the calls above.
    EXPECT_THAT(rig_.Telemetry->Events(), ElementsAre("Attachment Transfer Errors " + Sample(1).Id + " Error",
                                                      u"Attachment Transfer Errors Attachment-404 FileNotFound"_s,
                                                      "Attachment Transfer Errors " + Sample(1).Id + " Unauthorized"));
}

// The cause is put together from the kind of outcome, the HTTP status and the body of the answer:
// status 500 with the body "broken" becomes "Error, HTTP 500: broken".
TEST_F(DocumentService, AFailureCarriesTheStatusAndWordsOfTheAnswerAndLeavesTheLogToItsQueue) {
    QFile file(rig_.FilePath(u"up.txt"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
    file.close();
    rig_.Backend.Faults().Next({DocumentPath(Sample(1).Id)}, Fault::Status(500, "broken"), 1);
    // This fault sits on the path where an upload creates its entity, so the upload fails at its
    // first request. The download's fault has a different path, and neither transfer can use up
    // the other's.
    rig_.Backend.Faults().Next({Paths::Documents}, Fault::Status(503, "full"), 1);
    // Must exist before the transfers start, or their messages would not be captured.
    const LogCapture log;

    const std::optional<TransferOutcome> download = Download(1, u"a.jpg"_s);
    const std::optional<TransferOutcome> upload =
        Await(backend_->StartUploadAsync(u"up"_s, u"up.txt"_s, rig_.Folder.path(), {}));

    // Both outcomes are optional, so they are checked before being dereferenced.
    ASSERT_TRUE(download && upload);
    EXPECT_EQ(download->Cause(), u"Error, HTTP 500: broken"_s);
    EXPECT_EQ(upload->Cause(), u"Error, HTTP 503: full"_s);
    EXPECT_THAT(log.Messages(LogLevel::Warn), IsEmpty());
}

// The second download has the same target name and breaks off after 100,000 of 3,000,000 bytes.
// The first file can only survive that if new bytes do not replace it until they have all arrived.
TEST_F(DocumentService, ABodyCutOffFailsTheTaskAndKeepsTheFileThatWasThere) {
    ASSERT_EQ(Download(2, u"report.pdf"_s), Success);
    rig_.Backend.Faults().Next({DocumentPath(Sample(2).Id)}, Fault::CutOff(100'000), 1);

    // The hub had answered: a break of the file's, not a sign of a network that is away.
    EXPECT_THROW(Download(2, u"report.pdf"_s), TransferBrokeOffException);
    EXPECT_EQ(rig_.FileBytes(u"report.pdf"_s), SampleBytes(2));
    EXPECT_EQ(QDir(rig_.Folder.path()).entryList(QDir::Files), QStringList{u"report.pdf"_s}) << "nothing half-written";
}

// The token is looked up for each request and not kept from the time the backend was created. A
// backend that stored it would still be refused after the change below.
TEST_F(DocumentService, EachRequestTakesTheTokenOfTheMoment) {
    rig_.SignIn->Token = u"expired"_s;
    EXPECT_EQ(Download(0, u"a.jpg"_s), Unauthorized);
    rig_.SignIn->Token = rig_.Backend.AccessToken();
    EXPECT_EQ(Download(0, u"a.jpg"_s), Success) << "the same backend, after a refresh";
}

TEST_F(DocumentService, TheTokenGoesOnlyToTheBackendOfItsOwnSignIn) {
    // Another user of another backend signs in right after the transfer's first question to the sign-in.
    StubHttpServer otherBackend;
    // Address and token are copied now because the sign-in is switched to the other user during
    // the transfers, while the checks at the end need the first user's values.
    const QUrl address = *rig_.SignIn->BaseUrl;
    const QString token = *rig_.SignIn->Token;
    // Runs before each of the two transfers: it puts the first user back, whom the previous
    // transfer may have replaced, and then sets up the next switch.
    const auto signInAgainMeanwhile = [&] {
        rig_.SignIn->BaseUrl = address;
        rig_.SignIn->Token = token;
        rig_.SignIn->NextSignIn = {{otherBackend.Url(), u"other-token"_s}};
    };
    signInAgainMeanwhile();
    EXPECT_EQ(Download(0, u"a.jpg"_s), Success);
    QFile file(rig_.FilePath(u"c3d4.jpg"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("jpg") == 3);
    file.close();
    signInAgainMeanwhile();
    EXPECT_EQ(Await(backend_->StartUploadAsync(u"c3d4"_s, u"c3d4.jpg"_s, rig_.Folder.path(), {})), Success);

    const QList<DevHub::Request> requests = rig_.Backend.Requests({Paths::Documents + u"*"_s});
    // The download makes one request and the upload two, one to create the entity and one to send
    // the bytes.
    ASSERT_EQ(requests.size(), 3);
    for (const DevHub::Request& request : requests)
        EXPECT_EQ(request.Credentials(u"Bearer"_s), token);
    EXPECT_TRUE(otherBackend.Requests.isEmpty());
}

// Both attempts go through both steps, which is why two creations and two stores are expected. An
// entity that exists already must not stop the second attempt from sending its bytes.
TEST_F(DocumentService, AnUploadCreatesItsEntityThenSendsItsBytesAlsoOnASecondAttempt) {
    const QString uid = u"a1b2"_s;
    QFile file(rig_.FilePath(uid + u".jpg"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray photo = DevHub::GeneratedPhoto(5, 320, 240);
    file.write(photo);
    file.close();

    EXPECT_EQ(Await(backend_->StartUploadAsync(uid, uid + u".jpg"_s, rig_.Folder.path(), Progress())), Success);
    EXPECT_EQ(Await(backend_->StartUploadAsync(uid, uid + u".jpg"_s, rig_.Folder.path(), {})), Success)
        << "the entity exists already";

    const QList<DevHub::Request> creates = rig_.Backend.Requests({Paths::Documents});
    ASSERT_EQ(creates.size(), 2);
    // Compared byte for byte, including the spaces around the colons, so a change of formatting
    // alone fails this.
    EXPECT_EQ(creates[0].Body, R"({"ID" : "a1b2", "fileName" : "a1b2.jpg"})");
    EXPECT_EQ(creates[0].Header(u"Content-Type"_s), u"application/json"_s);
    EXPECT_EQ(creates[0].Credentials(u"Bearer"_s), rig_.SignIn->Token);
    const QList<DevHub::Request> stores = rig_.Backend.Requests({DocumentPath(uid)});
    ASSERT_EQ(stores.size(), 2);
    EXPECT_EQ(stores[1].Method, u"PUT"_s);
    // Index 1 is the second attempt: it sends the whole file again instead of relying on the
    // first.
    EXPECT_EQ(stores[1].Body, photo);
    EXPECT_EQ(stores[1].Header(u"Content-Disposition"_s), u"form-data"_s);
    EXPECT_EQ(rig_.Backend.Files().Find(uid)->ReadAll(), photo);
    ASSERT_FALSE(progress_.empty());
    // Only the first upload was given the handler. The total counts the bytes of the file and not
    // the body that created the entity.
    EXPECT_EQ(progress_.back(), photo.size());
}

TEST_F(DocumentService, AnUploadThatCannotBeginEndsWithoutItsFileRequest) {
    // The file does not exist in the folder, and no request goes out for it: the two creations
    // counted below both belong to the uploads of q.
    EXPECT_EQ(Await(backend_->StartUploadAsync(u"gone"_s, u"gone.jpg"_s, rig_.Folder.path(), {})), FileNotFound);
    QFile file(rig_.FilePath(u"quote\".txt"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
    file.close();
    rig_.SignIn->Token = u"not-a-token"_s;
    EXPECT_EQ(Await(backend_->StartUploadAsync(u"q"_s, u"quote\".txt"_s, rig_.Folder.path(), {})), Unauthorized);
    rig_.SignIn->Token = rig_.Backend.AccessToken();
    EXPECT_EQ(Await(backend_->StartUploadAsync(u"q"_s, u"quote\".txt"_s, rig_.Folder.path(), {})), Success);

    const QList<DevHub::Request> creates = rig_.Backend.Requests({Paths::Documents});
    // One creation was refused for its token and one went through, so index 1 is the successful
    // one.
    ASSERT_EQ(creates.size(), 2);
    EXPECT_EQ(QJsonDocument::fromJson(creates[1].Body)["fileName"].toString(), u"quote\".txt"_s)
        << "a name that JSON must escape";
    // Two creations plus one file request make three. The refused attempt ended at its creation
    // and sent no bytes.
    EXPECT_EQ(rig_.Backend.Requests({Paths::Documents + u"*"_s}).size(), 3) << "one file request";
    EXPECT_THAT(rig_.Telemetry->Events(), ElementsAre(u"Attachment Transfer Errors gone FileNotFound"_s,
                                                      u"Attachment Transfer Errors q Unauthorized"_s));
}

// Goes through three cases in turn: a stop while the answer is outstanding gives Canceled, a stop
// once the body is arriving lets the download succeed, and an abort at that same point gives
// Canceled and leaves no file.
TEST_F(DocumentService, AStopBeforeTheAnswerCancelsButAStopDuringTheBodyLetsItFinishUnlessItAborts) {
    DevHub::Gate beforeAnswer;
    rig_.Backend.Faults().Next({DocumentPath(Sample(0).Id)}, Fault::Held(beforeAnswer), 1);
    auto stopped = backend_->StartFileDownloadAsync(Sample(0).Id, u"a.jpg"_s, rig_.Folder.path(), {}, std::nullopt);
    // Waits until the server has the request, so that the stop falls between request and answer.
    // Without this it could come before anything was sent.
    WaitUntil([&] { return !rig_.Backend.Requests({DocumentPath(Sample(0).Id)}).empty(); });
    backend_->StopDownload();
    EXPECT_EQ(Await(stopped), Canceled);
    // Opened only after the outcome is in, which shows that the cancellation did not wait for the
    // server.
    beforeAnswer.Open();

    DevHub::Gate duringBody;
    // Lets 500,000 of the 3,000,000 bytes through and holds the rest, so the download is certain
    // to be in the middle of its body when it is stopped.
    rig_.Backend.Faults().Next({DocumentPath(Sample(2).Id)}, Fault::HeldAfter(500'000, duringBody), 2);
    auto running =
        backend_->StartFileDownloadAsync(Sample(2).Id, u"b.pdf"_s, rig_.Folder.path(), Progress(), std::nullopt);
    // The first progress value is the sign that the body has begun to arrive.
    WaitUntil([&] { return !progress_.empty(); });
    backend_->StopDownload();
    duringBody.Open();
    EXPECT_EQ(Await(running), Success);
    EXPECT_EQ(rig_.FileBytes(u"b.pdf"_s), SampleBytes(2));

    // What the last download left of its faults would meet this one first, and let it run to its end at once.
    rig_.Backend.Faults().Clear();
    DevHub::Gate held;
    rig_.Backend.Faults().Next({DocumentPath(Sample(2).Id)}, Fault::HeldAfter(500'000, held), 1);
    // Emptied so that the wait below sees progress of the new download and not what the previous
    // one left.
    progress_.clear();
    auto aborted =
        backend_->StartFileDownloadAsync(Sample(2).Id, u"c.pdf"_s, rig_.Folder.path(), Progress(), std::nullopt);
    WaitUntil([&] { return !progress_.empty(); });
    backend_->AbortDownload();
    // The gate is still closed here, so the abort has to end the read without the rest of the
    // body.
    EXPECT_EQ(Await(aborted), Canceled);
    held.Open();
    EXPECT_FALSE(QFile::exists(rig_.FilePath(u"c.pdf"_s)));
    // Neither the two cancellations nor the stopped download that finished may count as transfer
    // errors.
    EXPECT_THAT(rig_.Telemetry->Events(), IsEmpty());
}

// Two downloads run at once in each half, with the older and the newer swapping roles. A backend
// that remembered only the latest download would miss the older one in both halves.
TEST_F(DocumentService, AStopAndAnAbortReachEveryDownloadUnderWayNotOnlyTheLatest) {
    const QString folder = rig_.Folder.path();
    DevHub::Gate beforeAnswer;
    DevHub::Gate duringBody;
    // A failed ASSERT returns from the test early. The guard opens the gates on that way out too,
    // so that no held answer is left waiting; opening them in the normal course as well does no
    // harm to the checks.
    const auto gatesOpened = qScopeGuard([&] {
        beforeAnswer.Open();
        duringBody.Open();
    });
    // Waits at most five seconds and returns whether the task ended. A download that the stop did
    // not reach thus fails an assertion instead of hanging the test.
    const auto ended = [](const auto& task) {
        try {
            WaitUntil([&] { return task.IsCompleted(); }, std::chrono::seconds(5));
        } catch (const TimeoutException&) {
        }
        return task.IsCompleted();
    };

    // The older one waits for its answer while a newer one, as a new worker's, receives its body.
    rig_.Backend.Faults().Next({DocumentPath(Sample(0).Id)}, Fault::Held(beforeAnswer), 1);
    auto waiting = backend_->StartFileDownloadAsync(Sample(0).Id, u"a.jpg"_s, folder, {}, std::nullopt);
    WaitUntil([&] { return !rig_.Backend.Requests({DocumentPath(Sample(0).Id)}).empty(); });
    rig_.Backend.Faults().Next({DocumentPath(Sample(2).Id)}, Fault::HeldAfter(500'000, duringBody), 1);
    auto streaming = backend_->StartFileDownloadAsync(Sample(2).Id, u"b.pdf"_s, folder, Progress(), std::nullopt);
    WaitUntil([&] { return !progress_.empty(); });
    // One call with two effects: the download without an answer is canceled, and the one receiving
    // its body is left to finish.
    backend_->StopDownload();
    // Result() is read only once the task is known to have ended.
    ASSERT_TRUE(ended(waiting));
    EXPECT_EQ(waiting.Result(), Canceled);
    duringBody.Open();
    EXPECT_EQ(Await(streaming), Success);

    // The older one receives its body while a newer one waits for its answer.
    rig_.Backend.Faults().Clear();
    DevHub::Gate heldBody;
    DevHub::Gate heldAnswer;
    const auto heldOpened = qScopeGuard([&] {
        heldBody.Open();
        heldAnswer.Open();
    });
    progress_.clear();
    rig_.Backend.Faults().Next({DocumentPath(Sample(2).Id)}, Fault::HeldAfter(500'000, heldBody), 1);
    auto body = backend_->StartFileDownloadAsync(Sample(2).Id, u"c.pdf"_s, folder, Progress(), std::nullopt);
    WaitUntil([&] { return !progress_.empty(); });
    rig_.Backend.Faults().Next({DocumentPath(Sample(1).Id)}, Fault::Held(heldAnswer), 1);
    // Uses sample 1, which this test has not requested before. Sample 0 already has a recorded
    // request from the first half, and the wait below would be satisfied by that at once.
    auto answer = backend_->StartFileDownloadAsync(Sample(1).Id, u"d.bin"_s, folder, {}, std::nullopt);
    WaitUntil([&] { return !rig_.Backend.Requests({DocumentPath(Sample(1).Id)}).empty(); });
    backend_->AbortDownload();
    ASSERT_TRUE(ended(body));
    EXPECT_EQ(body.Result(), Canceled);
    EXPECT_FALSE(QFile::exists(rig_.FilePath(u"c.pdf"_s)));
    // The abort reaches the newer download as well, although its answer is still held.
    EXPECT_EQ(Await(answer), Canceled);
}

// The text of a failed answer is cut to a limit, however long the body is, and reading that text
// can still be interrupted by an abort.
TEST_F(DocumentService, WhatAFailedAnswerSaysIsReadOnlyFromItsStartAndAnAbortEndsTheRead) {
    // A body far longer than anything a server means to say.
    const auto sent = std::make_shared<std::atomic<qint64>>(0);
    rig_.Backend.Faults().Next({DocumentPath(Sample(0).Id)},
                               Fault([sent](const Fault::Process&, const std::stop_token&) {
                                   DevHub::Response endless = DevHub::Response::Stream([sent] {
                                       // Each call adds 65,536 to the count, and an empty piece
                                       // ends the stream. After 976 pieces, 63,963,136 bytes, the
                                       // next sum is 64,028,672 and passes the bound, so the test
                                       // ends even if the client reads everything.
                                       return (*sent += 65536) > 64'000'000 ? QByteArray() : QByteArray(65536, 'e');
                                   });
                                   endless.Status = 500;
                                   return endless;
                               }),
                               1);
    const std::optional<TransferOutcome> long_ = Download(0, u"a.jpg"_s);
    ASSERT_TRUE(long_);
    EXPECT_EQ(long_->Kind, Error);
    EXPECT_EQ(long_->HttpStatus, 500);
    EXPECT_GT(long_->Detail.size(), 0);
    // Together with the check above this asks for a text that is neither empty nor longer than the
    // limit.
    EXPECT_LE(long_->Detail.size(), DownloadManagerUtil::ErrorTextLimit);

    // One that stalls after its first bytes.
    DevHub::Gate stalled;
    const auto opened = qScopeGuard([&] { stalled.Open(); });
    rig_.Backend.Faults().Next(
        {DocumentPath(Sample(1).Id)}, Fault([stalled](const Fault::Process&, const std::stop_token& closing) {
            // Passes the first 1,000 bytes of a body of 100,000 with status 500, then holds the
            // rest until the gate opens.
            return Fault::HeldAfter(1000, stalled)
                .Apply([] { return DevHub::Response::Bytes(500, QByteArray(100'000, 'e'), "text/plain"); }, closing);
        }),
        1);
    auto aborted = backend_->StartFileDownloadAsync(Sample(1).Id, u"b.bin"_s, rig_.Folder.path(), {}, std::nullopt);
    // Its failure is reported as soon as its status is in, before its body is read.
    WaitUntil([&] { return rig_.Telemetry->Events().size() == 2; });
    // The two events are one for each download of this test, so at this point the status of the
    // second is in and only its text is still being read.
    backend_->AbortDownload();
    try {
        WaitUntil([&] { return aborted.IsCompleted(); }, std::chrono::seconds(5));
    } catch (const TimeoutException&) {
    }
    ASSERT_TRUE(aborted.IsCompleted());
    // The abort decides the outcome even though the failure has already been reported to
    // telemetry.
    EXPECT_EQ(aborted.Result(), Canceled);
}

TEST_F(DocumentService, AStoppedUploadIsCanceledWithoutAnErrorInTheLog) {
    const QString uid = u"c3d4"_s;
    QFile file(rig_.FilePath(uid + u".txt"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
    file.close();
    LogCapture log;
    DevHub::Gate beforeAnswer;
    // The fault is on the path of the content and not on that of the creation. The entity is
    // therefore created normally and the stop meets the upload in its second request.
    rig_.Backend.Faults().Next({DocumentPath(uid)}, Fault::Held(beforeAnswer), 1);
    auto stopped = backend_->StartUploadAsync(uid, uid + u".txt"_s, rig_.Folder.path(), {});
    WaitUntil([&] { return !rig_.Backend.Requests({DocumentPath(uid)}).empty(); });
    backend_->StopUpload();
    EXPECT_EQ(Await(stopped), Canceled);
    beforeAnswer.Open();
    // A cancellation is still logged, but at the Info level.
    EXPECT_TRUE(log.Contains(LogLevel::Info, u"Upload was canceled"_s)) << log.Text();
    EXPECT_THAT(log.Messages(LogLevel::Warn), IsEmpty());
}

// Pausing ends the running task with Canceled. Resuming is a separate call that gets the address,
// id, name and folder again and downloads the file from its beginning.
TEST_F(DocumentService, APausedDownloadIsCanceledAndResumesFromItsAddressWrittenAfresh) {
    DevHub::Gate beforeAnswer;
    rig_.Backend.Faults().Next({DocumentPath(Sample(0).Id)}, Fault::Held(beforeAnswer), 1);
    auto paused = backend_->StartFileDownloadAsync(Sample(0).Id, u"a.jpg"_s, rig_.Folder.path(), {}, std::nullopt);
    WaitUntil([&] { return !rig_.Backend.Requests({DocumentPath(Sample(0).Id)}).empty(); });
    backend_->PauseDownload();
    EXPECT_EQ(Await(paused), Canceled);
    beforeAnswer.Open();

    // What an earlier attempt left is longer than the file: nothing of it may remain.
    QFile partial(rig_.FilePath(u"a.jpg"_s));
    ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
    // With 4,096 bytes more than the sample, writing over the old file without shortening it would
    // leave 4,096 bytes of 'x' at the end, and the comparison below would fail.
    partial.write(QByteArray(SampleBytes(0).size() + 4096, 'x'));
    partial.close();
    // The address is built with the backend's own helpers from the signed-in base address and the
    // sample's id.
    const QUrl address = DownloadManagerBackendTambrel::ContentUrl(
        DownloadManagerBackendTambrel::DocumentServiceUrl(*rig_.SignIn->BaseUrl), Sample(0).Id);
    EXPECT_EQ(Await(backend_->ResumeDownloadAsync(address, Sample(0).Id, u"a.jpg"_s, rig_.Folder.path(), Progress())),
              Success);
    EXPECT_EQ(rig_.FileBytes(u"a.jpg"_s), SampleBytes(0));
    ASSERT_FALSE(progress_.empty());
    EXPECT_EQ(progress_.back(), SampleBytes(0).size());
    // The address alone is not enough: the resumed request has to carry the current token as well.
    EXPECT_EQ(rig_.Backend.Requests({DocumentPath(Sample(0).Id)}).last().Credentials(u"Bearer"_s), rig_.SignIn->Token);

    // DocumentPath gives a path without scheme or host. Such an address is refused with an
    // exception and not with an outcome.
    EXPECT_THROW(Await(backend_->ResumeDownloadAsync(QUrl(DocumentPath(Sample(0).Id)), Sample(0).Id, u"b.jpg"_s,
                                                     rig_.Folder.path(), {})),
                 ArgumentException)
        << "no address of its own";
}

// A name that climbs out of the folder throws, while a thumbnail request returns no outcome at
// all, which callers can tell apart from a failed transfer. Both leave the folder empty.
TEST_F(DocumentService, RefusesANameThatLeavesItsFolderAndMakesNoThumbnails) {
    EXPECT_THROW(Download(0, u"../outside.jpg"_s), ArgumentException);
    EXPECT_EQ(Await(backend_->StartThumbnailDownloadAsync(Sample(0).Id, u"t.jpg"_s, rig_.Folder.path())), std::nullopt);
    EXPECT_TRUE(QDir(rig_.Folder.path()).isEmpty());
}

// Counterpart of the fixture above for the Salesforce backend, with a rig signed in as CrmUser.
// Downloads here depend on the browser's session, so tests that expect a file call
// AddSessionCookie() first.
class CrmFiles : public testing::Test {
protected:
    TransferRig rig_{TransferRig::CrmUser};
    std::shared_ptr<IDownloadManagerBackend> backend_ = rig_.BackendFor(BackendProviderType::Salesforce);
    std::optional<TransferOutcome> Download(int sample, const QString& name) {
        return Await(backend_->StartFileDownloadAsync(Sample(sample).Id, name, rig_.Folder.path(), {}, std::nullopt));
    }
};

TEST_F(CrmFiles, WithoutTheBrowsersSessionTheLoginPageIsNoFile) {
    // The login page that comes instead of the file must be recognized as a missing session and
    // must not be saved under the requested name.
    EXPECT_EQ(Download(0, u"a.jpg"_s), Unauthorized);
    EXPECT_FALSE(QFile::exists(rig_.FilePath(u"a.jpg"_s)));

    rig_.AddSessionCookie();
    EXPECT_EQ(Download(0, u"a.jpg"_s), Success);
    EXPECT_EQ(rig_.FileBytes(u"a.jpg"_s), SampleBytes(0));
    EXPECT_EQ(Download(6, u"odd.txt"_s), Success) << "an id that the address must escape";
    EXPECT_EQ(rig_.FileBytes(u"odd.txt"_s), SampleBytes(6));
    EXPECT_EQ(Await(backend_->StartThumbnailDownloadAsync(Sample(0).Id, u"t.jpg"_s, rig_.Folder.path())), Success);
    // An image that cannot be read has a size of 0 by 0, so this also proves that the thumbnail is
    // a valid picture.
    EXPECT_EQ(QImage(rig_.FilePath(u"t.jpg"_s)).size(), QSize(240, 180));

    // Ends the sessions on the server while the rig keeps its cookie: a cookie that is present but
    // no longer valid counts as Unauthorized, just like none.
    rig_.Backend.Crm().RevokeSessions();
    EXPECT_EQ(Download(1, u"b.jpg"_s), Unauthorized);
    EXPECT_THAT(rig_.Telemetry->Events(), ElementsAre("Attachment Transfer Errors " + Sample(0).Id + " Unauthorized",
                                                      "Attachment Transfer Errors " + Sample(1).Id + " Unauthorized"));
}

// The file name is the same in both downloads and in the resumed one, so the bytes of the first
// show whether an error page was ever written over them.
TEST_F(CrmFiles, TheErrorPageInPlaceOfAFileIsNeitherStoredNorTakenForIt) {
    rig_.AddSessionCookie();
    ASSERT_EQ(Download(0, u"a.jpg"_s), Success);
    const QString servlet = Paths::FileDownload + Sample(0).Id;
    rig_.Backend.Faults().Next({servlet}, Fault([](auto&&...) { return DevHub::CrmErrorPage(); }), 1);
    EXPECT_EQ(Download(0, u"a.jpg"_s), Error);
    EXPECT_EQ(rig_.FileBytes(u"a.jpg"_s), SampleBytes(0)) << "the file before stays";
    rig_.Backend.Faults().Next({servlet}, Fault([](auto&&...) { return DevHub::CrmErrorPage(); }), 1);
    // The first character of the path is dropped before it is joined to the base address.
    const QUrl address = UriUtils::GetUri(*rig_.SignIn->BaseUrl, servlet.mid(1));
    EXPECT_EQ(Await(backend_->ResumeDownloadAsync(address, Sample(0).Id, u"a.jpg"_s, rig_.Folder.path(), {})), Error)
        << "a resumed download is checked as any other";
    EXPECT_EQ(rig_.FileBytes(u"a.jpg"_s), SampleBytes(0));

    // The same text of another type is a file.
    const QByteArray text = DevHub::CrmErrorPage().ReadAll();
    // Sends the very text of the error page with status 200 and the type text/html. That it is
    // stored shows that the text alone does not decide; the content type counts too.
    rig_.Backend.Faults().Next({servlet}, Fault::Status(200, text, "text/html"), 1);
    EXPECT_EQ(Download(0, u"page.html"_s), Success);
    EXPECT_EQ(rig_.FileBytes(u"page.html"_s), text);
    // One event is from the download and one from the resumed download; the stored page adds none.
    EXPECT_THAT(rig_.Telemetry->Events(), ElementsAre("Attachment Transfer Errors " + Sample(0).Id + " Error",
                                                      "Attachment Transfer Errors " + Sample(0).Id + " Error"));
}

// Progress seen while the body is still held proves that the backend streams a JSON answer to its
// file and does not collect it first to look for an error.
TEST_F(CrmFiles, AJsonFileLongerThanAnErrorPageStreamsToItsFileWhateverTheServerSays) {
    rig_.AddSessionCookie();
    // 4 MB of JSON in chunks, without a length, held past its first megabyte: a body that is only read whole would
    // show no progress until its end.
    const QByteArray json = '[' + QByteArray(4 << 20, ' ') + ']';
    DevHub::Gate held;
    const auto opened = qScopeGuard([&] { held.Open(); });
    rig_.Backend.Faults().Next({Paths::FileDownload + Sample(0).Id},
                               Fault([json, held](auto&&, const std::stop_token& closing) {
                                   const auto chunked = [json] {
                                       // The offset is shared so that copies of the callback
                                       // advance together, and it is created within the lambda so
                                       // that each response starts at zero.
                                       auto offset = std::make_shared<qsizetype>(0);
                                       DevHub::Response response = DevHub::Response::Stream([json, offset] {
                                           // Pieces have 65,536 bytes. The 4,194,306 bytes of the
                                           // text make 64 full pieces and one of 2 bytes; after
                                           // that mid() returns an empty array, which ends the
                                           // stream.
                                           const QByteArray piece = json.mid(*offset, 64 << 10);
                                           *offset += piece.size();
                                           return piece;
                                       });
                                       response.ContentType = "application/json; charset=UTF-8";
                                       return response;
                                   };
                                   return Fault::HeldAfter(1 << 20, held).Apply(chunked, closing);
                               }),
                               1);
    // The handler refers to this local list, so the download has to be awaited before the test
    // leaves its scope.
    std::vector<qint64> progress;
    auto download = backend_->StartFileDownloadAsync(
        Sample(0).Id, u"list.json"_s, rig_.Folder.path(), [&](qint64 bytes) { progress.push_back(bytes); },
        std::nullopt);
    WaitUntil([&] { return !progress.empty(); });
    // The gate is still closed, so no more than the first 1,048,576 bytes can have arrived.
    EXPECT_LE(progress.back(), 1 << 20);
    held.Open();
    EXPECT_EQ(Await(download), Success);
    EXPECT_EQ(rig_.FileBytes(u"list.json"_s), json);
    EXPECT_THAT(rig_.Telemetry->Events(), IsEmpty());
}

// Unlike the Tambrel upload, which makes two requests, this one sends the description and the
// bytes as two parts of a single request.
TEST_F(CrmFiles, AnUploadIsOneFormWithTheUidFieldOfTheModelAndConfirmsItsRecord) {
    const QString uid = u"a1b2"_s;
    // The record starts with a null Id. The upload is confirmed once that field names the stored
    // file, which is what the lookups below follow.
    rig_.Backend.Hub().Put({u"_attachment"_s, uid, {{"Uid", uid}, {"Id", QJsonValue::Null}}, {}});
    QFile file(rig_.FilePath(uid + u".png"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("png bytes") == 9);
    file.close();

    EXPECT_EQ(Await(backend_->StartUploadAsync(uid, uid + u".png"_s, rig_.Folder.path(), {})), Success);
    const QList<DevHub::Request> inserts = rig_.Backend.Requests({Paths::ContentVersion});
    ASSERT_EQ(inserts.size(), 1);
    // The uid is sent with a prefix: a1b2 becomes "upload-a1b2", under the field name that the
    // model supplies.
    EXPECT_EQ(inserts[0].Part(u"entity_content"_s)->Body, R"({"PathOnClient" : "a1b2.png", "Uid" : "upload-a1b2"})");
    EXPECT_EQ(inserts[0].Part(u"VersionData"_s)->Body, "png bytes");
    EXPECT_EQ(inserts[0].Part(u"VersionData"_s)->FileName, u"a1b2.png"_s);
    const QString id = rig_.Backend.Hub().Find(u"_attachment"_s, uid)->Fields["Id"].toString();
    EXPECT_EQ(rig_.Backend.Files().Find(id)->ReadAll(), "png bytes");

    // Here a status of 400 becomes an outcome of its own, BadRequest, and not the general Error.
    rig_.Backend.Faults().Next({Paths::ContentVersion}, Fault::Status(400, "[]"), 1);
    EXPECT_EQ(Await(backend_->StartUploadAsync(uid, uid + u".png"_s, rig_.Folder.path(), {})), BadRequest);
    EXPECT_THAT(rig_.Telemetry->Events(), ElementsAre(u"Attachment Transfer Errors a1b2 BadRequest"_s));
}

// The servlet knows the browser's session; the token goes along only once an upload of this backend has set it.
TEST_F(CrmFiles, ADownloadCarriesNoTokenOfItsOwnOnlyTheOneThatAnUploadSet) {
    rig_.AddSessionCookie();
    const QString servlet = Paths::FileDownload + Sample(0).Id;
    ASSERT_EQ(Download(0, u"a.jpg"_s), Success);
    // An empty text means that the request carried no Bearer token; the session cookie alone was
    // enough.
    EXPECT_EQ(rig_.Backend.Requests({servlet}).last().Credentials(u"Bearer"_s), u""_s);

    QFile file(rig_.FilePath(u"up.png"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("png") == 3);
    file.close();
    ASSERT_EQ(Await(backend_->StartUploadAsync(u"up"_s, u"up.png"_s, rig_.Folder.path(), {})), Success);
    ASSERT_EQ(Download(0, u"a.jpg"_s), Success);
    // The same backend object made the upload, and from then on its token goes along with the
    // download of the same file.
    EXPECT_EQ(rig_.Backend.Requests({servlet}).last().Credentials(u"Bearer"_s), rig_.SignIn->Token);
}

TEST(CrmUpload, TheTokenGoesOnlyToTheOrgOfItsOwnSignIn) {
    // The rig's database is not set up, so there is no model to name a uid field; the upload goes
    // ahead all the same.
    TransferRig rig(TransferRig::CrmUser, TestDatabase::NotSetUp);
    const auto backend = rig.BackendFor(BackendProviderType::Salesforce);
    QFile file(rig.FilePath(u"report.zip"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("zip") == 3);
    file.close();
    StubHttpServer otherOrg;
    rig.SignIn->NextSignIn = {{otherOrg.Url(), u"other-token"_s}};

    EXPECT_EQ(Await(backend->StartUploadAsync(u"report"_s, u"report.zip"_s, rig.Folder.path(), {})), Success);
    const QList<DevHub::Request> inserts = rig.Backend.Requests({Paths::ContentVersion});
    ASSERT_EQ(inserts.size(), 1);
    // The expected token is spelled out from the user's name and not read from the sign-in, which
    // may hold the other token by now.
    EXPECT_EQ(inserts[0].Credentials(u"Bearer"_s), u"session!"_s + TransferRig::CrmUser);
    EXPECT_TRUE(otherOrg.Requests.isEmpty());
}

// Without a model to name the uid field, only a database without attachment tables (the diagnostic report's) goes on.
TEST(CrmUpload, WithoutTheUidFieldOnlyADatabaseWithoutAttachmentTablesSendsItsFileWithOnlyItsPath) {
    // Each pass builds its own rig, so the table created in the second pass cannot affect the
    // first.
    for (const bool hasAttachmentTables : {false, true}) {
        SCOPED_TRACE(hasAttachmentTables);
        TransferRig rig(TransferRig::CrmUser, TestDatabase::NotSetUp);
        const auto backend = rig.BackendFor(BackendProviderType::Salesforce);
        // The table alone makes the difference. It still comes without a model, so the name of the
        // uid field cannot be found in either pass.
        if (hasAttachmentTables)
            rig.Database.Execute(u"CREATE TABLE _attachment (`$uid` TEXT)"_s);
        QFile file(rig.FilePath(u"report.zip"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("zip") == 3);
        file.close();
        const LogCapture log;

        const std::optional<TransferOutcome> outcome =
            Await(backend->StartUploadAsync(u"report"_s, u"report.zip"_s, rig.Folder.path(), {}));
        const QList<DevHub::Request> inserts = rig.Backend.Requests({Paths::ContentVersion});
        const QString cause = u"Could not extract the UID field name for binary upload."_s;
        if (hasAttachmentTables) {
            // Refused, with its cause for the queue to log, before any request and without telemetry.
            ASSERT_EQ(outcome, Error);
            // The cause travels in the outcome here, whereas the upload that goes on without the
            // field writes it to the log itself.
            EXPECT_THAT(outcome->Detail.toStdString(), HasSubstr(cause.toStdString()));
            EXPECT_THAT(inserts, IsEmpty());
            EXPECT_THAT(rig.Telemetry->Events(), IsEmpty());
            EXPECT_THAT(log.Messages(LogLevel::Warn), IsEmpty());
            continue;
        }
        EXPECT_EQ(outcome, Success);
        ASSERT_EQ(inserts.size(), 1);
        // The Uid entry is left out altogether instead of being sent empty.
        EXPECT_EQ(inserts[0].Part(u"entity_content"_s)->Body, R"({"PathOnClient" : "report.zip"})");
        EXPECT_TRUE(log.Contains(LogLevel::Error, cause)) << log.Text();
        EXPECT_TRUE(log.Contains(LogLevel::Info, u"Attachment table '_attachment' does not exist"_s)) << log.Text();
    }
}

TEST(CrmEntityContent, NamesOnlyTheClientPathWithoutAModelAndEscapesWhatJsonMust) {
    EXPECT_EQ(DownloadManagerBackendSalesForce::EntityContent(u"data.zip"_s, std::nullopt),
              R"({"PathOnClient" : "data.zip"})");
    // Parsed back instead of compared as text, so that only the value counts. The uid is taken
    // from the file name without its extension: a"b.txt gives a"b, and with the prefix upload-a"b.
    EXPECT_EQ(QJsonDocument::fromJson(DownloadManagerBackendSalesForce::EntityContent(u"a\"b.txt"_s, u"Uid"_s))
                  .object()
                  .value("Uid"),
              u"upload-a\"b"_s);
}

// Identity of the pointer is what matters: after a token refresh the same user gets the very same
// backend object.
TEST(TransferSelection, OneBackendServesAUserThroughItsRefreshesAndAnotherKindKeepsNone) {
    TransferRig rig;
    const auto first = rig.BackendFor(BackendProviderType::Tambrel);
    ASSERT_TRUE(std::dynamic_pointer_cast<DownloadManagerBackendTambrel>(first));
    rig.SignIn->Token = u"refreshed"_s;
    EXPECT_EQ(rig.BackendFor(BackendProviderType::Tambrel), first);

    // User and provider change together, and the selection then yields a backend of the other
    // type.
    rig.SignIn->User->UserId = u"someone-else"_s;
    const auto second = rig.BackendFor(BackendProviderType::Salesforce);
    EXPECT_TRUE(std::dynamic_pointer_cast<DownloadManagerBackendSalesForce>(second));
    // A number that matches neither provider used here gives a null pointer and not the backend
    // chosen before.
    EXPECT_EQ(rig.BackendFor(BackendProviderType(7)), nullptr);
}

// A dependency left out of the options is taken from the global Service when it is first needed,
// and the error names the one that is missing.
TEST(TransferSelection, AServiceThatTheStartLeftOutFailsByItsNameWhereItIsNeeded) {
    TransferRig rig;
    // The test is only meaningful while both globals are unset; otherwise the fallback would
    // succeed and nothing would be thrown.
    ASSERT_FALSE(Service::FileManager.IsSet() || Service::Telemetry.IsSet());
    DownloadManager withoutFiles{rig.SignIn, rig.Database.Manager(), {.Http = rig.Http}};
    EXPECT_THROWS(
        Await(withoutFiles.CreateDownloadManagerAsync(BackendProviderType::Tambrel)), InvalidOperationException,
        "Service.FileManager is not set! Make sure it is initialized in the Service class before it is used.");

    DownloadManager withoutTelemetry{rig.SignIn,
                                     rig.Database.Manager(),
                                     {.Http = rig.Http, .Files = std::make_shared<FileManager>(rig.Folder.path())}};
    // Has to finish before DownloadManagerBackend() is asked for the backend it created.
    Await(withoutTelemetry.CreateDownloadManagerAsync(BackendProviderType::Tambrel));
    const auto backend = withoutTelemetry.DownloadManagerBackend();
    EXPECT_EQ(Await(backend->StartFileDownloadAsync(Sample(1).Id, u"a.jpg"_s, rig.Folder.path(), {}, std::nullopt)),
              Success)
        << "only a report needs it";
    // The missing file would normally end as FileNotFound. Reporting it needs telemetry, so the
    // exception about the service comes out instead.
    EXPECT_THROWS(
        Await(backend->StartFileDownloadAsync(u"Attachment-404"_s, u"b.jpg"_s, rig.Folder.path(), {}, std::nullopt)),
        InvalidOperationException,
        "Service.Telemetry is not set! Make sure it is initialized in the Service class before it is used.");
}

TEST(TransferMediaTypes, CompareAsHeaderValues) {
    using DownloadManagerUtil::IsSameMediaType;
    // Differs in letter case and in the space after the semicolon, neither of which matters in a
    // header value.
    EXPECT_TRUE(
        IsSameMediaType(u"application/json;odata.metadata=minimal"_s, u"Application/JSON; odata.metadata=minimal"_s));
    // A quoted parameter value equals the same value without quotes, and the charset is compared
    // without regard to case.
    EXPECT_TRUE(IsSameMediaType(u"application/json; charset=\"utf-8\""_s, u"application/json; charset=UTF-8"_s));
    // Parameters count: one that is present on only one side makes the types different.
    EXPECT_FALSE(IsSameMediaType(u"application/json"_s, u"application/json; odata.metadata=minimal"_s));
    // Two missing types are not the same type, so an answer without a content type cannot match by
    // accident.
    EXPECT_FALSE(IsSameMediaType({}, {}));
}

TEST(TransferFileNames, AreSingleSegmentsOfNoForbiddenCharacterThatFitTheFileSystem) {
    // The limit is counted in UTF-8 bytes and not in characters. U+00E9 takes two bytes, so 127 of
    // them and one x make 255, which just fits.
    for (const QString& name :
         {u"a.jpg"_s, u"5eed-1.pdf"_s, u"no extension"_s, QString(255, u'x'), QString(127, QChar(0xe9)) + u'x'})
        EXPECT_TRUE(IsSingleFileName(name)) << name;
    // The lengths here lie past the limit: 256 bytes of x, and 128 times U+00E9, which is also 256
    // bytes although it has only 128 characters.
    for (const QString& name : {u""_s, u"."_s, u".."_s, u"../a"_s, u"a/b"_s, u"a\\b"_s, u"a?.txt"_s, u"a*"_s, u"a:b"_s,
                                u"<a>"_s, u"a|b"_s, u"a\"b"_s, u"a\nb"_s, u"a"_s + QChar(0) + u"b"_s,
                                QString(256, u'x'), QString(128, QChar(0xe9)), QString(10'000, u'7') + u".pdf"_s})
        EXPECT_FALSE(IsSingleFileName(name)) << name.left(40);
    // 10,000 digits and the four characters of ".pdf" make 10,004 bytes.
    EXPECT_EQ(FileNameRefusal(QString(10'000, u'7') + u".pdf"_s),
              u"it is 10004 bytes long, more than the 255 of a file name"_s);
    // The refusal text differs by reason, so a caller can tell a forbidden character from a name
    // that is too long.
    EXPECT_EQ(FileNameRefusal(u"a"_s + QChar(0)), u"it holds a NUL character"_s);
}

} // namespace
} // namespace Korvid
