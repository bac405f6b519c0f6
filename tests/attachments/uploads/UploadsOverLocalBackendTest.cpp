#include "attachments/AttachmentsFixture.h"
#include "attachments/backends/TransferRig.h"
#include "attachments/handlers/TransferBreaks.h"
#include "attachments/uploads/AttachmentUploads.h"
#include "devhub/files/SampleFiles.h"
#include "foundation/guid/GuidService.h"
#include "platform/connectivity/IConnectivity.h"
#include "platform/images/ImageService.h"
#include "support/core/ManualTimers.h"
#include "support/data/TestData.h"
#include "support/logging/LogCapture.h"
#include "support/services/ScopedService.h"

#include <QJsonDocument>
#include <QTcpServer>

namespace Korvid {
namespace {

namespace Paths = DevHub::Paths;
using Status = AttachmentHandler::StatusTypes;
using namespace std::chrono_literals;

QString ContentPath(const QString& uid) {
    return Paths::Documents + u"("_s + uid + u")/content"_s;
}

/// A device without a network.
class NoNetwork final : public IConnectivity {
public:
    Korvid::NetworkAccess NetworkAccess() const override { return NetworkAccess::None; }
};

/// The client's attachment manager with its upload side over the local backend: real requests, files and database.
/// A test starts the manager as often as the application would start.
class UploadsToLocalBackend : public testing::Test {
protected:
    explicit UploadsToLocalBackend(const QString& userId = {}) : rig_(userId) {
        const bool isCrm = userId == TransferRig::CrmUser;
        rig_.SignIn->User->BackendProviderType = isCrm ? BackendProviderType::Salesforce : BackendProviderType::Tambrel;
        signIn_->User = rig_.SignIn->User;
        signIn_->IsSalesforce = isCrm;
    }

    void Start() {
        manager_.reset();
        runs_ = 0;
        manager_ = Quillmark::Make<AttachmentManager>(
            database_, synchronization_, std::shared_ptr<IDownloadManager>(&rig_.Manager, [](IDownloadManager*) {}),
            signIn_, [images = images_] { return images; }, nullptr,
            [] { return std::vector<std::shared_ptr<ICustomizingAttachmentsInternal>>(); },
            AttachmentManager::Options{.CreateUploads = AttachmentUploads::Create});
        finished_ = manager_->AttachmentsFinished.Subscribe([this] { ++runs_; });
        WaitUntil([&] { return runs_ == 1; });
        RunQueuedWork();
    }

    /// A photo that the user took, saved and added to a record, as a script does.
    QString AddPhoto(const QByteArray& jpeg) {
        QFile file(picked_.filePath(u"photo.jpg"_s));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size());
        file.close();
        const AttachmentBaseInfo saved = Await(manager_->SaveFileAsync(FileInfo(file.fileName()), false));
        Await(manager_->AddUploadAsync(saved.PathOnClient));
        // The record that the data manager creates, which the next synchronization brings to the hub.
        rig_.Backend.Hub().Put({u"_attachment"_s, saved.Uid, {{"Uid", saved.Uid}, {"Id", QJsonValue::Null}}, {}});
        return saved.Uid;
    }

    HandlerPtr Handler(const QString& uid) const {
        return std::static_pointer_cast<AttachmentHandler>(manager_->GetAttachmentHandler(uid));
    }
    Status StatusOf(const QString& uid) const { return Handler(uid)->Status(); }
    bool HasRetryTime(const QString& uid) const { return Handler(uid)->RetryAt().has_value(); }
    QStringList UploadQueue() const {
        QStringList uids;
        for (const auto& handler : manager_->UploadItems())
            uids.append(handler->Uid());
        return uids;
    }
    /// The files whose content reached the hub, in the order of their requests.
    QStringList Stored() const {
        QStringList uids;
        for (const DevHub::Request& request : rig_.Backend.Requests({Paths::Documents + u"(*"_s})) {
            if (request.Method == u"PUT")
                uids.append(request.Path.section(u'(', 1).section(u')', 0, 0));
        }
        return uids;
    }

