/*
 * Checks the attachment card from its view model up to the drawn window: which caption, progress,
 * icon and error it shows for a transfer record, and when it lets the user fetch the file. The
 * records are in a stub store under their uid, and a card finds its record through the
 * `binaryData` of its definition. A test therefore puts the record into the store first, then
 * creates or updates the element, and after that changes the record and looks at the card.
 * Downloads that are asked for are counted by the record, and viewer calls and alerts are kept in
 * lists.
 */
#include "foundation/services/ComponentProvider.h"
#include "framework/components/ComponentRepository.h"
#include "platform/files/FileManager.h"
#include "script_api/files/IAttachmentManager.h"
#include "script_api/files/IViewerProvider.h"
#include "support/attachments/AttachmentStubs.h"
#include "ui/elements/FieldElementsTest.h"
#include "ui/elements/attachment_info/AttachmentInfoElementViewModel.h"
#include "ui/elements/error/ErrorElementModel.h"

#include <QAccessible>
#include <QDir>
#include <QImage>

#include <cmath>

namespace Korvid {
namespace {

using Status = IAttachmentHandler::StatusTypes;
using Direction = IAttachmentHandler::DirectionTypes;
using enum ApplicationStyle;

/// A transfer record that a test moves through its states. A download that is asked for becomes a pending one, as the
/// store makes it.
class TestRecord : public Quillmark::ObservableObject, public IAttachmentHandler {
public:
    // Each of these lines gives a getter and a setter, such as `Status()` and `SetStatus()`. The
    // tests count on a value that is set here reaching a card that follows the record, with no
    // update of the element in between.
    STORED_VALUE(StatusTypes, Status, StatusTypes::Remote)
    STORED_VALUE(DirectionTypes, Direction, DirectionTypes::Download)
    STORED_VALUE(std::optional<ErrorTypes>, ErrorType)
    STORED_VALUE(std::optional<qint64>, TransferredSize)
    STORED_VALUE(std::optional<qint64>, TotalSize)
    STORED_VALUE(QString, Thumbnail)
    STORED_VALUE(QString, File)
    STORED_VALUE(QString, ErrorMessage)

public:
    explicit TestRecord(QString uid) : uid_(std::move(uid)) {}

    QString Uid() const override { return uid_; }
    std::optional<int> LastReportedQueuePosition() const override { return {}; }
    // The same for every record, even one whose file is called photo.jpg.
    QString FileExtension() const override { return u"pdf"_s; }
    std::optional<DownloadModeType> DownloadMode() const override { return {}; }
    void NotifyViewedAndTriggerDownloadIfNeeded() override {}
    Quillmark::Subscription KeepOnDevice() override { return {}; }
    // Changes the direction as well as the status, so calling it on an upload would turn that into
    // a pending download. The tests for unsent uploads use this: they check both the counter and
    // the direction afterwards.
    void StartDownloadAsync() override {
        ++Downloads;
        SetStatus(StatusTypes::Pending);
        SetDirection(DirectionTypes::Download);
    }
    void StopDownload() override {}
    // The callback is dropped and never called, so a card can learn of a change only through the
    // observable values above.
    Quillmark::Subscription SubscribeChanges(std::function<void(const QString&)>) override { return {}; }

    // Counts requests and is never reset, so it shows whether a tap got through even when the
    // status has since moved on.
    int Downloads = 0;

private:
    const QString uid_;
};

/// Knows the records that a test gives it.
class TestAttachments final : public AttachmentManagerStub {
public:
    // Open to the tests, which replace and erase entries in the middle of a run. A record taken
    // out lives on as long as a test holds its pointer.
    std::map<QString, std::shared_ptr<TestRecord>> Records;

    // Gives null for a uid that no test has registered, which is how a card comes to the state
    // 'unknown'.
    std::shared_ptr<IAttachmentHandler> GetAttachmentHandler(const QString& uid) const override {
        const auto found = Records.find(uid);
        return found == Records.end() ? nullptr : found->second;
    }
};

class TestViewer final : public IViewerProvider {
public:
    // Notes the call as 'uid|caption' and finishes without waiting for anything. The attachment is
    // dereferenced, so it must not be null, and the last argument is ignored.
    Task<> ShowAttachmentAsync(std::shared_ptr<IAttachmentHandler> attachment, QString caption, bool) override {
        Shown.append(attachment->Uid() + u'|' + caption);
        co_return;
    }

