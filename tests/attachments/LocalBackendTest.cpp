#include "attachments/AttachmentsFixture.h"
#include "attachments/backends/TransferRig.h"
#include "attachments/handlers/TransferBreaks.h"
#include "devhub/files/SampleFiles.h"
#include "platform/connectivity/IConnectivity.h"
#include "platform/images/ImageService.h"
#include "support/core/ManualTimers.h"
#include "support/logging/LogCapture.h"
#include "support/services/ScopedService.h"

#include <QDir>
#include <QImage>

namespace Korvid {
namespace {

using DevHub::SampleAttachment;
using Status = AttachmentHandler::StatusTypes;
using namespace std::chrono_literals;

/// A device without a network.
class NoNetwork final : public IConnectivity {
public:
    Korvid::NetworkAccess NetworkAccess() const override { return NetworkAccess::None; }
};

/// The client's attachment manager over the local backend's document service: real requests, files and database.
class LocalBackend : public testing::Test {
protected:
    explicit LocalBackend(const QString& userId = {}) : rig_(userId) {
        rig_.SignIn->User->BackendProviderType = BackendProviderType::Tambrel;
        signIn_->User = rig_.SignIn->User;
        rig_.AddSampleAttachments();
    }

    /// Starts the manager, and waits for its first run to end.
    void Start() {
        Launch();
        WaitUntil([&] { return runs_ == 1; });
        RunQueuedWork();
    }

    void Launch() {
        manager_.reset();
        runs_ = 0;
        manager_ = Quillmark::Make<AttachmentManager>(
            rig_.Database.Manager(), synchronization_,
            std::shared_ptr<IDownloadManager>(&rig_.Manager, [](IDownloadManager*) {}), signIn_,
            [images = images_] { return images; }, nullptr,
            [] { return std::vector<std::shared_ptr<ICustomizingAttachmentsInternal>>(); });
        finished_ = manager_->AttachmentsFinished.Subscribe([this] { ++runs_; });
    }

    /// Starts one more run, as each adoption of a synchronization does, and waits for its end.
    void Adopt() {
        const int before = runs_;
        synchronization_->AdoptingData.Raise();
        WaitUntil([&] { return runs_ == before + 1; });
        RunQueuedWork();
    }

    /// An attachment of the first order whose file is that of the backend's `id`.
    void AddRecord(const QString& uid, const QString& id, qint64 size, const QString& extension) {
        const auto& hashIds = SampleModel()->HashIds();
        rig_.Database.Execute(Format(
            "INSERT INTO _attachment (`$uid`, `$hashNumber`, `$localStatus`, Id, ContentSize, FileExtension) VALUES "
            "('{}', {}, 0, '{}', {}, '{}'); INSERT INTO _attachmentLink (`$uid`, `$hashNumber`, `$localStatus`, "
            "_attachment) VALUES ('other-link-{}', {}, 0, '{}')",
            uid, hashIds.GetHashNumber(u"Order._attachmentLink._attachment"_s), id, size, extension, uid,
            hashIds.GetHashNumber(u"Order._attachmentLink"_s), uid));
    }

    std::shared_ptr<IAttachmentHandler> Handler(const SampleAttachment& sample) const {
        return manager_->GetAttachmentHandler(sample.Uid);
    }

    QStringList FileRequests() const {
        QStringList ids;
        for (const auto& request : rig_.Backend.Requests({DevHub::Paths::Documents + u"*"_s}))
            ids.append(request.Path.section(u'(', 1).section(u')', 0, 0));
        return ids;
    }

    /// The CRM's file and rendition requests in the order in which they came.
    QStringList CrmRequests() const {
        QStringList requests;
        for (const auto& request : rig_.Backend.Requests({u"/sfc/*"_s}))
            requests.append((request.Path.startsWith(DevHub::Paths::Rendition) ? u"thumbnail "_s : u"file "_s) +
                            request.Path.section(u'/', -1));
        return requests;
    }

