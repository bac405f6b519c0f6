#include "attachments/AttachmentsFixture.h"
#include "attachments/backends/TransferRig.h"
#include "devhub/files/SampleFiles.h"
#include "platform/images/ImageService.h"
#include "support/services/ScopedService.h"

#include <QImage>

namespace Korvid {
namespace {

using DevHub::SampleAttachment;
using Status = AttachmentHandler::StatusTypes;

/// The client's attachment manager over the local backend's document service: real requests, files and database.
class LocalBackend : public testing::Test {
protected:
    LocalBackend() {
        rig_.SignIn->User->BackendProviderType = BackendProviderType::Tambrel;
        const auto& hashIds = SampleModel()->HashIds();
        const int attachment = hashIds.GetHashNumber(u"Order._attachmentLink._attachment"_s);
        const int link = hashIds.GetHashNumber(u"Order._attachmentLink"_s);
        for (const SampleAttachment& sample : DevHub::SampleAttachments()) {
            rig_.Database.Execute(Format(
                "INSERT INTO _attachment (`$uid`, `$hashNumber`, `$localStatus`, Id, ContentSize, FileExtension) "
                "VALUES ('{}', {}, 0, '{}', {}, '{}');"
                "INSERT INTO _attachmentLink (`$uid`, `$hashNumber`, `$localStatus`, _attachment) VALUES "
                "('link-{}', {}, 0, '{}')",
                sample.Uid, attachment, sample.Id, DevHub::SampleFileOf(sample).ReadAll().size(), sample.Extension,
                sample.Id, link, sample.Uid));
        }
    }

    void Start() {
        manager_.reset();
        runs_ = 0;
        manager_ = Quillmark::Make<AttachmentManager>(
            rig_.Database.Manager(), synchronization_,
            std::shared_ptr<IDownloadManager>(&rig_.Manager, [](IDownloadManager*) {}), rig_.SignIn,
            [images = images_] { return images; }, nullptr,
            [] { return std::vector<std::shared_ptr<ICustomizingAttachmentsInternal>>(); });
        finished_ = manager_->AttachmentsFinished.Subscribe([this] { ++runs_; });
        WaitUntil([&] { return runs_ == 1; });
        RunQueuedWork();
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

    TransferRig rig_;
    ScopedService files_{Service::FileManager, std::make_shared<FileManager>(rig_.Folder.path())};
    ScopedService clock_{Service::DateTimeService, std::make_shared<ManualClock>()};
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
    EXPECT_FALSE(manager_->GetAttachmentHandler(samples[7].Uid)) << "a uid that leads out of the folder";

    Start();
    EXPECT_EQ(FileRequests().size(), 6);
    EXPECT_EQ(Handler(manual)->Status(), Status::Pending);
    EXPECT_EQ(Handler(samples[0])->Status(), Status::Finished);
}

} // namespace
} // namespace Korvid