    TransferRig rig_;
    /// Where the handlers are stored.
    std::shared_ptr<DatabaseManager> database_ = rig_.Database.Manager();
    std::shared_ptr<SignInForAttachments> signIn_ = std::make_shared<SignInForAttachments>();
    ScopedService files_{Service::FileManager, std::make_shared<FileManager>(rig_.Folder.path())};
    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
    ScopedService clockService_{Service::DateTimeService, clock_};
    ScopedService guids_{Service::GuidService, std::make_shared<GuidService>()};
    std::shared_ptr<AdoptingSynchronization> synchronization_ = std::make_shared<AdoptingSynchronization>();
    std::shared_ptr<IImageService> images_ = std::make_shared<ImageService>();
    QTemporaryDir picked_;
    std::shared_ptr<AttachmentManager> manager_;
    Quillmark::Subscription finished_;
    int runs_ = 0;
};

TEST_F(UploadsToLocalBackend, APhotoThatCouldNotGoUpGoesAfterARestartAsAnEntityAndItsIdenticalBytes) {
    // While the document service takes no content, the upload creates its entity, fails twice, and then waits for its
    // retry time.
    Start();
    rig_.Backend.Faults().Always({Paths::Documents + u"(*"_s}, DevHub::Fault::Status(500, "Maintenance"));
    const QByteArray photo = DevHub::GeneratedPhoto(11, 800, 600);
    const LogCapture log;
    const QString uid = AddPhoto(photo);
    WaitUntil([&] { return log.Contains(u"Upload queue is stopped due to faulty uploads"_s); });

    // The process ends, and starts again after the retry time; its queue is in the database, and the entity is there
    // already, which the service answers with "Entity already exists".
    manager_.reset();
    clock_->Advance(TimeSpan::FromMinutes(11));
    rig_.Backend.Faults().Clear();
    rig_.Backend.ForgetRequests();
    const LogCapture restarted;
    Start();
    WaitUntil([&] { return StatusOf(uid) == Status::Finished; });
    EXPECT_TRUE(restarted.Contains(u"Entity already exists: Considers as success"_s));

    const QList<DevHub::Request> creates = rig_.Backend.Requests({Paths::Documents});
    ASSERT_EQ(creates.size(), 1);
    EXPECT_EQ(creates[0].Body, (u"{\"ID\" : \""_s + uid + u"\", \"fileName\" : \""_s + uid + u".jpg\"}"_s).toUtf8());
    const QList<DevHub::Request> stores = rig_.Backend.Requests({Paths::Documents + u"("_s + uid + u")/content"_s});
    ASSERT_EQ(stores.size(), 1);
    EXPECT_EQ(stores[0].Body, photo);
    // The next delta brings the record with the backend's key.
    EXPECT_EQ(rig_.Backend.Hub().Find(u"_attachment"_s, uid)->Fields["Id"].toString(), uid);
    EXPECT_TRUE(manager_->UploadItems().empty());
}

TEST_F(UploadsToLocalBackend, APhotoTakenAfterARefusedReportGoesUpInFrontOfItAlsoAfterARestart) {
    Start();
    const std::optional<AttachmentBaseInfo> report = Await(manager_->PrepareUploadDatabaseAsAttachmentAsync());
    ASSERT_TRUE(report);
    rig_.Backend.Faults().Always({ContentPath(report->Uid)}, DevHub::Fault::Status(400, "Storage is full"));
    const LogCapture log;
    Await(manager_->StartUploadDatabaseAsAttachmentAsync(*report));
    WaitUntil([&] { return log.Contains(u"Upload queue is stopped due to faulty uploads"_s); });
    EXPECT_EQ(Stored(), QStringList{report->Uid});

    for (const int photoNo : {15, 16}) {
        const QByteArray photo = DevHub::GeneratedPhoto(photoNo, 640, 480);
        const QString uid = AddPhoto(photo);
        WaitUntil([&] { return StatusOf(uid) == Status::Finished; });
        const QList<DevHub::Request> stores = rig_.Backend.Requests({ContentPath(uid)});
        ASSERT_EQ(stores.size(), 1);
        EXPECT_EQ(stores[0].Body, photo);
        EXPECT_EQ(StatusOf(report->Uid), Status::Error);
        EXPECT_EQ(UploadQueue(), QStringList{report->Uid});
        // The second photo is taken after a restart, which brings the queue back from the database.
        Start();
    }
    EXPECT_EQ(rig_.Backend.Requests({ContentPath(report->Uid)}).size(), 1) << "the report waits for its retry time";
}

// The hub answers each report's first request and then breaks its file off: no sign of a network that is away. Each
// break counts against its report and is on its card, and the file behind them goes up meanwhile.
TEST_F(UploadsToLocalBackend, TwoFilesThatTheHubBreaksOffLetTheFileBehindThemGoUpAndShowTheBreak) {
    Start();
    ManualTimers timers;
    const LogCapture log;
    std::vector<AttachmentBaseInfo> reports;
    for (int report = 0; report < 3; ++report)
        reports.push_back(Await(manager_->PrepareUploadDatabaseAsAttachmentAsync()).value());
    for (const AttachmentBaseInfo& broken : std::span(reports).first(2))
        rig_.Backend.Faults().Always({ContentPath(broken.Uid)}, DevHub::Fault::Disconnect());
    // The first one's first request waits until all three are queued.
    const DevHub::Gate queued;
    rig_.Backend.Faults().Next({Paths::Documents}, DevHub::Fault::Held(queued), 1);
    for (const AttachmentBaseInfo& report : reports)
        Await(manager_->StartUploadDatabaseAsAttachmentAsync(report));
    queued.Open();

    WaitUntil([&] { return StatusOf(reports[2].Uid) == Status::Finished; });
    EXPECT_EQ(Stored().filter(reports[2].Uid).size(), 1);
    for (const AttachmentBaseInfo& broken : std::span(reports).first(2)) {
        EXPECT_EQ(StatusOf(broken.Uid), Status::Error);
        EXPECT_EQ(Handler(broken.Uid)->ErrorMessage(), u"The transfer broke off. Will try again later."_s);
        EXPECT_TRUE(log.Contains(LogLevel::Error, u"Upload broke off. Will try again later. UID: "_s + broken.Uid +
                                                      u"; cause: Korvid.TransferBrokeOffException"_s))
            << log.Text(LogLevel::Warn).toStdString();
    }
    EXPECT_FALSE(log.Contains(u"The hub cannot be reached"_s));
    EXPECT_EQ(UploadQueue(), (QStringList{reports[0].Uid, reports[1].Uid}));
}

TEST_F(UploadsToLocalBackend, AReportThatBreaksOffEveryTimeWaitsAfterItsBreaksAndAPhotoTakenThenGoesUp) {
    Start();
    ManualTimers timers;
    const LogCapture log;
    const std::optional<AttachmentBaseInfo> report = Await(manager_->PrepareUploadDatabaseAsAttachmentAsync());
    ASSERT_TRUE(report);
    rig_.Backend.Faults().Always({ContentPath(report->Uid)}, DevHub::Fault::Disconnect());
    Await(manager_->StartUploadDatabaseAsAttachmentAsync(*report));
    // The hub answers its first request each time, so each break is the report's own: it is tried again after each
    // pause, with the break on its card.
    for (int pause = 1; pause < TransferBreaks::Limit; ++pause) {
        timers.WaitForDelay(30s);
        EXPECT_EQ(StatusOf(report->Uid), Status::Error) << pause;
        EXPECT_EQ(Handler(report->Uid)->ErrorMessage(), u"The transfer broke off. Will try again later."_s);
        EXPECT_FALSE(HasRetryTime(report->Uid));
        timers.Advance(30s);
    }
    WaitUntil([&] { return log.Contains(u"Upload queue is stopped due to faulty uploads."_s); });
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"Upload broke off 3 times. Will try again later. UID: "_s + report->Uid))
        << log.Text(LogLevel::Warn).toStdString();
    EXPECT_EQ(Handler(report->Uid)->ErrorMessage(), u"The transfer broke off several times. Will try again later."_s);
    EXPECT_TRUE(HasRetryTime(report->Uid));

    // A photo goes in front of it, and up.
    const QByteArray photo = DevHub::GeneratedPhoto(20, 320, 240);
    const QString uid = AddPhoto(photo);
    WaitUntil([&] { return StatusOf(uid) == Status::Finished; });
    EXPECT_EQ(rig_.Backend.Requests({ContentPath(uid)}).value(0).Body, photo);
    EXPECT_EQ(UploadQueue(), QStringList{report->Uid});
    EXPECT_EQ(rig_.Backend.Requests({ContentPath(report->Uid)}).size(), TransferBreaks::Limit)
        << "it waits for its retry time";
}