    /// The files that arrive while the network is away by `setAway`: none fails, the queue waits after the first
    /// `tried` of them broke off, with the last of them first as it was, each break an unexpected error and each wait
    /// said once, and all arrive in their order once it is back.
    void ExpectNothingFailsWhileAway(const std::function<void(bool isAway)>& setAway, int tried) {
        ManualTimers timers;
        const LogCapture log;
        setAway(true);
        Launch();
        constexpr int Pauses = 4;
        for (int pause = 1; pause < Pauses; ++pause) {
            timers.WaitForDelay(30s);
            timers.Advance(30s);
        }
        timers.WaitForDelay(30s);
        const auto samples = DevHub::SampleAttachments().subspan(0, 5);
        const QStringList errors = log.Messages(LogLevel::Error);
        for (int at = 0; at < int(samples.size()); ++at) {
            const SampleAttachment& sample = samples[at];
            SCOPED_TRACE(sample.Id.toStdString());
            ASSERT_TRUE(Handler(sample));
            // The one that made the queue wait; one set aside before it waits behind it as a queued file does.
            EXPECT_EQ(Handler(sample)->Status(), at == tried - 1 ? Status::Synchronizing : Status::Pending);
            EXPECT_FALSE(Handler(sample)->ErrorType());
            EXPECT_EQ(errors.count(u"An unexpected error occurred during the download of a file. UID: "_s + sample.Uid),
                      at < tried ? Pauses : 0);
        }
        EXPECT_FALSE(log.Contains(u"Download failed"_s)) << errors.join(u'\n').toStdString();
        EXPECT_EQ(log.Messages().filter(u"The hub cannot be reached; the downloads wait for the network."_s).size(),
                  Pauses);

        rig_.Backend.ForgetRequests();
        setAway(false);
        timers.Advance(30s);
        WaitUntil([&] { return runs_ == 1; });
        EXPECT_EQ(FileRequests(), (QStringList{u"Attachment-1"_s, u"Attachment-2"_s, u"Attachment-3"_s,
                                               u"Attachment-4"_s, u"Attachment-5"_s, u"Attachment-7???"_s}));
        for (const SampleAttachment& sample : samples)
            EXPECT_EQ(Handler(sample)->Status(), Status::Finished) << sample.Id.toStdString();
    }

