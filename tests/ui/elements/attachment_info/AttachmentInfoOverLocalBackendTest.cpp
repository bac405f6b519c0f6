/*
 * Shows attachment cards in a test window over a working attachment manager and checks what a tap
 * on the status mark does for a file that is present, lost, waiting or refused. The base struct
 * prepares sign-in, sample files and database rows, then the fixture starts the manager, which
 * must finish its first run before a card is made. A card is tied to its record by uid, while its
 * item in the window is found by element id. Results are read at both ends: caption and thumbnail
 * on the card, request count at the backend and bytes on the device.
 */
#include "attachments/AttachmentsFixture.h"
#include "attachments/backends/TransferRig.h"
#include "foundation/services/ComponentProvider.h"
#include "framework/components/ComponentRepository.h"
#include "platform/images/ImageService.h"
#include "support/logging/LogCapture.h"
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
        // And a record from another system whose uid is too long to name a file.
        const auto& hashIds = SampleModel()->HashIds();
        // The same uid fills the record and the link's _attachment column, which is what joins the
        // two rows. Both hash numbers come from the sample model, so the rows follow it when it
        // changes.
        rig.Database.Execute(Format(
            "INSERT INTO _attachment (`$uid`, `$hashNumber`, `$localStatus`, Id, ContentSize, FileExtension) VALUES "
            "('{}', {}, 0, 'Attachment-5', 100, 'html'); INSERT INTO _attachmentLink (`$uid`, `$hashNumber`, "
            "`$localStatus`, _attachment) VALUES ('link-long', {}, 0, '{}')",
            LongUid, hashIds.GetHashNumber(u"Order._attachmentLink._attachment"_s),
            hashIds.GetHashNumber(u"Order._attachmentLink"_s), LongUid));
    }

    static inline const QString LongUid = QString(10'000, u'5');

    // The fixture calls this from its own constructor, so the manager starts only once both bases
    // are built. Rows that the first run should see must be in the database before this call.
    void Start() {
        manager = Quillmark::Make<AttachmentManager>(
            rig.Database.Manager(), synchronization,
            std::shared_ptr<IDownloadManager>(&rig.Manager, [](IDownloadManager*) {}), signIn,
            [images = images] { return images; }, nullptr,
            [] { return std::vector<std::shared_ptr<ICustomizingAttachmentsInternal>>(); });
        // The handler refers to this local counter, so the counter is declared before the
        // subscription and outlives it.
        int runs = 0;
        const Quillmark::Subscription finished = manager->AttachmentsFinished.Subscribe([&] { ++runs; });
        WaitUntil([&] { return runs == 1; });
        // Registered only after the first run, so whoever gets the manager from the repository
        // finds the day's files already handled.
        repository.AddInstance<IAttachmentManager>(manager);
    }

    // Members are destroyed in reverse order, so the manager goes before the rig. It needs that,
    // because it holds the rig's download manager through a pointer with an empty deleter, which
    // neither owns it nor keeps it alive.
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

    // The uid selects the record, while the sample's Id becomes the element id that StatusOf later
    // searches for.
    std::shared_ptr<CustomElementModel> Card(const SampleAttachment& sample, const QString& title) {
        return SlotOf(u"({ type: 'attachmentInfoElement', props: { title: '"_s + title + u"', binaryData: '"_s +
                          sample.Uid + u"' } })"_s,
                      sample.Id);
    }
    std::shared_ptr<AttachmentInfoElementViewModel> ViewModelOf(const std::shared_ptr<CustomElementModel>& slot) {
        return std::dynamic_pointer_cast<AttachmentInfoElementViewModel>(factory->GetViewModel(slot));
    }
    // The search narrows from the card to its besideTitle part, because several cards in the
    // window have an item called "status".
    QQuickItem* StatusOf(const SampleAttachment& sample) {
        return window.Find("status", window.Find("besideTitle", window.Find(u"attachmentInfoElement:"_s + sample.Id)));
    }
    std::shared_ptr<IAttachmentHandler> Handler(const SampleAttachment& sample) const {
        return manager->GetAttachmentHandler(sample.Uid);
    }
    /// How often the backend was asked for the file.
    qsizetype Requests(const SampleAttachment& sample) const {
        // Requests are counted by the document's Id in the content path, not by the uid that the
        // manager uses.
        return rig.Backend.Requests({DevHub::Paths::Documents + u"("_s + sample.Id + u")/content"_s}).size();
    }
    // A file that cannot be opened reads as empty, so a comparison with a sample that has content
    // fails instead of crashing.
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
    // The caption still reads "finished" although the file is gone. Only CanStartDownload tells
    // the lost file apart, and it may turn true later, hence the wait.
    EXPECT_EQ(photoView->StatusCaption(), "finished");
    WaitUntil([&] { return photoView->CanStartDownload(); });
    EXPECT_EQ(QImage(photoView->Thumbnail()).width(), 300) << "the thumbnail made on the device";
    EXPECT_EQ(manualView->StatusCaption(), "pending_download");
    EXPECT_TRUE(
        window.IsShown("ring", window.Find("besideTitle", window.Find(u"attachmentInfoElement:"_s + manual.Id))));
    // The count before the taps is kept as the baseline, so the later check does not depend on how
    // many requests the first run made.
    const qsizetype logAsked = Requests(log);

    window.Click(StatusOf(photo));
    // Both conditions are needed: the caption was "finished" before the tap too, so on its own it
    // would end the wait at once.
    WaitUntil([&] { return photoView->StatusCaption() == u"finished" && !photoView->CanStartDownload(); });
    EXPECT_EQ(LocalFile(photo), DevHub::SampleFileOf(photo).ReadAll());
    // One request came from the manager's first run and one from this tap.
    EXPECT_EQ(Requests(photo), 2);

    window.Click(StatusOf(manual));
    WaitUntil([&] { return manualView->StatusCaption() == u"finished"; });
    EXPECT_EQ(LocalFile(manual), DevHub::SampleFileOf(manual).ReadAll());
    EXPECT_FALSE(
        window.IsShown("ring", window.Find("besideTitle", window.Find(u"attachmentInfoElement:"_s + manual.Id))));

    // A file that is on the device is not fetched again.
    window.Click(StatusOf(photo));
    window.Click(StatusOf(log));
    // Settling and running the queued work gives a request started by mistake the time to be
    // counted before the totals are compared.
    window.Settle();
    RunQueuedWork();
    EXPECT_EQ(Requests(photo), 2);
    EXPECT_EQ(Requests(log), logAsked);
}