    QStringList Shown;
};

class AttachmentInfoElementTest : public ElementsTest {
protected:
    // The options are passed on for the tests that run in several window forms. The members below
    // are already built when this body runs, so the stubs exist when they are registered, and the
    // tests fill and read the same objects through the fixture's pointers.
    explicit AttachmentInfoElementTest(const TestWindowOptions& options = {}) : ElementsTest(options) {
        repository.AddInstance<IAttachmentManager>(attachments);
        repository.AddInstance<IViewerProvider>(viewer);
        // `QFile` does not create folders, so without this `StoredFile` could not open its file.
        QDir(window.DataPath()).mkpath(u"attachments"_s);
    }

    // The outer parentheses make the braces an object expression and not a block. The properties
    // are pasted in as script text.
    static QString Definition(const QString& props) {
        return "({ type: 'attachmentInfoElement', props: " + props + " })";
    }
    // Null when the slot holds another model, as it does when the properties were refused and an
    // error stands in the card's place.
    static std::shared_ptr<AttachmentInfoElementModel> ModelOf(const std::shared_ptr<CustomElementModel>& slot) {
        return std::dynamic_pointer_cast<AttachmentInfoElementModel>(slot->Model());
    }
    std::shared_ptr<AttachmentInfoElementViewModel> ViewModelOf(const std::shared_ptr<CustomElementModel>& slot) {
        return std::dynamic_pointer_cast<AttachmentInfoElementViewModel>(factory->GetViewModel(slot));
    }
    // Updates the element in the same slot, as a new run of its page would, and waits until that
    // is done. The view model that a test already holds stays in use and has to show the new
    // definition.
    void Redefine(const std::shared_ptr<CustomElementModel>& slot, const QString& props) {
        Await(slot->UpdateAsync(js.Snapshot(Definition(props)), 0, nullptr));
    }
    // Replaces a record that the store already holds under this uid. A card looks its record up
    // when it is created or updated, so a record made later needs a `Redefine` before the card
    // shows it.
    std::shared_ptr<TestRecord> Record(const QString& uid, Status status, Direction direction = Direction::Download) {
        auto record = Make<TestRecord>(uid);
        record->SetStatus(status);
        record->SetDirection(direction);
        attachments->Records[uid] = record;
        return record;
    }
    /// A real file in the attachments folder, named as the store names it.
    QString StoredFile(const QString& name) {
        // Returns the bare name and not the path, because that is what a record carries in `File`.
        // The few bytes written are the same for every name: what counts is that the file exists.
        QFile file(QDir(window.DataPath()).filePath(u"attachments/"_s + name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4");
        return name;
    }
    // Returns a full path, unlike `StoredFile`. The name needs a suffix such as .png, from which
    // Qt picks the format, and the window test relies on the size of 160 by 120.
    QString Thumbnail(const QString& name, QColor color) {
        QImage image(160, 120, QImage::Format_RGB32);
        image.fill(color);
        const QString path = QDir(window.DataPath()).filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    std::shared_ptr<TestAttachments> attachments = std::make_shared<TestAttachments>();
    std::shared_ptr<TestViewer> viewer = std::make_shared<TestViewer>();
    // Declared before the provider that is built from it. Members are destroyed in reverse order,
    // so the provider's registration ends before the repository does.
    Quillmark::ComponentRepository repository;
    ScopedService components{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository)};
    // Works on the folder in which `StoredFile` writes, so a file made by a test counts as present
    // on the device.
    ScopedService files{Service::FileManager, std::make_shared<FileManager>(window.DataPath())};
    // Kept beside its registration so that a test can read the alerts that were shown.
    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewsService{Service::ViewServices, views};
    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    ScopedService navigationService{Service::Navigation, navigation};
};

TEST(AttachmentStatusLookTest, TakesTheFirstRowThatHoldsForIconColoursAndRing) {
    // Each row gives a state, a direction and whether a download can start, then the look that is
    // expected. The third value can change the colours of a state: a finished attachment has fill
    // 400 and hover 10, but 600 and 200 once it can be fetched. An error keeps its attention
    // colours even then. The last row has neither state nor direction, as for a card without a
    // record.
    const struct {
        std::optional<Status> State;
        std::optional<Direction> Way;
        bool CanStartDownload;
        QString Icon;
        ApplicationStyle Fill, Hover;
        bool Ring;
        ApplicationStyle Spinner;
    } cases[] = {
        {Status::Pending, Direction::Download, true, Icon::CloudDownload, Neutral_Intensity600, Neutral_Intensity200,
         true, Primary_Intensity400},
        {Status::Pending, Direction::Upload, false, Icon::CloudUpload, Neutral_Intensity600, Neutral_Intensity100, true,
         Primary_Intensity400},
        {Status::Synchronizing, Direction::Upload, false, Icon::DeviceUpload, Neutral_Intensity600,
         Neutral_Intensity100, true, Primary_Intensity400},
        {Status::Synchronizing, Direction::Download, true, Icon::DeviceDownload, Neutral_Intensity600,
         Neutral_Intensity200, true, Primary_Intensity400},
        {Status::Finished, Direction::Download, false, Icon::DeviceCheck, Neutral_Intensity400, Neutral_Intensity10,
         false, Primary_Intensity400},
        // A finished attachment whose file has gone is drawn as one to fetch.
        {Status::Finished, Direction::Upload, true, Icon::DeviceCheck, Neutral_Intensity600, Neutral_Intensity200,
         false, Primary_Intensity400},
        {Status::Remote, Direction::Download, true, Icon::CloudDownload, Neutral_Intensity600, Neutral_Intensity200,
         false, Primary_Intensity400},
        {Status::Error, Direction::Download, true, Icon::CloudOff, Attention_Intensity400, Attention_Intensity300, true,
         Attention_Intensity400},
        {Status::WithoutData, Direction::Download, false, QString(), Neutral_Intensity600, Neutral_Intensity100, false,
         Primary_Intensity400},
        {std::nullopt, std::nullopt, false, Icon::DeviceError, Neutral_Intensity600, Neutral_Intensity100, false,
         Primary_Intensity400},
    };
    for (const auto& each : cases) {
        // Names the row in a failure, since the checks below share their lines between all rows.
        // The suffix tells the two finished rows apart, which have the same icon.
        SCOPED_TRACE(each.Icon.toStdString() + (each.CanStartDownload ? " clickable" : ""));
        const auto look = AttachmentStatusLook::Of(each.State, each.Way, each.CanStartDownload);
        EXPECT_EQ(look.Icon, each.Icon);
        EXPECT_EQ(look.IconFill, each.Fill);
        EXPECT_EQ(look.IconHover, each.Hover);
        EXPECT_EQ(look.IsRingVisible, each.Ring);
        EXPECT_EQ(look.RingSpinner, each.Spinner);
    }
}

TEST_F(AttachmentInfoElementTest, FollowsTheRecordOfItsCurrentAttachmentOnly) {
    // No `binaryData` yet, so the card starts without a record.
    const auto slot = SlotOf(Definition(u"{ title: 'Manual' }"_s));
    const auto card = ViewModelOf(slot);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->StatusCaption(), "unknown");
    // NaN means that there is no transfer to measure, as opposed to 0 for one without known
    // progress. It needs `isnan`, because NaN is not equal even to itself.
    EXPECT_TRUE(std::isnan(card->Percent()));
    EXPECT_FALSE(card->CanStartDownload());
    EXPECT_EQ(card->StatusIcon(), Icon::DeviceError);
    // Without a record the command has nothing to start and must simply return.
    card->IconCommand()->Execute({});

    const auto manual = Record(u"manual"_s, Status::Synchronizing);
    manual->SetTotalSize(2048);
    manual->SetTransferredSize(512);
    manual->SetThumbnail(Thumbnail(u"manual.png"_s, Qt::darkYellow));
    Redefine(slot, u"{ title: 'Manual', binaryData: 'manual' }"_s);
    EXPECT_EQ(card->StatusCaption(), "synchronizing_download");
    // 512 of 2048 bytes are 0.25.
    EXPECT_DOUBLE_EQ(card->Percent(), 0.25);
    EXPECT_EQ(card->Thumbnail(), manual->Thumbnail());
    // Without a total no share can be worked out, and the card falls back to 0 and not to NaN,
    // because it still has a record. From here on the record alone changes, and the card has to
    // follow without an update.
    manual->SetTotalSize(std::nullopt);
    EXPECT_EQ(card->Percent(), 0);
    manual->SetStatus(Status::Error);
    EXPECT_EQ(card->StatusCaption(), "error");
    // The kind of error refines the caption, so 'error' becomes 'error_permanent'.
    manual->SetErrorType(IAttachmentHandler::ErrorTypes::Permanent);
    EXPECT_EQ(card->StatusCaption(), "error_permanent");
    EXPECT_EQ(card->IconFill(), Attention_Intensity400);
    // The reason follows the record while it has failed.
    EXPECT_EQ(card->ErrorMessage(), "");
    manual->SetErrorMessage(u"Download failed. Will try again later."_s);
    EXPECT_EQ(card->ErrorMessage(), u"Download failed. Will try again later."_s);
    manual->SetErrorMessage(u"Download failed multiple times. Will try again later."_s);
    EXPECT_EQ(card->ErrorMessage(), u"Download failed multiple times. Will try again later."_s);

    // Another attachment that the store does not know: nothing of the manual stays, and its changes show nowhere.
    Redefine(slot, u"{ title: 'Manual', binaryData: 'gone' }"_s);
    EXPECT_EQ(card->Thumbnail(), "");
    EXPECT_EQ(card->StatusCaption(), "unknown");
    EXPECT_EQ(card->ErrorMessage(), "");
    // The card must have let go of the old record: this change would otherwise turn its caption
    // into a finished one.
    manual->SetStatus(Status::Finished);
    EXPECT_EQ(card->StatusCaption(), "unknown");
    // The card has no record now, so the command must not reach the manual that it showed before.
    card->IconCommand()->Execute({});
    EXPECT_EQ(manual->Downloads, 0);

    // A finished file that has gone from the device is fetched again; a present one is not.
    const auto photo = Record(u"photo"_s, Status::Finished);
    // Only the name is set and nothing is written to the disk, so this finished file is missing.
    photo->SetFile(u"photo.jpg"_s);
    photo->SetErrorMessage(u"Download failed. Will try again later."_s);
    Redefine(slot, u"{ binaryData: 'photo' }"_s);
    EXPECT_EQ(card->ErrorMessage(), "") << "the reason of an earlier attempt that has since succeeded";
    // The disk is asked off the UI thread; until it answers the card shows what the status says, not a missing file.
    EXPECT_FALSE(card->CanStartDownload());
    EXPECT_EQ(card->IconBackground(), Neutral_Intensity10);
    // The answer from the disk turns the finished attachment into one that can be fetched.
    WaitUntil([&] { return card->CanStartDownload(); });
    card->IconCommand()->Execute({});
    EXPECT_EQ(photo->Downloads, 1);
    EXPECT_EQ(card->StatusCaption(), "pending_download");
    photo->SetStatus(Status::Finished);
    StoredFile(u"photo.jpg"_s);
    // The name goes to empty and back so that `File` really changes after the file has been
    // written.
    photo->SetFile(u""_s);
    photo->SetFile(u"photo.jpg"_s);
    EXPECT_FALSE(card->CanStartDownload());
    EXPECT_EQ(card->IconBackground(), Neutral_Intensity10);
}

TEST_F(AttachmentInfoElementTest, TakesTheRecordThatTheStoreHoldsNowAtEveryUpdate) {
    const auto sending = Record(u"report"_s, Status::Synchronizing, Direction::Upload);
    sending->SetTotalSize(2048);
    sending->SetTransferredSize(1024);
    const QString props = u"{ title: 'Report', binaryData: 'report' }"_s;
    const auto slot = SlotOf(Definition(props));
    const auto card = ViewModelOf(slot);
    EXPECT_EQ(card->StatusCaption(), "synchronizing_upload");
    // 1024 of 2048 bytes are 0.5.
    EXPECT_DOUBLE_EQ(card->Percent(), 0.5);

    // The upload is withdrawn and the store holds a fresh record for the uid: the next run shows that one alone.
    Record(u"report"_s, Status::WithoutData, Direction::Upload);
    // The properties are the same as before, so this passes only if an update asks the store again
    // even when the definition has not changed.
    Redefine(slot, props);
    EXPECT_EQ(card->StatusCaption(), "withoutdata");
    // The withdrawn record is still alive in this test. Its failure must not show on a card that
    // now has the new one.
    sending->SetStatus(Status::Error);
    sending->SetErrorMessage(u"Upload failed."_s);
    EXPECT_EQ(card->StatusCaption(), "withoutdata");
    EXPECT_EQ(card->ErrorMessage(), "");

    // Dropped by the store: nothing of a transfer stays on the card.
    attachments->Records.erase(u"report"_s);
    Redefine(slot, props);
    EXPECT_EQ(card->StatusCaption(), "unknown");
}

TEST_F(AttachmentInfoElementTest, NeverTurnsAnUnsentUploadIntoADownload) {
    const auto slot = SlotOf(Definition(u"{ binaryData: 'report' }"_s));
    const auto report = Record(u"report"_s, Status::Pending, Direction::Upload);
    // This file is never written, so it is missing from the device in every state below.
    report->SetFile(u"report.pdf"_s);
    Redefine(slot, u"{ binaryData: 'report' }"_s);
    const auto card = ViewModelOf(slot);
    // Its file is missing and then it fails: neither may make it a pending download.
    for (const Status state : {Status::Pending, Status::Synchronizing, Status::Error}) {
        report->SetStatus(state);
        EXPECT_FALSE(card->CanStartDownload());
        // Runs the command although it is not on offer, so the command has to make the check
        // itself and not leave it to the view.
        card->IconCommand()->Execute({});
    }
    EXPECT_EQ(report->Downloads, 0);
    // The stub's download would have changed the direction, so this guards the record as well as
    // the counter.
    EXPECT_EQ(report->Direction(), Direction::Upload);
    // As soon as the status is Remote the attachment can be fetched, although its direction is
    // still Upload. The direction alone does not rule out a download.
    report->SetStatus(Status::Remote);
    EXPECT_TRUE(card->CanStartDownload());
}

TEST_F(AttachmentInfoElementTest, ReadsItsRowsAndRefusesABinaryDataThatIsNoText) {
    // The compact form puts its rows inline and limits their lines. The full form below is the
    // counterpart, a list with unlimited lines.
    const auto slot = SlotOf(Definition(u"{ compact: true, properties: [{ caption: 'Size', value: '2 MB' }] }"_s));
    const auto model = ModelOf(slot);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Properties()->Type(), "tableInline");
    EXPECT_EQ(model->Properties()->Properties().at(0)->MaxLines(), AttachmentInfoElementModel::CompactLines);
    const auto full = ModelOf(SlotOf(Definition(u"{ properties: [{ caption: 'Size', value: '2 MB' }] }"_s)));
    EXPECT_EQ(full->Properties()->Type(), "tableList");
    EXPECT_EQ(full->Properties()->Properties().at(0)->MaxLines(), PropertiesModel::Unlimited);

