/*
 * Follows one photo from a transfer that is held halfway to the thumbnail on its tile. The fixture
 * joins a local backend, a database, a data folder and an attachment manager, and offers the
 * manager to the elements through the component provider. The gate held_ stops the backend's
 * answer, which gives the test time to look at the tile in between. Opening it lets the transfer
 * finish, and the tile must change on its own.
 */
#include "attachments/AttachmentsFixture.h"
#include "attachments/backends/TransferRig.h"
#include "devhub/files/SampleFiles.h"
#include "foundation/services/ComponentProvider.h"
#include "framework/components/ComponentRepository.h"
#include "platform/images/ImageService.h"
#include "support/ui/WindowForm.h"
#include "ui/elements/ElementsTest.h"
#include "ui/theme/icons/Icon.h"

#include <QImage>

namespace Korvid {
namespace {

using DevHub::Fault;
using DevHub::SampleAttachment;
using Status = IAttachmentHandler::StatusTypes;

/// A tile over the attachment store of a signed-in document-service user: the real manager, transfers, database and
/// data folder against the local backend, whose answer for the photo stops in the middle until a test lets it go on.
class TileDownloadTest : public ElementsTest, public testing::WithParamInterface<WindowForm> {
protected:
    TileDownloadTest() : ElementsTest(GetParam().Window) {
        // The backend type is set on the rig's user before signIn_ takes that user over, so both
        // sign-ins agree on it.
        rig_.SignIn->User->BackendProviderType = BackendProviderType::Tambrel;
        signIn_->User = rig_.SignIn->User;
        rig_.AddSampleAttachments();
        // The test never starts the transfer itself, so the held answer has to be in place before
        // the manager is made. Otherwise the photo could arrive before anyone looks.
        rig_.Backend.Faults().Next({DevHub::Paths::Documents + u'(' + photo_.Id + u")/content"_s},
                                   Fault::HeldAfter(1000, held_));
        // The download manager belongs to rig_, so the shared pointer gets a deleter that does
        // nothing; a normal one would delete a member of the rig.
        manager_ = Make<AttachmentManager>(
            rig_.Database.Manager(), std::make_shared<AdoptingSynchronization>(),
            std::shared_ptr<IDownloadManager>(&rig_.Manager, [](IDownloadManager*) {}), signIn_,
            [images = images_] { return images; }, nullptr,
            [] { return std::vector<std::shared_ptr<ICustomizingAttachmentsInternal>>(); });
        // Elements look the manager up through the provider, which serves what this repository
        // holds.
        repository_.AddInstance<IAttachmentManager>(manager_);
    }

    ~TileDownloadTest() override {
        // A transfer that a failed test left waiting ends before the manager goes.
        held_.Open();
    }

    // May be null while the manager does not know the photo yet, so the first wait of the test
    // checks for that.
    std::shared_ptr<IAttachmentHandler> Record() const { return manager_->GetAttachmentHandler(photo_.Uid); }

    const SampleAttachment photo_ = DevHub::SampleAttachments()[0];
    // Declared before rig_ and therefore destroyed after it, because the backend's held answer
    // refers to this gate.
    DevHub::Gate held_;
    TransferRig rig_;
    std::shared_ptr<SignInForAttachments> signIn_ = std::make_shared<SignInForAttachments>();
    // Built from the rig's folder, so rig_ has to be declared above it. The same holds for
    // components_ and repository_ below.
    ScopedService files_{Service::FileManager, std::make_shared<FileManager>(rig_.Folder.path())};
    ScopedService clock_{Service::DateTimeService, std::make_shared<ManualClock>()};
    std::shared_ptr<IImageService> images_ = std::make_shared<ImageService>();
    Quillmark::ComponentRepository repository_;
    ScopedService components_{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository_)};
    std::shared_ptr<AttachmentManager> manager_;
};

TEST_P(TileDownloadTest, ATileShowsItsPhotoOnItsWayAndThenItsThumbnail) {
    // The transfer must be under way before the tile is made, so that the tile is seen in that
    // state from the start.
    WaitUntil([&] { return Record() && Record()->Status() == Status::Synchronizing; });
    const auto slot = SlotOf(u"({ type: 'tileElement', props: { title: 'Photos', tiles: [{ id: 'pump', caption: "
                             u"'Pump before the repair', binaryData: '"_s +
                                 photo_.Uid + u"' }] } })"_s,
                             u"photos"_s);
    ShowElements({factory->GetViewModel(slot)});
    QQuickItem* const tile = window.Find(u"pump"_s);
    // Waits for the mark itself, since the tile may appear before it has its record's state.
    WaitUntil([&] { return window.IsShown(u"status"_s, tile); });
    EXPECT_EQ(window.Property(window.Find(u"status"_s, tile), u"source"_s).toString(), Icon::DeviceDownloadSmall);
    EXPECT_EQ(window.TextOf(window.Find(u"type"_s, tile)), photo_.Extension);
    SaveInBothThemes(u"tile-downloading-"_s + GetParam().Name);

    // From here on the transfer can finish. The thumbnail is waited for first, then the mark's
    // disappearance, as the tile may follow its record with a delay.
    held_.Open();
    WaitUntil([&] { return !Record()->Thumbnail().isEmpty(); });
    window.WaitUntilGone(u"status"_s);
    EXPECT_EQ(Record()->Status(), Status::Finished);
    EXPECT_EQ(window.Property(window.Find(u"thumbnail"_s, tile), u"source"_s).toString(), Record()->Thumbnail());
    // The photo itself is on the tile: the middles of the two are alike, as a crop keeps the middle.
    const QImage shown = window.Grab(window.Find(u"thumbnail"_s, tile));
    const QImage thumbnail(Record()->Thumbnail());
    // A null image has no pixels to compare, so the test stops here if the file could not be
    // loaded.
    ASSERT_FALSE(thumbnail.isNull());
    // The differences of the three channels are added up, which leaves room for scaling: 20, 20
    // and 19 make 59 and pass, while 20 in each makes 60 and fails.
    const QColor seen = shown.pixelColor(shown.rect().center());
    const QColor stored = thumbnail.pixelColor(thumbnail.rect().center());
    EXPECT_LT(std::abs(seen.red() - stored.red()) + std::abs(seen.green() - stored.green()) +
                  std::abs(seen.blue() - stored.blue()),
              60)
        << seen.name().toStdString() << " for " << stored.name().toStdString();
    SaveInBothThemes(u"tile-downloaded-"_s + GetParam().Name);
}

// The names keep the saved pictures of the two forms apart.
INSTANTIATE_TEST_SUITE_P(, TileDownloadTest,
                         testing::Values(WindowForm{u"desktop"_s, {.Size = {600, 400}}},
                                         WindowForm{u"phone"_s, {.Size = {400, 600}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

} // namespace
} // namespace Korvid