    TransferRig rig_;
    /// What the manager asks of the sign-in; the backends ask the rig's for the address and token.
    std::shared_ptr<SignInForAttachments> signIn_ = std::make_shared<SignInForAttachments>();
    ScopedService files_{Service::FileManager, std::make_shared<FileManager>(rig_.Folder.path())};
    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
    ScopedService clockService_{Service::DateTimeService, clock_};
    std::shared_ptr<AdoptingSynchronization> synchronization_ = std::make_shared<AdoptingSynchronization>();
    std::shared_ptr<IImageService> images_ = std::make_shared<ImageService>();
    std::shared_ptr<AttachmentManager> manager_;
    Quillmark::Subscription finished_;
    int runs_ = 0;
};

TEST_F(LocalBackend, AnOrdersFilesArriveOneAfterTheOtherAsTheBackendHasThemAndTheOneAboveTheLimitWaits) {
    Start();

    const auto samples = DevHub::SampleAttachments();
    EXPECT_EQ(FileRequests(), (QStringList{u"Attachment-1"_s, u"Attachment-2"_s, u"Attachment-3"_s, u"Attachment-4"_s,
                                           u"Attachment-5"_s, u"Attachment-7???"_s}));
    for (const SampleAttachment& sample : samples.subspan(0, 7)) {
        if (sample.Id == u"Attachment-6")
            continue;
        const auto handler = Handler(sample);
        ASSERT_TRUE(handler) << sample.Id.toStdString();
        EXPECT_EQ(handler->Status(), Status::Finished) << sample.Id.toStdString();
        QFile file(handler->File());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << handler->File().toStdString();
        EXPECT_EQ(file.readAll(), DevHub::SampleFileOf(sample).ReadAll()) << sample.Id.toStdString();
    }
    for (const SampleAttachment& photo : samples.subspan(0, 2))
        EXPECT_EQ(QImage(Handler(photo)->Thumbnail()).width(), 300) << photo.Id.toStdString();
    EXPECT_TRUE(Handler(samples[3])->Thumbnail().isNull()) << "a log has no thumbnail";

    // The manual is larger than an order's attachments may be, and stays where it is, also after a restart.
    const SampleAttachment& manual = samples[5];
    EXPECT_EQ(Handler(manual)->Status(), Status::Pending);
    EXPECT_FALSE(QFile::exists(rig_.FilePath(u"attachments/"_s + manual.Uid + u".pdf"_s)));
    const auto outside = manager_->GetAttachmentHandler(samples[7].Uid);
    ASSERT_TRUE(outside) << "a uid that leads out of the folder fails on its card";
    EXPECT_EQ(outside->Status(), Status::Error);
    EXPECT_FALSE(FileRequests().contains(samples[7].Id));

    Start();
    EXPECT_EQ(FileRequests().size(), 6);
    EXPECT_EQ(Handler(manual)->Status(), Status::Pending);
    EXPECT_EQ(Handler(samples[0])->Status(), Status::Finished);
}

TEST_F(LocalBackend, RecordsWhoseFilesCannotBeStoredFailAloneWithTheirReasonAndTheDaysOtherFilesArrive) {
    const QString longUid(10'000, u'0');
    // A uid too long for a file name, and a record that declares a thousand bytes of the 3 MB service report.
    AddRecord(longUid, u"Attachment-4"_s, 100, u"log"_s);
    AddRecord(u"5eed-small"_s, u"Attachment-3"_s, 1'000, u"pdf"_s);
    LogCapture log(LogLevel::Error);

    Start();

    EXPECT_EQ(FileRequests(), (QStringList{u"Attachment-1"_s, u"Attachment-2"_s, u"Attachment-3"_s, u"Attachment-4"_s,
                                           u"Attachment-5"_s, u"Attachment-7???"_s, u"Attachment-3"_s}));
    for (const SampleAttachment& sample : DevHub::SampleAttachments().subspan(0, 5))
        EXPECT_EQ(Handler(sample)->Status(), Status::Finished) << sample.Id.toStdString();
    const std::pair<QString, QString> failures[]{
        {longUid, u"The attachment's name cannot name a file on this device."_s},
        {u"5eed-small"_s, u"The file is larger than announced and was not stored."_s}};
    for (const auto& [uid, message] : failures) {
        const auto failed = manager_->GetAttachmentHandler(uid);
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->Status(), Status::Error);
        EXPECT_EQ(failed->ErrorType(), AttachmentHandler::ErrorTypes::Permanent);
        EXPECT_EQ(failed->ErrorMessage(), message);
    }
    EXPECT_FALSE(QFile::exists(rig_.FilePath(u"attachments/5eed-small.pdf"_s)));
    EXPECT_TRUE(log.Contains(u"Its uid cannot name a file: it is 10004 bytes long"_s)) << log.Text().left(2000);
    EXPECT_TRUE(log.Contains(u"Download refused for good: The file of Attachment-3 has 3000000 bytes or more"_s))
        << log.Text().left(2000);
    EXPECT_FALSE(log.Contains(u"unexpected error"_s)) << "no pause, no retry";
}

// "X" with the extension "log" and "X.log" with none ask for one file. The one that holds it keeps it, else the shorter
// uid, whichever comes first; the other fails alone with its reason, and nothing asks for its file again.
TEST_F(LocalBackend, OfTwoRecordsThatAskForOneFileTheFirstKeepsItAndTheOtherFailsAloneWithItsReason) {
    const SampleAttachment& log = DevHub::SampleAttachments()[3];
    const struct {
        const char* Name;
        bool InOneRun;
        QString First, FirstExtension, Second, SecondExtension;
    } cases[] = {
        // The longer uid comes first in the store, and still loses.
        {"in one run", true, u"5eed-pair"_s, u"log"_s, u"5eed-pair.log"_s, QString()},
        {"the one with the file first", false, u"5eed-pair.log"_s, QString(), u"5eed-pair"_s, u".log"_s},
    };
    for (const auto& pair : cases) {
        SCOPED_TRACE(pair.Name);
        rig_.Database.Execute("DELETE FROM _attachment WHERE `$uid` LIKE '5eed-pair%'; DELETE FROM _attachmentLink "
                              "WHERE _attachment LIKE '5eed-pair%'; DELETE FROM `$AttachmentHandler` WHERE "
                              "AttachmentUid LIKE '5eed-pair%'");
        QFile::remove(rig_.FilePath(u"attachments/5eed-pair.log"_s));
        if (pair.InOneRun)
            AddRecord(pair.Second, u"Attachment-5"_s, 100'000, pair.SecondExtension);
        AddRecord(pair.First, log.Id, 49'152, pair.FirstExtension);
        const LogCapture errors(LogLevel::Error);
        rig_.Backend.ForgetRequests();
        Start();
        if (!pair.InOneRun) {
            AddRecord(pair.Second, u"Attachment-5"_s, 100'000, pair.SecondExtension);
            Adopt();
        }

        const auto first = manager_->GetAttachmentHandler(pair.First);
        const auto second = manager_->GetAttachmentHandler(pair.Second);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->Status(), Status::Finished);
        EXPECT_EQ(first->File(), rig_.FilePath(u"attachments/5eed-pair.log"_s));
        QFile file(rig_.FilePath(u"attachments/5eed-pair.log"_s));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.size(), 49'152);
        EXPECT_EQ(file.readAll(), DevHub::SampleFileOf(log).ReadAll());
        EXPECT_EQ(second->Status(), Status::Error);
        EXPECT_EQ(second->ErrorType(), AttachmentHandler::ErrorTypes::Permanent);
        EXPECT_EQ(second->ErrorMessage(), u"Another attachment already has this file name on this device."_s);
        EXPECT_TRUE(second->File().isNull());
        EXPECT_TRUE(errors.Contains(u"Failed to create an attachment handler for "_s + pair.Second +
                                    u". Its file 5eed-pair.log is that of the attachment "_s + pair.First))
            << errors.Text().toStdString();
        // The html sample's own request, at the first start.
        const qsizetype sampleRequests = pair.InOneRun ? 1 : 0;
        EXPECT_EQ(FileRequests().count(u"Attachment-5"_s), sampleRequests);

        // The refusal is stored, and the clean-up leaves the first one's file.
        Start();
        EXPECT_EQ(manager_->GetAttachmentHandler(pair.Second)->Status(), Status::Error);
        EXPECT_EQ(QFileInfo(rig_.FilePath(u"attachments/5eed-pair.log"_s)).size(), 49'152);
        EXPECT_EQ(FileRequests().count(u"Attachment-5"_s), sampleRequests);
    }
}

// A picture's preview is named from its uid, so "X" with the extension "png" and "X.jpg" with none ask for the same
// "X.jpg" among the thumbnails, though their files differ: the one holding the name keeps it, else the shorter uid.
TEST_F(LocalBackend, OfTwoRecordsWhosePreviewsShareANameTheFirstKeepsItsOwnAndTheOtherIsRefused) {
    const SampleAttachment& before = DevHub::SampleAttachments()[0];
    const SampleAttachment& after = DevHub::SampleAttachments()[1];
    const qint64 beforeSize = DevHub::SampleFileOf(before).Size;
    const qint64 afterSize = DevHub::SampleFileOf(after).Size;
    for (const bool inOneRun : {true, false}) {
        SCOPED_TRACE(inOneRun ? "in one run" : "the one with the preview first");
        rig_.Database.Execute("DELETE FROM _attachment WHERE `$uid` LIKE '5eed-pic%'; DELETE FROM _attachmentLink "
                              "WHERE _attachment LIKE '5eed-pic%'; DELETE FROM `$AttachmentHandler` WHERE "
                              "AttachmentUid LIKE '5eed-pic%'");
        for (const QString& name : QDir(rig_.FilePath(u"attachments/thumbnails"_s)).entryList({u"5eed-pic*"_s}))
            QFile::remove(rig_.FilePath(u"attachments/thumbnails/"_s + name));
        // The first of the pair is the one that holds its name, or the shorter uid.
        const QString first = inOneRun ? u"5eed-pic"_s : u"5eed-pic.jpg"_s;
        const QString second = inOneRun ? u"5eed-pic.jpg"_s : u"5eed-pic"_s;
        const auto add = [&](const QString& uid) {
            if (uid == u"5eed-pic")
                AddRecord(uid, before.Id, beforeSize, u"png"_s);
            else
                AddRecord(uid, after.Id, afterSize, QString());
        };
        // In one run the longer uid comes first in the store, and still loses.
        add(inOneRun ? second : first);
        if (inOneRun)
            add(first);
        const LogCapture errors(LogLevel::Error);
        rig_.Backend.ForgetRequests();
        Start();
        if (!inOneRun) {
            add(second);
            Adopt();
        }

        const auto kept = manager_->GetAttachmentHandler(first);
        const auto refused = manager_->GetAttachmentHandler(second);
        ASSERT_TRUE(kept && refused);
        EXPECT_EQ(kept->Status(), Status::Finished);
        // Each preview is named from its uid.
        EXPECT_EQ(kept->Thumbnail(), rig_.FilePath(u"attachments/thumbnails/"_s + first + u".jpg"_s));
        EXPECT_EQ(refused->Status(), Status::Error);
        EXPECT_EQ(refused->ErrorMessage(), u"Another attachment already has this file name on this device."_s);
        EXPECT_TRUE(refused->File().isNull());
        EXPECT_TRUE(refused->Thumbnail().isNull());
        EXPECT_TRUE(errors.Contains(u"Failed to create an attachment handler for "_s + second +
                                    u". Its file 5eed-pic.jpg is that of the attachment "_s + first))
            << errors.Text().toStdString();
        EXPECT_EQ(QImage(kept->Thumbnail()).size(), QImage(kept->File()).scaled(300, 300, Qt::KeepAspectRatio).size());
        EXPECT_EQ(FileRequests().count(inOneRun ? after.Id : before.Id), inOneRun ? 1 : 0) << "only the sample's own";
    }
}

// Rows stored before one file was one record's can share one. At the next start the first by the same rule keeps it,
// and the other is refused with its reason, whether it waits in the queue, whose download would replace the file, or
// has finished, whose clean-up would remove it.
TEST_F(LocalBackend, OfTwoStoredRecordsThatShareAFileTheFirstKeepsItAndTheOtherIsRefusedAtTheNextStart) {
    const SampleAttachment& log = DevHub::SampleAttachments()[3];
    const SampleAttachment& notes = DevHub::SampleAttachments()[4];
    for (const auto& [name, status, position] :
         {std::tuple("waiting", "Pending", u"0"_s), std::tuple("finished", "Finished", u"NULL"_s)}) {
        SCOPED_TRACE(name);
        rig_.Database.Execute("DELETE FROM _attachment WHERE `$uid` LIKE '5eed-pair%'; DELETE FROM _attachmentLink "
                              "WHERE _attachment LIKE '5eed-pair%'; DELETE FROM `$AttachmentHandler` WHERE "
                              "AttachmentUid LIKE '5eed-pair%'");
        AddRecord(u"5eed-pair"_s, log.Id, 49'152, u"log"_s);
        Start();
        ASSERT_EQ(QFileInfo(rig_.FilePath(u"attachments/5eed-pair.log"_s)).size(), 49'152);
        // The second record's row names the same file, as rows stored before the rule could.
        AddRecord(u"5eed-pair.log"_s, notes.Id, DevHub::SampleFileOf(notes).Size, QString());
        rig_.Database.Execute(Format(
            "INSERT INTO `$AttachmentHandler` (AttachmentUid, Direction, Status, File, QueuePosition, TotalSize, "
            "FileExtension, DownloadMode) VALUES ('5eed-pair.log', 'Download', '{}', '5eed-pair.log', {}, {}, '', "
            "'Offline')",
            status, position, DevHub::SampleFileOf(notes).Size));
        const LogCapture errors(LogLevel::Error);
        rig_.Backend.ForgetRequests();

        Start();
        const auto kept = manager_->GetAttachmentHandler(u"5eed-pair"_s);
        const auto refused = manager_->GetAttachmentHandler(u"5eed-pair.log"_s);
        ASSERT_TRUE(kept && refused);
        EXPECT_EQ(kept->Status(), Status::Finished);
        EXPECT_EQ(refused->Status(), Status::Error);
        EXPECT_EQ(refused->ErrorMessage(), u"Another attachment already has this file name on this device."_s);
        EXPECT_TRUE(refused->File().isNull());
        EXPECT_TRUE(errors.Contains(u"The stored attachment 5eed-pair.log shares a file with the attachment "
                                    "5eed-pair, which keeps it"_s))
            << errors.Text().toStdString();
        EXPECT_EQ(FileRequests().count(notes.Id), 0);
        QFile file(rig_.FilePath(u"attachments/5eed-pair.log"_s));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), DevHub::SampleFileOf(log).ReadAll());

        // The refusal is stored: nothing changes at the start after.
        Start();
        EXPECT_EQ(manager_->GetAttachmentHandler(u"5eed-pair.log"_s)->Status(), Status::Error);
        EXPECT_EQ(QFileInfo(rig_.FilePath(u"attachments/5eed-pair.log"_s)).size(), 49'152);
    }
}

// The attachments folder keeps "thumbnails" for itself: such a uid is refused at once, for good, and never fetched.
TEST_F(LocalBackend, ARecordNamedAsTheThumbnailsFolderIsRefusedOnceAndNeverFetched) {
    AddRecord(u"thumbnails"_s, u"Attachment-4"_s, 49'152, QString());
    const LogCapture errors(LogLevel::Error);
    ManualTimers timers;

    Start();
    for (int pause = 0; pause < 3; ++pause) {
        timers.Advance(30s);
        Adopt();
    }

    const auto refused = manager_->GetAttachmentHandler(u"thumbnails"_s);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Status(), Status::Error);
    EXPECT_EQ(refused->ErrorMessage(), u"The attachment's name cannot name a file on this device."_s);
    EXPECT_EQ(errors.Messages()
                  .filter(u"Failed to create an attachment handler for thumbnails. Its uid cannot name a "
                          "file: it is \"thumbnails\", the name of a folder"_s)
                  .size(),
              1)
        << errors.Text().toStdString();
    EXPECT_EQ(FileRequests().count(u"Attachment-4"_s), 1) << "only the sample's own";
    EXPECT_TRUE(QFileInfo(rig_.FilePath(u"attachments/thumbnails"_s)).isDir());
    EXPECT_FALSE(errors.Contains(u"unexpected error"_s));
}

TEST_F(LocalBackend, ClosingEndsTheFileThatComesInAndTheNextStartFetchesItWhole) {
    // The service report stops in its middle, as on a slow network, until the test lets it go on.
    const SampleAttachment& report = DevHub::SampleAttachments()[2];
    DevHub::Gate held;
    rig_.Backend.Faults().Next({DevHub::Paths::Documents + u'(' + report.Id + u")/content"_s},
                               DevHub::Fault::HeldAfter(500'000, held), 1);
    Launch();
    WaitUntil([&] { return FileRequests().contains(report.Id); });

    // The run ends although the body never does: nothing is left waiting for the network.
    manager_->NotifyApplicationClosed();
    WaitUntil([&] { return runs_ == 1; });
    RunQueuedWork();
    EXPECT_EQ(FileRequests().last(), report.Id) << "no download starts after the close";
    const QDir attachments(rig_.FilePath(u"attachments"_s));
    EXPECT_EQ(attachments.entryList({report.Uid + u"*"_s}, QDir::Files | QDir::Hidden), QStringList())
        << "nothing of the report is left";
    held.Open();

    rig_.Backend.ForgetRequests();
    Start();
    EXPECT_EQ(FileRequests().value(0), report.Id) << "the queue goes on where it stopped";
    const auto again = Handler(report);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Status(), Status::Finished);
    QFile file(again->File());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), DevHub::SampleFileOf(report).ReadAll());
}

TEST_F(LocalBackend, AFileThatBreaksOffEveryTimeLetsTheFilesBehindItArriveAndIsTriedAgainAfterThePause) {
    const SampleAttachment& photo = DevHub::SampleAttachments()[0];
    rig_.Backend.Faults().Always({DevHub::Paths::Documents + u'(' + photo.Id + u")/content"_s},
                                 DevHub::Fault::Disconnect());
    ManualTimers timers;
    Launch();

    timers.WaitForDelay(30s);
    for (const SampleAttachment& sample : DevHub::SampleAttachments().subspan(1, 4))
        EXPECT_EQ(Handler(sample)->Status(), Status::Finished) << sample.Id.toStdString();
    EXPECT_EQ(FileRequests().count(u"Attachment-7???"_s), 1);
    // The hub answered the files behind it: the break was the photo's, and its card says so.
    EXPECT_EQ(Handler(photo)->Status(), Status::Error) << "the files behind it went first";
    EXPECT_EQ(Handler(photo)->ErrorMessage(), u"The transfer broke off. Will try again later."_s);

    // Alone, it waits for each pause first in its queue, as it was, and is tried again after it.
    rig_.Backend.ForgetRequests();
    timers.Advance(30s);
    timers.WaitForDelay(30s);
    QStringList tried = FileRequests();
    tried.removeDuplicates();
    EXPECT_EQ(tried, QStringList{photo.Id});
    EXPECT_EQ(Handler(photo)->Status(), Status::Synchronizing);

    rig_.Backend.Faults().Clear();
    timers.Advance(30s);
    WaitUntil([&] { return runs_ == 1; });
    EXPECT_EQ(Handler(photo)->Status(), Status::Finished);
    QFile file(Handler(photo)->File());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), DevHub::SampleFileOf(photo).ReadAll());
}

TEST_F(LocalBackend, AFileThatBreaksOffWhileTheHubAnswersTheOneBehindItFailsAfterItsBreaks) {
    const SampleAttachment& photo = DevHub::SampleAttachments()[0];
    const SampleAttachment& refused = DevHub::SampleAttachments()[1];
    rig_.Backend.Faults().Always({DevHub::Paths::Documents + u'(' + photo.Id + u")/content"_s},
                                 DevHub::Fault::Disconnect());
    // Its refusals are answers: they show each time that the hub is there.
    rig_.Backend.Faults().Always({DevHub::Paths::Documents + u'(' + refused.Id + u")/content"_s},
                                 DevHub::Fault::Status(500, "Internal error"));
    ManualTimers timers;
    const LogCapture log;
    Launch();
    const QString failed = u"Download broke off 3 times. Will try again later. UID: "_s + photo.Uid +
                           u"; cause: Korvid.HttpRequestException"_s;
    for (int pause = 1; pause < TransferBreaks::Limit; ++pause) {
        timers.WaitForDelay(30s);
        EXPECT_EQ(Handler(photo)->ErrorType(), AttachmentHandler::ErrorTypes::Temporary) << pause;
        EXPECT_EQ(Handler(photo)->ErrorMessage(), u"The transfer broke off. Will try again later."_s) << pause;
        EXPECT_FALSE(log.Contains(failed)) << pause;
        // The refused file waits for its retry time after its second refusal.
        clock_->Advance(TimeSpan::FromMinutes(11));
        timers.Advance(30s);
    }
    WaitUntil([&] { return log.Contains(failed); });
    EXPECT_EQ(Handler(photo)->ErrorType(), AttachmentHandler::ErrorTypes::Permanent);
    EXPECT_EQ(Handler(photo)->ErrorMessage(), u"The transfer broke off several times. Will try again later."_s);
    for (const SampleAttachment& sample : DevHub::SampleAttachments().subspan(2, 3))
        EXPECT_EQ(Handler(sample)->Status(), Status::Finished) << sample.Id.toStdString();

    // Both wait for their retry times now, and the queue stops; the next adoption brings them.
    WaitUntil([&] { return runs_ == 1; });
    rig_.Backend.Faults().Clear();
    clock_->Advance(TimeSpan::FromMinutes(11));
    Adopt();
    EXPECT_EQ(Handler(photo)->Status(), Status::Finished);
    EXPECT_EQ(Handler(refused)->Status(), Status::Finished);
}

// The hub answers both photos and breaks their bodies off: no sign of a network that is away. Each break counts
// against its photo and is on its card, the day's other files come meanwhile, and a photo that keeps breaking waits.
TEST_F(LocalBackend, TwoFilesWhoseBodiesTheHubBreaksOffLetTheDaysOtherFilesArriveAndShowTheBreak) {
    const auto samples = DevHub::SampleAttachments();
    for (const SampleAttachment& photo : samples.subspan(0, 2))
        rig_.Backend.Faults().Always({DevHub::Paths::Documents + u'(' + photo.Id + u")/content"_s},
                                     DevHub::Fault::CutOff(4096));
    ManualTimers timers;
    const LogCapture log;
    Launch();

    timers.WaitForDelay(30s);
    for (const SampleAttachment& sample : samples.subspan(2, 3))
        EXPECT_EQ(Handler(sample)->Status(), Status::Finished) << sample.Id.toStdString();
    EXPECT_EQ(FileRequests().count(u"Attachment-7???"_s), 1);
    for (const SampleAttachment& photo : samples.subspan(0, 2)) {
        EXPECT_EQ(Handler(photo)->Status(), Status::Error) << photo.Id.toStdString();
        EXPECT_EQ(Handler(photo)->ErrorMessage(), u"The transfer broke off. Will try again later."_s);
        EXPECT_TRUE(log.Contains(LogLevel::Error, u"Download broke off. Will try again later. UID: "_s + photo.Uid +
                                                      u"; cause: Korvid.TransferBrokeOffException: The hub answered "
                                                      "with status 200 and then broke the body off."_s))
            << log.Text(LogLevel::Warn).toStdString();
        EXPECT_FALSE(QFile::exists(rig_.FilePath(u"attachments/"_s + photo.Uid + u".jpg"_s)));
    }
    EXPECT_FALSE(log.Contains(u"The hub cannot be reached"_s));

    // Tried again after each pause, they wait for their retry time once their breaks reach the limit.
    for (int pause = 1; pause < TransferBreaks::Limit; ++pause) {
        timers.Advance(30s);
        if (pause + 1 < TransferBreaks::Limit)
            timers.WaitForDelay(30s);
    }
    WaitUntil([&] { return runs_ == 1; });
    for (const SampleAttachment& photo : samples.subspan(0, 2)) {
        EXPECT_EQ(FileRequests().count(photo.Id), TransferBreaks::Limit) << photo.Id.toStdString();
        EXPECT_EQ(Handler(photo)->ErrorType(), AttachmentHandler::ErrorTypes::Permanent);
        EXPECT_EQ(Handler(photo)->ErrorMessage(), u"The transfer broke off several times. Will try again later."_s);
    }
    EXPECT_FALSE(log.Contains(u"The hub cannot be reached"_s));

    rig_.Backend.Faults().Clear();
    clock_->Advance(TimeSpan::FromMinutes(11));
    Adopt();
    for (const SampleAttachment& photo : samples.subspan(0, 2)) {
        EXPECT_EQ(Handler(photo)->Status(), Status::Finished) << photo.Id.toStdString();
        QFile file(Handler(photo)->File());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), DevHub::SampleFileOf(photo).ReadAll());
    }
}

// Every synchronization stops the file phase, and the adoption after it starts it again: with one each minute and a
// pause of 30 s, no file would break off three times in one phase. Its breaks add up across the phases all the same,
// and a file that keeps breaking waits for its retry time instead of being fetched every 30 s for good.
TEST_F(LocalBackend, BreaksAddUpAcrossTheSynchronizationsThatStartTheQueueAgain) {
    const auto photos = DevHub::SampleAttachments().subspan(0, 2);
    for (const SampleAttachment& photo : photos)
        rig_.Backend.Faults().Always({DevHub::Paths::Documents + u'(' + photo.Id + u")/content"_s},
                                     DevHub::Fault::CutOff(4096));
    ManualTimers timers;
    const LogCapture log;
    Launch();
    timers.WaitForDelay(30s);
    for (int phase = 1; phase < TransferBreaks::Limit; ++phase) {
        SCOPED_TRACE(phase);
        // A synchronization starts during the pause, which then ends the phase; its adoption starts the next.
        synchronization_->SynchronizationStarted.Raise();
        RunQueuedWork();
        timers.Advance(30s);
        WaitUntil([&] { return runs_ == phase; });
        synchronization_->AdoptingData.Raise();
        if (phase + 1 < TransferBreaks::Limit)
            timers.WaitForDelay(30s);
    }
    WaitUntil([&] { return runs_ == TransferBreaks::Limit; });
    for (const SampleAttachment& photo : photos) {
        SCOPED_TRACE(photo.Id.toStdString());
        EXPECT_EQ(FileRequests().count(photo.Id), TransferBreaks::Limit);
        EXPECT_EQ(Handler(photo)->ErrorType(), AttachmentHandler::ErrorTypes::Permanent);
        EXPECT_EQ(Handler(photo)->ErrorMessage(), u"The transfer broke off several times. Will try again later."_s);
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, u"Download broke off 3 times. Will try again later. UID: "_s + photo.Uid));
    }
    for (const SampleAttachment& sample : DevHub::SampleAttachments().subspan(2, 3))
        EXPECT_EQ(Handler(sample)->Status(), Status::Finished) << sample.Id.toStdString();

