#include "attachments/AttachmentsFixture.h"
#include "attachments/backends/TransferRig.h"
#include "foundation/services/ComponentProvider.h"
#include "framework/components/ComponentRepository.h"
#include "platform/images/ImageService.h"
#include "support/ui/WindowForm.h"
#include "ui/elements/ElementsTest.h"
#include "ui/elements/attachment_info/AttachmentInfoElementViewModel.h"

#include <QImage>

namespace Korvid {
namespace {

using DevHub::SampleAttachment;
using Status = IAttachmentHandler::StatusTypes;

/// The client's attachment manager over the local backend's document service: real requests, files, thumbnails and
/// database. It has fetched the day's files once it is made. Its folder outlives the window that shows its files.
struct LocalAttachments {
    LocalAttachments() {
        rig.SignIn->User->BackendProviderType = BackendProviderType::Tambrel;
        signIn->User = rig.SignIn->User;
        rig.AddSampleAttachments();
    }

    void Start() {
        manager = Quillmark::Make<AttachmentManager>(
            rig.Database.Manager(), synchronization,
            std::shared_ptr<IDownloadManager>(&rig.Manager, [](IDownloadManager*) {}), signIn,
            [images = images] { return images; }, nullptr,
            [] { return std::vector<std::shared_ptr<ICustomizingAttachmentsInternal>>(); });
        int runs = 0;
        const Quillmark::Subscription finished = manager->AttachmentsFinished.Subscribe([&] { ++runs; });
        WaitUntil([&] { return runs == 1; });
        repository.AddInstance<IAttachmentManager>(manager);
    }

    TransferRig rig;
    std::shared_ptr<SignInForAttachments> signIn = std::make_shared<SignInForAttachments>();
    ScopedService files{Service::FileManager, std::make_shared<FileManager>(rig.Folder.path())};
    ScopedService clock{Service::DateTimeService, std::make_shared<ManualClock>()};
    std::shared_ptr<AdoptingSynchronization> synchronization = std::make_shared<AdoptingSynchronization>();
    std::shared_ptr<IImageService> images = std::make_shared<ImageService>();
    Quillmark::ComponentRepository repository;
    ScopedService components{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository)};
    std::shared_ptr<AttachmentManager> manager;
};

/// Attachment cards of the files that the manager keeps.
class AttachmentInfoOverLocalBackend : public LocalAttachments,
                                       public ElementsTest,
                                       public testing::WithParamInterface<WindowForm> {
protected:
    AttachmentInfoOverLocalBackend() : ElementsTest(GetParam().Window) { Start(); }

    std::shared_ptr<CustomElementModel> Card(const SampleAttachment& sample, const QString& title) {
        return SlotOf(u"({ type: 'attachmentInfoElement', props: { title: '"_s + title + u"', binaryData: '"_s +
                          sample.Uid + u"' } })"_s,
                      sample.Id);
    }
    std::shared_ptr<AttachmentInfoElementViewModel> ViewModelOf(const std::shared_ptr<CustomElementModel>& slot) {
        return std::dynamic_pointer_cast<AttachmentInfoElementViewModel>(factory->GetViewModel(slot));
    }
    QQuickItem* StatusOf(const SampleAttachment& sample) {
        return window.Find("status", window.Find("besideTitle", window.Find(u"attachmentInfoElement:"_s + sample.Id)));
    }
    std::shared_ptr<IAttachmentHandler> Handler(const SampleAttachment& sample) const {
        return manager->GetAttachmentHandler(sample.Uid);
    }
    /// How often the backend was asked for the file.
    qsizetype Requests(const SampleAttachment& sample) const {
        return rig.Backend.Requests({DevHub::Paths::Documents + u"("_s + sample.Id + u")/content"_s}).size();
    }
    QByteArray LocalFile(const SampleAttachment& sample) const {
        QFile file(Handler(sample)->File());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_P(AttachmentInfoOverLocalBackend, ATapFetchesALostFileOrAWaitingOneAndNothingThatIsThere) {
    const auto samples = DevHub::SampleAttachments();
    const SampleAttachment& photo = samples[0];
    const SampleAttachment& log = samples[3];
    const SampleAttachment& manual = samples[5];
    // The photo's file has gone from the device; the manual, above the size limit, waits for someone to ask for it.
    ASSERT_TRUE(QFile::remove(Handler(photo)->File()));
    ASSERT_EQ(Handler(manual)->Status(), Status::Pending);
    const auto photoCard = Card(photo, u"Pump before the repair"_s);
    const auto logCard = Card(log, u"Controller log"_s);
    const auto manualCard = Card(manual, u"Service manual"_s);
    const auto photoView = ViewModelOf(photoCard);
    const auto manualView = ViewModelOf(manualCard);
    ShowElements({photoView, ViewModelOf(logCard), manualView});
    window.Settle();
    SaveInBothThemes(u"attachment-info-local-backend-"_s + GetParam().Name);
    EXPECT_EQ(photoView->StatusCaption(), "finished");
    EXPECT_TRUE(photoView->CanStartDownload());
    EXPECT_EQ(QImage(photoView->Thumbnail()).width(), 300) << "the thumbnail made on the device";
    EXPECT_EQ(manualView->StatusCaption(), "pending_download");
    EXPECT_TRUE(
        window.IsShown("ring", window.Find("besideTitle", window.Find(u"attachmentInfoElement:"_s + manual.Id))));
    const qsizetype logAsked = Requests(log);

    window.Click(StatusOf(photo));
    WaitUntil([&] { return photoView->StatusCaption() == u"finished" && !photoView->CanStartDownload(); });
    EXPECT_EQ(LocalFile(photo), DevHub::SampleFileOf(photo).ReadAll());
    EXPECT_EQ(Requests(photo), 2);

    window.Click(StatusOf(manual));
    WaitUntil([&] { return manualView->StatusCaption() == u"finished"; });
    EXPECT_EQ(LocalFile(manual), DevHub::SampleFileOf(manual).ReadAll());
    EXPECT_FALSE(
        window.IsShown("ring", window.Find("besideTitle", window.Find(u"attachmentInfoElement:"_s + manual.Id))));

    // A file that is on the device is not fetched again.
    window.Click(StatusOf(photo));
    window.Click(StatusOf(log));
    window.Settle();
    RunQueuedWork();
    EXPECT_EQ(Requests(photo), 2);
    EXPECT_EQ(Requests(log), logAsked);
}

INSTANTIATE_TEST_SUITE_P(, AttachmentInfoOverLocalBackend,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 900}}},
                                         WindowForm{u"phone"_s, {.Size = {400, 900}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