TEST_F(UploadsToLocalBackend, AReportTheHubNeverAnswersTimesOutAndWaitsWhileThePhotoBehindItGoesUp) {
    Start();
    ManualTimers timers;
    const LogCapture log;
    const std::optional<AttachmentBaseInfo> report = Await(manager_->PrepareUploadDatabaseAsAttachmentAsync());
    ASSERT_TRUE(report);
    const DevHub::Gate silent;
    rig_.Backend.Faults().Always({ContentPath(report->Uid)}, DevHub::Fault::Held(silent));
    Await(manager_->StartUploadDatabaseAsAttachmentAsync(*report));
    const QString photo = AddPhoto(DevHub::GeneratedPhoto(40, 320, 240));

    const QString setAside = u"The upload broke off; the files behind it go first. UID: "_s + report->Uid;
    OutwaitTheClient(timers, [&] { return log.Contains(setAside); });
    WaitUntil([&] { return StatusOf(photo) == Status::Finished; });
    timers.WaitForDelay(30s);
    // The photo's answer shows that the hub is there: the break was the report's, and its card says so.
    EXPECT_EQ(StatusOf(report->Uid), Status::Error) << "it is not shown as going";
    EXPECT_EQ(Handler(report->Uid)->ErrorMessage(), u"The transfer broke off. Will try again later."_s);
    EXPECT_TRUE(log.Contains(setAside + u"; cause: "_s)) << log.Text(LogLevel::Warn).toStdString();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             u"An unexpected error occurred during the upload of a file. UID: "_s + report->Uid));
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"HttpTimeoutException"_s)) << log.Text(LogLevel::Warn).toStdString();

    rig_.Backend.Faults().Clear();
    silent.Open();
    timers.Advance(30s);
    WaitUntil([&] { return manager_->UploadItems().empty(); });
    EXPECT_EQ(Stored().last(), report->Uid);
}