    // A number where a text is needed turns the whole element into an error, and the message has
    // to name the member at fault.
    const auto error =
        std::dynamic_pointer_cast<ErrorElementModel>(SlotOf(Definition(u"{ binaryData: 7 }"_s))->Model());
    ASSERT_TRUE(error);
    EXPECT_THAT(error->ErrorMessage().toStdString(), testing::HasSubstr("binaryData"));
}

/// An application without an attachment store: its cards know no record, and are no error.
class AttachmentInfoWithoutStoreTest : public ElementsTest {
protected:
    // Stays empty. The class derives from the general element fixture, because the attachment
    // fixture would register a store.
    Quillmark::ComponentRepository repository;
    ScopedService components{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository)};
};

TEST_F(AttachmentInfoWithoutStoreTest, ShowsACardThatKnowsNoRecord) {
    const auto slot =
        SlotOf(u"({ type: 'attachmentInfoElement', props: { title: 'Manual', binaryData: 'manual' } })"_s);
    const auto card = std::dynamic_pointer_cast<AttachmentInfoElementViewModel>(factory->GetViewModel(slot));
    ASSERT_TRUE(card);
    // The uid is given but there is nowhere to look it up, so the card reads the same as one whose
    // record is not in the store.
    EXPECT_EQ(card->StatusCaption(), "unknown");
    EXPECT_FALSE(card->CanStartDownload());
    EXPECT_TRUE(std::isnan(card->Percent()));
}

TEST_F(AttachmentInfoElementTest, OpensTheViewerFromItsMenuCopyOnly) {
    Record(u"manual"_s, Status::Finished);
    const auto slot = SlotOf(Definition(u"{ title: 'Pump manual', binaryData: 'manual' }"_s));
    const auto card = ViewModelOf(slot);
    const auto copy = card->ElementViewModelForPopupMenu();
    // Asking twice gives the same copy and not a new one each time.
    EXPECT_EQ(copy, card->ElementViewModelForPopupMenu());
    // The card itself has no viewer action; it is found on the copy alone.
    EXPECT_FALSE(card->ActionButtonTask());
    // A cast to a reference throws when the copy does not implement the interface, so the test
    // would fail here and not go on with a null pointer.
    const auto action = dynamic_cast<IPopupMenuElement&>(*copy).ActionButtonTask();
    ASSERT_TRUE(action);
    Await(action({}));
    EXPECT_EQ(viewer->Shown, QStringList{u"manual|Pump manual"_s});

    // The action taken before this update is run again after it. It has to use the attachment that
    // the card has now, and as the store does not know 'elsewhere', an alert appears in place of
    // the viewer.
    Redefine(slot, u"{ title: 'Pump manual', binaryData: 'elsewhere' }"_s);
    Await(action({}));
    ASSERT_EQ(views->Alerts.size(), 1);
    EXPECT_THAT(views->Alerts[0].toStdString(), testing::HasSubstr("Attachment is not available on this device"));
}

class AttachmentInfoWindowTest : public AttachmentInfoElementTest, public testing::WithParamInterface<WindowForm> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so it can already be read
    // here to choose the window.
    AttachmentInfoWindowTest() : AttachmentInfoElementTest(GetParam().Window) {}
};