TEST_P(AttachmentInfoOverLocalBackend, TheCardOfARecordWhoseFileCannotBeNamedSaysWhyAndATapAsksForNothing) {
    const auto card = SlotOf(u"({ type: 'attachmentInfoElement', props: { title: 'Imported note', binaryData: '"_s +
                                 LongUid + u"' } })"_s,
                             u"long"_s);
    const auto view = ViewModelOf(card);
    ShowElements({view});
    window.Settle();
    SaveInBothThemes(u"attachment-info-refused-"_s + GetParam().Name);
    const auto shown = window.Find(u"attachmentInfoElement:long"_s);
    EXPECT_EQ(view->StatusCaption(), "error_permanent");
    EXPECT_TRUE(window.IsShown("errorMessage", shown));
    EXPECT_EQ(window.Find("errorMessage", shown)->property("text").toString(),
              u"The attachment's name cannot name a file on this device."_s);
    const auto files = DevHub::SampleAttachments();
    // One record that cannot be stored must not stop the run for the others.
    EXPECT_EQ(Handler(files[4])->Status(), Status::Finished) << "the day's other files came";

    const qsizetype asked = Requests(files[4]);
    LogCapture log(LogLevel::Error);
    window.Click(window.Find("status", window.Find("besideTitle", shown)));
    // The log entry proves that the tap was handled. Without this wait, an unchanged request count
    // could just mean that nothing had happened yet.
    WaitUntil([&] { return log.Contains(u"Download refused for good"_s); });
    window.Settle();
    EXPECT_EQ(Requests(files[4]), asked);
    EXPECT_EQ(view->StatusCaption(), "error_permanent");
}

// Both tests run once in each form, and the form's name also ends the names of the saved pictures,
// so the two must differ.
INSTANTIATE_TEST_SUITE_P(, AttachmentInfoOverLocalBackend,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {900, 900}}},
                                         WindowForm{u"phone"_s, {.Size = {400, 900}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
