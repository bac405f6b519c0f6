#include "attachments/AttachmentsFixture.h"
#include "attachments/backends/TransferRig.h"
#include "attachments/uploads/AttachmentUploads.h"
#include "devhub/files/SampleFiles.h"
#include "foundation/guid/GuidService.h"
#include "platform/images/ImageService.h"
#include "support/logging/LogCapture.h"
#include "support/services/ScopedService.h"

#include <QJsonDocument>

namespace Korvid {
namespace {

namespace Paths = DevHub::Paths;
using Status = AttachmentHandler::StatusTypes;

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
            rig_.Database.Manager(), synchronization_,
            std::shared_ptr<IDownloadManager>(&rig_.Manager, [](IDownloadManager*) {}), signIn_,
            [images = images_] { return images; }, nullptr,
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

    Status StatusOf(const QString& uid) const { return manager_->GetAttachmentHandler(uid)->Status(); }
    bool HasRetryTime(const QString& uid) const {
        return std::static_pointer_cast<AttachmentHandler>(manager_->GetAttachmentHandler(uid))->RetryAt().has_value();
    }

    TransferRig rig_;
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