TEST_F(UploadsToLocalBackend, WhileTheHubIsAwayNothingFailsAndTheFilesGoUpInOrderWhenItIsBack) {
    Start();
    ManualTimers timers;
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl nowhere(u"http://127.0.0.1:%1"_s.arg(closed.serverPort()));
    closed.close();
    const QUrl hub = *rig_.SignIn->BaseUrl;
    struct Away {
        const char* Name;
        std::function<void(bool isAway)> Set;
        /// The files tried while it is away: only the first where that shows at once.
        int Tried;
        /// The waits that know the network to be away: where it does not show at once, not the first, which had one
        /// file to try.
        int NetworkWaits;
    };
    std::optional<ScopedService> offline;
    const std::vector<Away> ways = {
        {"the connection is refused", [&](bool isAway) { rig_.SignIn->BaseUrl = isAway ? nowhere : hub; }, 1, 5},
        {"the hub drops every connection", [&](bool isAway) { rig_.Backend.SetReachable(!isAway); }, 2, 4},
        {"the device has no network",
         [&](bool isAway) {
             rig_.Backend.SetReachable(!isAway);
             if (isAway)
                 offline.emplace(Service::Connectivity, std::make_shared<NoNetwork>());
             else
                 offline.reset();
         },
         1, 5},
    };
    for (const Away& away : ways) {
        SCOPED_TRACE(away.Name);
        const LogCapture log;
        away.Set(true);
        QStringList photos{AddPhoto(DevHub::GeneratedPhoto(30, 320, 240))};
        timers.WaitForDelay(30s);
        photos << AddPhoto(DevHub::GeneratedPhoto(31, 320, 240)) << AddPhoto(DevHub::GeneratedPhoto(32, 320, 240));
        for (int pause = 0; pause < 4; ++pause) {
            timers.Advance(30s);
            timers.WaitForDelay(30s);
        }
        const QStringList messages = log.Messages();
        const QStringList errors = log.Messages(LogLevel::Error);
        for (int at = 0; at < photos.size(); ++at) {
            const QString& uid = photos[at];
            // The one that made the queue wait stays first as it was; one set aside before it waits as queued.
            EXPECT_EQ(StatusOf(uid), at == away.Tried - 1 ? Status::Synchronizing : Status::Pending) << at;
            EXPECT_FALSE(Handler(uid)->ErrorType());
            EXPECT_FALSE(HasRetryTime(uid));
            // Each break is an unexpected error, once.
            EXPECT_EQ(errors.count(u"An unexpected error occurred during the upload of a file. UID: "_s + uid),
                      messages.count(u"File upload started for UID: "_s + uid))
                << at;
        }
        EXPECT_EQ(UploadQueue(), photos);
        EXPECT_EQ(
            std::ranges::count_if(
                photos, [&](const QString& uid) { return log.Contains(u"File upload started for UID: "_s + uid); }),
            away.Tried);
        EXPECT_FALSE(log.Contains(u"Upload failed"_s)) << errors.join(u'\n').toStdString();
        // Said once a wait.
        EXPECT_EQ(log.Messages().filter(u"The hub cannot be reached; the uploads wait for the network."_s).size(),
                  away.NetworkWaits);

        rig_.Backend.ForgetRequests();
        away.Set(false);
        timers.Advance(30s);
        WaitUntil([&] { return manager_->UploadItems().empty(); });
        EXPECT_EQ(Stored(), photos);
    }
}