    // The next synchronization leaves them to their retry time.
    rig_.Backend.ForgetRequests();
    synchronization_->SynchronizationStarted.Raise();
    Adopt();
    EXPECT_EQ(FileRequests(), QStringList());
}

TEST_F(LocalBackend, AFileTheHubNeverAnswersTimesOutAndWaitsWhileTheFilesBehindItArrive) {
    const SampleAttachment& photo = DevHub::SampleAttachments()[0];
    const DevHub::Gate silent;
    rig_.Backend.Faults().Always({DevHub::Paths::Documents + u'(' + photo.Id + u")/content"_s},
                                 DevHub::Fault::Held(silent));
    ManualTimers timers;
    const LogCapture log;
    Launch();

    const QString setAside =
        u"The download broke off; the files behind it go first. UID: "_s + photo.Uid + u"; cause: "_s;
    OutwaitTheClient(timers, [&] { return runs_ == 1 || log.Contains(setAside); });
    timers.WaitForDelay(30s);
    for (const SampleAttachment& sample : DevHub::SampleAttachments().subspan(1, 4))
        EXPECT_EQ(Handler(sample)->Status(), Status::Finished) << sample.Id.toStdString();
    // The hub answered the files behind it, so the break was the photo's, and its card says so.
    EXPECT_EQ(Handler(photo)->Status(), Status::Error) << "it is not shown as coming";
    EXPECT_EQ(Handler(photo)->ErrorMessage(), u"The transfer broke off. Will try again later."_s);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             u"An unexpected error occurred during the download of a file. UID: "_s + photo.Uid));
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"HttpTimeoutException"_s)) << log.Text(LogLevel::Warn).toStdString();

    rig_.Backend.Faults().Clear();
    silent.Open();
    timers.Advance(30s);
    WaitUntil([&] { return runs_ == 1; });
    EXPECT_EQ(Handler(photo)->Status(), Status::Finished);
}