TEST_P(AttachmentInfoWindowTest, ShowsEachTransferAndFetchesOnlyWhatItCan) {
    const auto photo = Record(u"photo"_s, Status::Synchronizing);
    photo->SetTotalSize(2048);
    photo->SetTransferredSize(512);
    // Finished, but its file is never written, so this card offers a download.
    const auto lost = Record(u"lost"_s, Status::Finished);
    lost->SetFile(u"lost.pdf"_s);
    lost->SetThumbnail(Thumbnail(u"lost.png"_s, Qt::darkCyan));
    const auto upload = Record(u"upload"_s, Status::Error, Direction::Upload);
    // Here the file does exist. The transfer itself failed, and an upload that failed must not be
    // fetched.
    upload->SetFile(StoredFile(u"upload.pdf"_s));
    upload->SetErrorMessage(u"Download failed multiple times. Will try again later."_s);
    // Left over from earlier: the photo is synchronizing, so this text must stay hidden.
    photo->SetErrorMessage(u"An error of an earlier attempt"_s);
    const auto photoCard = SlotOf(Definition(u"{ title: 'Pump after the repair', binaryData: 'photo', "
                                             u"properties: [{ caption: 'Taken', value: 'Today' }] }"_s),
                                  u"photo"_s);
    // The action counts its runs in a script global, which lets the test tell a tap on the card
    // from a tap on its status button.
    const auto lostCard = SlotOf(
        Definition(
            u"{ binaryData: 'lost', actionAsync: () => { globalThis.opened = (globalThis.opened ?? 0) + 1 } }"_s),
        u"lost"_s);
    const auto uploadCard = SlotOf(Definition(u"{ title: 'Signed report', binaryData: 'upload' }"_s), u"upload"_s);
    const auto unknownCard = SlotOf(Definition(u"{ title: 'Old sketch', binaryData: 'nowhere' }"_s), u"unknown"_s);
    const auto card = [&](const char* id) { return window.Find(u"attachmentInfoElement:"_s + id); };
    ShowElements({factory->GetViewModel(photoCard), factory->GetViewModel(lostCard)});
    // Both places for the state contain items called 'ring' and 'status', so a search has to start
    // from the place that is meant.
    const auto photoRing = window.Find("ring", window.Find("besideTitle", card("photo")));
    // The ring moves towards its value, so its position and the pictures are only settled once it
    // has come to rest.
    WaitUntil([&] { return !photoRing->property("isAnimating").toBool(); });
    SaveInBothThemes(u"attachment-info-"_s + GetParam().Name);
    // With a title the state stands at the title's end; without one, over the thumbnail.
    EXPECT_TRUE(window.IsShown("besideTitle", card("photo")));
    EXPECT_FALSE(window.IsShown("overThumbnail", card("photo")));
    EXPECT_TRUE(window.IsShown("overThumbnail", card("lost")));
    EXPECT_FALSE(window.IsShown("titleRow", card("lost")));
    // 512 of 2048 bytes put the head of the ring at a quarter.
    EXPECT_DOUBLE_EQ(photoRing->property("head").toDouble(), 0.25);
    EXPECT_FALSE(window.IsShown("errorMessage", card("photo"))) << "a transfer that runs has no error to show";
    // The picture is shown whole at its own size, and the placeholder at its own, centred, never blown up.
    const auto picture = [&](const char* id) { return window.Find("picture", card(id)); };
    EXPECT_EQ(picture("lost")->size(), QSizeF(160, 120));
    EXPECT_EQ(picture("photo")->size(), QSizeF(175, 175));
    const QQuickItem* area = window.Find("thumbnail", card("lost"));
    // The point 80, 60 is the middle of the 160 by 120 picture. The tolerance of half a pixel
    // allows for a place on whole pixels when the free space is an odd number.
    const QPointF middle = picture("lost")->mapToItem(area, {80, 60});
    EXPECT_NEAR(middle.x(), area->width() / 2, 0.5) << "centred, on whole pixels";
    EXPECT_NEAR(middle.y(), area->height() / 2, 0.5);
    // Where a sighted user sees only the icon, a screen reader says the state in words, and of which file where the
    // card names one: the states of a list of files read alike.
    const auto spoken = [&](const char* id, const char* place) {
        return QAccessible::queryAccessibleInterface(window.Find("status", window.Find(place, card(id))))
            ->text(QAccessible::Name);
    };
    EXPECT_EQ(spoken("photo", "besideTitle"), "Pump after the repair: Downloading");
    // This card has no title, so no name stands in front of the state.
    EXPECT_EQ(spoken("lost", "overThumbnail"), "On this device");
    // Finished draws no ring. The tap below makes the record pending, and then the ring has to
    // appear.
    EXPECT_FALSE(window.IsShown("ring", window.Find("overThumbnail", card("lost"))));
    window.Click(window.Find("status", window.Find("overThumbnail", card("lost"))));
    window.Settle();
    EXPECT_EQ(lost->Downloads, 1);
    // The button takes its own tap: the card's action does not run as well.
    EXPECT_EQ(FromScript<int>(js.Run(u"return globalThis.opened ?? 0"_s)), 0);
    // This tap lands beside the status button, so now the card's own action runs.
    window.Click(window.Find("thumbnail", card("lost")));
    WaitUntil([&] { return FromScript<int>(js.Run(u"return globalThis.opened ?? 0"_s)) == 1; });
    EXPECT_TRUE(window.IsShown("ring", window.Find("overThumbnail", card("lost"))));

    ShowElements({factory->GetViewModel(uploadCard), factory->GetViewModel(unknownCard)});
    window.Settle();
    SaveInBothThemes(u"attachment-info-failed-"_s + GetParam().Name);
    // Neither tap may start anything: the first card holds a failed upload and the second has no
    // record at all.
    window.Click(window.Find("status", window.Find("besideTitle", card("upload"))));
    window.Click(window.Find("status", window.Find("besideTitle", card("unknown"))));
    window.Settle();
    EXPECT_EQ(upload->Downloads, 0);
    EXPECT_EQ(upload->Status(), Status::Error);
    EXPECT_EQ(spoken("upload", "besideTitle"), "Signed report: Transfer failed");
    EXPECT_TRUE(window.IsShown("errorMessage", card("upload")));
    EXPECT_EQ(window.Find("errorMessage", card("upload"))->property("text").toString(),
              u"Download failed multiple times. Will try again later."_s);
    EXPECT_EQ(spoken("unknown", "besideTitle"), "Old sketch: Not known on this device");
    // As in the table of looks, an error keeps its ring and an unknown attachment has none.
    EXPECT_TRUE(window.IsShown("ring", window.Find("besideTitle", card("upload"))));
    EXPECT_FALSE(window.IsShown("ring", window.Find("besideTitle", card("unknown"))));

    // A title that comes later moves the state beside it, in the same view.
    ShowElements({factory->GetViewModel(lostCard)});
    // The pointer is kept so that the check after the update can prove that the view was changed
    // in place and not built anew.
    const auto lostView = card("lost");
    Await(
        lostCard->UpdateAsync(js.Snapshot(Definition(u"{ title: 'Lost drawing', binaryData: 'lost' }"_s)), 0, nullptr));
    window.Settle();
    EXPECT_EQ(card("lost"), lostView);
    EXPECT_TRUE(window.IsShown("besideTitle", lostView));
}

// With the empty prefix the test names begin with the name of the suite. The whole window test
// runs once for each form.
INSTANTIATE_TEST_SUITE_P(, AttachmentInfoWindowTest, FieldForms, WindowFormName);

} // namespace
} // namespace Korvid