TEST_F(UploadsToLocalBackend, AManagerThatEndsWhileItsUploadsPauseLeavesNoWorkerBehind) {
    Start();
    ManualTimers timers;
    rig_.Backend.SetReachable(false);
    AddPhoto(DevHub::GeneratedPhoto(41, 320, 240));
    timers.WaitForDelay(30s);

    const LogCapture log;
    manager_.reset();
    timers.Advance(30s);
    RunQueuedWork();
    EXPECT_FALSE(log.Contains(u"File upload started"_s)) << log.Text().toStdString();
}

/// The same, where a package's scripts put the photos on orders through the real data manager, over the one database.
class PhotosOnOrders : public UploadsToLocalBackend {
protected:
    PhotosOnOrders() {
        database_ = data_.Database.Manager();
        data_.Insert("Order", "o1", {{"Status", "scheduled"}});
        data_.Insert("Order", "o2", {{"Status", "scheduled"}});
        data_.Js.Load(R"(
            var attach = async (api, order, binaryData) =>
                api.addAttachmentAsync(await load("Order", order), { $type: "_attachment", Title: "Leak" }, binaryData);
            var outcome = promise => promise.then(() => "added", error => error.message);
        )");
    }
    /// The manager goes first, as it holds the data's database.
    ~PhotosOnOrders() override { manager_.reset(); }

    /// A photo as the camera's page stores it: gives its description's `$binaryData`.
    QString TakePhoto(const QByteArray& jpeg) {
        QFile file(picked_.filePath(u"photo.jpg"_s));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size());
        file.close();
        return Await(manager_->SaveFileAsync(FileInfo(file.fileName()), false)).PathOnClient;
    }
    QString Attachments(const QString& order) {
        return data_.Js.Eval(Format("uidsOf((await load('Order', '{}')).$attachments)", order)).AsString();
    }
    Value StoredStatus(const QString& uid) const {
        const ValueList statuses =
            data_.Database.Column(Format("SELECT Status FROM `$AttachmentHandler` WHERE AttachmentUid = '{}'", uid));
        return statuses.empty() ? Value() : statuses.front();
    }

    TestData data_{[this]() -> std::shared_ptr<IDataAttachments> { return manager_; }};
};