TEST_F(LocalBackend, WhileTheHubDropsEveryConnectionNoFileFailsAndAllArriveWhenItIsBack) {
    // The second file that breaks off shows it.
    ExpectNothingFailsWhileAway([&](bool isAway) { rig_.Backend.SetReachable(!isAway); }, 2);
}

TEST_F(LocalBackend, WhileTheDeviceHasNoNetworkNoFileFailsAndAllArriveWhenItIsBack) {
    std::optional<ScopedService> offline;
    ExpectNothingFailsWhileAway(
        [&](bool isAway) {
            rig_.Backend.SetReachable(!isAway);
            if (isAway)
                offline.emplace(Service::Connectivity, std::make_shared<NoNetwork>());
            else
                offline.reset();
        },
        1);
}

class LocalCrm : public LocalBackend {
protected:
    LocalCrm() : LocalBackend(TransferRig::CrmUser) {
        signIn_->User->BackendProviderType = BackendProviderType::Salesforce;
        signIn_->IsSalesforce = true;
        rig_.AddSessionCookie();
    }
};

TEST_F(LocalCrm, ThumbnailsComeBeforeTheFilesAsRenditionsOrAsTheSmallFilesThemselves) {
    Start();

    const auto requests = CrmRequests();
    const auto firstFile =
        std::ranges::find_if(requests, [](const QString& request) { return request.startsWith(u"file "_s); });
    EXPECT_EQ(firstFile - requests.begin(), 6) << "a rendition of each but the manual, which is above the limit";
    ASSERT_NE(firstFile, requests.end()) << requests.join(u", "_s).toStdString();
    EXPECT_EQ(std::count_if(firstFile, requests.end(), [](const QString& r) { return r.startsWith(u"thumbnail"_s); }),
              0)
        << requests.join(u", "_s).toStdString();
    for (const SampleAttachment& sample : DevHub::SampleAttachments().subspan(0, 5)) {
        const auto handler = Handler(sample);
        EXPECT_EQ(handler->Status(), Status::Finished) << sample.Id.toStdString();
        QFile file(handler->File());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << sample.Id.toStdString();
        EXPECT_EQ(file.readAll(), DevHub::SampleFileOf(sample).ReadAll()) << sample.Id.toStdString();
    }
    const auto photo = Handler(DevHub::SampleAttachments()[0]);
    EXPECT_EQ(photo->Thumbnail(), rig_.FilePath(u"attachments/thumbnails/"_s + photo->Uid() + u".jpeg"_s));
    EXPECT_EQ(QImage(photo->Thumbnail()).size(), QSize(240, 180));
}

TEST_F(LocalCrm, AThumbnailTheHubNeverSendsTimesOutAndTheFilesStillArrive) {
    const DevHub::Gate silent;
    rig_.Backend.Faults().Next({DevHub::Paths::Rendition + u"*"_s}, DevHub::Fault::Held(silent), 1);
    ManualTimers timers;
    const LogCapture log;
    Launch();

    OutwaitTheClient(timers, [&] {
        return runs_ == 1 || log.Contains(u"An unexpected error occurred during the download of a thumbnail."_s);
    });
    WaitUntil([&] { return runs_ == 1; });
    silent.Open();
    for (const SampleAttachment& sample : DevHub::SampleAttachments().subspan(0, 5))
        EXPECT_EQ(Handler(sample)->Status(), Status::Finished) << sample.Id.toStdString();
}

} // namespace
} // namespace Korvid