TEST_F(PhotosOnOrders, APhotoAddedAgainOrAfterAFailedSaveGoesUpOnceAfterARestart) {
    struct Again {
        const char* Name;
        /// With `photo` the description's `$binaryData`; gives what the last add came to.
        QString Script;
        const char* Outcome;
        QStringList Orders;
    };
    const std::vector<Again> cases = {
        {"twice in one save",
         "let second; await data.saveAsync(async api => { await attach(api, 'o1', photo);"
         "second = await outcome(attach(api, 'o1', photo)); }); return second;",
         "is already assigned to the provided record 'o1'",
         {"o1"}},
        {"again in a later save",
         "await data.saveAsync(api => attach(api, 'o1', photo)); let second;"
         "await data.saveAsync(async api => { second = await outcome(attach(api, 'o1', photo)); }); return second;",
         "is already assigned to the provided record 'o1'",
         {"o1"}},
        {"for another order too",
         "let second; await data.saveAsync(async api => { await attach(api, 'o1', photo);"
         "second = await outcome(attach(api, 'o2', photo)); }); return second;",
         "added",
         {"o1", "o2"}},
        {"after a save that failed",
         "await outcome(data.saveAsync(async api => { await attach(api, 'o1', photo); throw new Error('No'); }));"
         "let second; await data.saveAsync(async api => { second = await outcome(attach(api, 'o1', photo)); });"
         "return second;",
         "added",
         {"o1"}},
    };
    ManualTimers timers;
    Start();
    // Offline, as a technician usually is, so that the uploads wait in their queue.
    rig_.Backend.SetReachable(false);
    QHash<QString, QByteArray> photos;
    for (const Again& again : cases) {
        SCOPED_TRACE(again.Name);
        const QByteArray jpeg = DevHub::GeneratedPhoto(int(photos.size()) + 50, 320, 240);
        const QString binaryData = TakePhoto(jpeg);
        const QString uid = AttachmentHandlers::KeyOf(binaryData);
        photos.insert(uid, jpeg);
        data_.Js.SetGlobal(u"photo"_s, binaryData);
        const QString outcome = data_.Js.Run(again.Script).AsString();
        EXPECT_TRUE(outcome.contains(QString::fromUtf8(again.Outcome))) << outcome.toStdString();
        for (const QString& order : {u"o1"_s, u"o2"_s})
            EXPECT_EQ(Attachments(order).contains(uid), again.Orders.contains(order)) << order.toStdString();
        RunQueuedWork();
        EXPECT_TRUE(UploadQueue().contains(uid)) << UploadQueue().join(u' ').toStdString();
        EXPECT_FALSE(StoredStatus(uid).IsNull());
    }

    // The next morning the clean-up keeps what the queue holds, and the hub gets each photo once.
    manager_.reset();
    rig_.Backend.ForgetRequests();
    rig_.Backend.SetReachable(true);
    Start();
    WaitUntil([&] { return manager_->UploadItems().empty(); });
    const QStringList stored = Stored();
    EXPECT_EQ(QSet<QString>(stored.begin(), stored.end()), QSet<QString>(photos.keyBegin(), photos.keyEnd()));
    for (const auto& [uid, jpeg] : photos.asKeyValueRange()) {
        const QList<DevHub::Request> stores = rig_.Backend.Requests({ContentPath(uid)});
        ASSERT_EQ(stores.size(), 1) << uid.toStdString();
        EXPECT_EQ(stores[0].Body, jpeg);
    }
}

class UploadsToLocalCrm : public UploadsToLocalBackend {
protected:
    UploadsToLocalCrm() : UploadsToLocalBackend(TransferRig::CrmUser) {}
};

TEST_F(UploadsToLocalCrm, AnUploadIsOneFormAndAnEndedSessionCostsTwoTriesBeforeTheFileWaits) {
    Start();
    const QByteArray first = DevHub::GeneratedPhoto(12, 320, 240);
    const QString uploaded = AddPhoto(first);
    WaitUntil([&] { return StatusOf(uploaded) == Status::Finished; });
    const QList<DevHub::Request> inserts = rig_.Backend.Requests({Paths::ContentVersion});
    ASSERT_EQ(inserts.size(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(inserts[0].Part(u"entity_content"_s)->Body)["Uid"].toString(),
              u"upload-"_s + uploaded);
    EXPECT_EQ(inserts[0].Part(u"VersionData"_s)->Body, first);
    EXPECT_FALSE(rig_.Backend.Hub().Find(u"_attachment"_s, uploaded)->Fields["Id"].toString().isEmpty());

    rig_.Backend.Crm().RevokeSessions();
    const QString refused = AddPhoto(DevHub::GeneratedPhoto(13, 320, 240));
    WaitUntil([&] { return HasRetryTime(refused); });
    RunQueuedWork();
    EXPECT_EQ(rig_.Backend.Requests({Paths::ContentVersion}).size(), 3) << "two tries, a refresh between them";
    EXPECT_EQ(signIn_->Refreshes, 1);
    EXPECT_EQ(StatusOf(refused), Status::Error);
    EXPECT_EQ(manager_->UploadItems().size(), 1u) << "it waits in the queue for its retry time";
}

} // namespace
} // namespace Korvid
