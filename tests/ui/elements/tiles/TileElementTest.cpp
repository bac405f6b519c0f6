/*
 * Builds tile elements from script literals and checks them as models, as view models, in a window
 * and on a whole page. A test puts hand-made records into an in-memory attachment store, creates a
 * slot from a definition, then redefines that slot and looks at the same tile objects again. No
 * transfer runs: a record changes state when the test sets it, and a tile has to pick that up by
 * itself. Openings, alerts and menus end up in lists of the fakes, which the tests count, so the
 * order of the steps within a test matters.
 */
#include "foundation/services/ComponentProvider.h"
#include "framework/components/ComponentRepository.h"
#include "script_api/files/IAttachmentManager.h"
#include "script_api/files/IViewerProvider.h"
#include "scripting/objects/CachedJsObject.h"
#include "support/core/ExpectThrows.h"
#include "ui/elements/ElementsPageTest.h"
#include "ui/elements/FieldElementsTest.h"
#include "ui/elements/attachment_info/AttachmentInfoElementViewModel.h"
#include "ui/elements/tiles/TileElementViewModel.h"

#include <QAccessible>
#include <QDir>
#include <QImage>

namespace Korvid {
namespace {

using Status = IAttachmentHandler::StatusTypes;
using Direction = IAttachmentHandler::DirectionTypes;

/// A transfer record that a test moves through its states.
class TestRecord : public Quillmark::ObservableObject, public IAttachmentHandler {
public:
    // A new record is a remote download with neither thumbnail nor extension. The setters that the
    // tests call, such as SetStatus, come from these macros, and an open tile has to notice what
    // they change.
    STORED_VALUE(StatusTypes, Status, StatusTypes::Remote)
    STORED_VALUE(DirectionTypes, Direction, DirectionTypes::Download)
    STORED_VALUE(QString, Thumbnail)
    STORED_VALUE(QString, FileExtension)

public:
    explicit TestRecord(QString uid) : uid_(std::move(uid)) {}

    QString Uid() const override { return uid_; }
    // Stays empty even when a test sets the status to Error: the state and its details are not
    // linked in this fake.
    std::optional<ErrorTypes> ErrorType() const override { return {}; }
    QString ErrorMessage() const override { return {}; }
    std::optional<qint64> TransferredSize() const override { return {}; }
    std::optional<qint64> TotalSize() const override { return {}; }
    std::optional<int> LastReportedQueuePosition() const override { return {}; }
    // Empty for a Finished record too, so the tests recognise an opened attachment by its uid and
    // not by a path.
    QString File() const override { return {}; }
    std::optional<DownloadModeType> DownloadMode() const override { return {}; }
    void NotifyViewedAndTriggerDownloadIfNeeded() override {}
    Quillmark::Subscription KeepOnDevice() override { return {}; }
    void StartDownloadAsync() override {}
    void StopDownload() override {}
    // Drops the callback and never calls it. What a tile learns of a change in these tests
    // therefore cannot come this way; it has to come from the observable values above.
    Quillmark::Subscription SubscribeChanges(std::function<void(const QString&)>) override { return {}; }

private:
    const QString uid_;
};

/// Knows the records that a test gives it.
class TestAttachments final : public IAttachmentManager {
public:
    // Keyed by uid and open to the tests, which replace or erase entries between two updates of a
    // slot. A pointer that a test holds keeps a replaced record alive, so the test can still
    // change it.
    std::map<QString, std::shared_ptr<TestRecord>> Records;

    AttachmentHandlerList DownloadItems() const override { return {}; }
    AttachmentHandlerList UploadItems() const override { return {}; }
    AttachmentHandlerList DownloadThumbnailItems() const override { return {}; }
    bool IsDiskShort() const override { return false; }
    // An unknown uid gives null and no exception, which is how the tests play an attachment that
    // the device does not have.
    std::shared_ptr<IAttachmentHandler> GetAttachmentHandler(const QString& uid) const override {
        const auto found = Records.find(uid);
        return found == Records.end() ? nullptr : found->second;
    }
    // The result has one entry per uid in the order asked, with null where a uid is unknown, so
    // callers can match the two lists by index. Leaving the unknown ones out would shift the rest.
    AttachmentHandlerList GetAttachmentHandlers(const QStringList& uids) const override {
        AttachmentHandlerList records;
        for (const QString& uid : uids)
            records.push_back(GetAttachmentHandler(uid));
        return records;
    }
    // The uid comes by value because a coroutine may run on after the caller's argument is gone.
    // The lookup happens when the body runs, so it sees the records as they are then.
    Task<std::shared_ptr<IAttachmentHandler>> GetAttachmentHandlerAsync(QString uid) override {
        co_return GetAttachmentHandler(uid);
    }
    Task<AttachmentHandlerList> GetAttachmentHandlersAsync(QStringList uids) override {
        co_return GetAttachmentHandlers(uids);
    }
    // The list is empty whatever the number of uids; it does not line up with them as the handler
    // lists above do.
    Task<std::vector<std::optional<AttachmentBaseInfo>>> GetAttachmentDataAsync(QStringList) override { co_return {}; }
    Task<AttachmentBaseInfo> SaveFileAsync(FileInfo, bool) override { co_return {}; }
    Task<std::optional<AttachmentBaseInfo>> PrepareUploadDatabaseAsAttachmentAsync() override { co_return {}; }
    Task<> StartUploadDatabaseAsAttachmentAsync(AttachmentBaseInfo) override { co_return; }
};

// Stands in for the real viewer and writes down what it was asked to open.
class TestViewer final : public IViewerProvider {
public:
    // The attachment must not be null, as its uid is read at once. Uid and caption are joined by a
    // bar, so opening the photo tile adds "photo|Pump after the repair"; the last argument is
    // ignored.
    Task<> ShowAttachmentAsync(std::shared_ptr<IAttachmentHandler> attachment, QString caption, bool) override {
        Shown.append(attachment->Uid() + u'|' + caption);
        co_return;
    }

    // In the order of the calls and never cleared, so a test that opens several times waits for a
    // growing count.
    QStringList Shown;
};

/// The attachment store and viewer that tiles resolve, with the records that a test gives them.
struct TileServices {
    // The members below are initialised before this body runs, so both fakes and the repository
    // exist when they are registered.
    TileServices() {
        repository.AddInstance<IAttachmentManager>(attachments);
        repository.AddInstance<IViewerProvider>(viewer);
    }

    std::shared_ptr<TestAttachments> attachments = std::make_shared<TestAttachments>();
    std::shared_ptr<TestViewer> viewer = std::make_shared<TestViewer>();
    Quillmark::ComponentRepository repository;
    // Has to stay below the repository: members are built from top to bottom and destroyed from
    // bottom to top, so the scope of the provider ends before the repository that it was made from
    // goes away.
    ScopedService components{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository)};
};

// Joins the script and window tools of ElementsTest with the fake services. The options are passed
// on unchanged, so that a parameterised fixture can choose the form of its window.
class TileElementTest : public ElementsTest, protected TileServices {
protected:
    explicit TileElementTest(const TestWindowOptions& options = {}) : ElementsTest(options) {}

    // The props are the text of a script object literal. The outer parentheses make the script
    // engine read the text as an expression and not as a block: "{ tiles: [] }" becomes "({ type:
    // 'tileElement', props: { tiles: [] } })".
    static QString Definition(const QString& props) { return "({ type: 'tileElement', props: " + props + " })"; }
    // Gives null when the slot holds a model of another type, so a test asserts the result once
    // before it goes on.
    static std::shared_ptr<TileElementModel> ModelOf(const std::shared_ptr<CustomElementModel>& slot) {
        return std::dynamic_pointer_cast<TileElementModel>(slot->Model());
    }
    std::shared_ptr<TileElementViewModel> ViewModelOf(const std::shared_ptr<CustomElementModel>& slot) {
        return std::dynamic_pointer_cast<TileElementViewModel>(factory->GetViewModel(slot));
    }
    // Updates the existing slot in place and waits until that is done, so tiles and view models
    // fetched before can be checked straight afterwards. The props are a complete new definition
    // and not a patch: a tag that they leave out is gone.
    void Redefine(const std::shared_ptr<CustomElementModel>& slot, const QString& props) {
        Await(slot->UpdateAsync(js.Snapshot(Definition(props)), 0, nullptr));
    }
    // Puts a new record under the uid, in place of one that is already there. Tiles hear nothing
    // of such a swap until the next Redefine. State and extension are set before the store gets
    // the record, so a lookup never finds it half filled.
    std::shared_ptr<TestRecord> Record(const QString& uid, Status status, const QString& extension = u"pdf"_s) {
        auto record = Make<TestRecord>(uid);
        record->SetStatus(status);
        record->SetFileExtension(extension);
        attachments->Records[uid] = record;
        return record;
    }
    /// A real picture in the data folder, given by its full path as the store gives thumbnails. The folder outlives
    /// the window: a load that the window still has under way when the test ends finds the picture there.
    QString Thumbnail(const QString& name, QColor color) {
        // The name needs a picture suffix such as ".png", since QImage::save chooses the format by
        // it when none is given.
        QImage image(120, 90, QImage::Format_RGB32);
        image.fill(color);
        const QString path = QDir(window.DataPath()).filePath(name);
        // An EXPECT and not an ASSERT, because the ASSERT macros return without a value and do not
        // compile in a function that returns one.
        EXPECT_TRUE(image.save(path));
        return path;
    }

    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewsService{Service::ViewServices, views};
};

// Tiles belong to their id, not to their place: an update has to reuse the object of a known id,
// or views bound to it would lose it. Missing tiles are an error, while an empty list is a valid
// element.
TEST_F(TileElementTest, KeepsTilesByIdAndRefusesAnElementWithoutTiles) {
    const auto model = Make<TileElementModel>();
    // The title alone is given, so the refusal can only be about the tiles. The model is updated
    // directly here, without a slot around it.
    EXPECT_THROWS(model->Update(*js.Snapshot(u"({ title: 'Photos' })"_s), *CachedJsObject::Empty()),
                  JsApiInvalidUsageException, u"tiles of a tileElement must be defined"_s);

    const auto slot = SlotOf(Definition(u"{ title: 'Photos', tiles: [] }"_s), u"photos"_s);
    const auto element = ModelOf(slot);
    ASSERT_TRUE(element);
    EXPECT_TRUE(element->Tiles().empty());
    // Nothing in the definition says compact, so this is the default. The container below goes
    // with it: a compact element is wrapped, a full one is not.
    EXPECT_TRUE(element->Compact());
    const auto viewModel = ViewModelOf(slot);
    EXPECT_TRUE(viewModel->WrapInContainer());
    Redefine(slot,
             u"{ compact: false, subTitle: 'Site', tiles: [{ id: 'a', caption: 'A' }, { id: 'b', caption: 'B' }] }"_s);
    EXPECT_FALSE(element->Compact());
    EXPECT_EQ(viewModel->SubTitle(), "Site");
    EXPECT_FALSE(viewModel->WrapInContainer());
    EXPECT_TRUE(viewModel->NoPadding());
    // Taken before the next update, where this tile moves from index 1 to index 0.
    const auto b = element->Tiles()[1];

    Redefine(slot, u"{ tiles: [{ id: 'b', caption: 'B2', tag: { caption: 'New' } }, { id: 'c', caption: 'C' }] }"_s);
    ASSERT_EQ(element->Tiles().size(), 2);
    // Compares pointers: the same object has moved and taken the new caption. Tile 'a' is gone and
    // 'c' is new.
    EXPECT_EQ(element->Tiles()[0], b);
    EXPECT_EQ(b->Caption(), "B2");
    EXPECT_EQ(b->Tag()->Caption(), "New");
    EXPECT_EQ(element->Tiles()[1]->Id(), "c");
    Redefine(slot, u"{ tiles: [{ id: 'b', caption: 'B2' }] }"_s);
    // The last update names the tile without a tag, which removes the tag that the update before
    // had set.
    EXPECT_EQ(b->Tag(), nullptr);
}

// A tile must not keep the record it once found. The store may hold another one under the same uid
// by the next update, or none.
TEST_F(TileElementTest, TakesTheRecordThatTheStoreHoldsNowAtEveryUpdate) {
    const auto fetching = Record(u"pump"_s, Status::Synchronizing);
    const QString props = u"{ tiles: [{ id: 't', caption: 'Pump', binaryData: 'pump' }] }"_s;
    const auto slot = SlotOf(Definition(props));
    const auto tile = ViewModelOf(slot)->Tiles().at(0);
    // The record is a download by default, and Synchronizing then shows as in progress.
    EXPECT_EQ(tile->AttachmentUiStatus(), AttachmentUiStatus::DownloadInProgress);

    // The store has replaced the record of the uid: the next run shows the new one, and the old one's changes nowhere.
    Record(u"pump"_s, Status::Finished, u"jpg"_s);
    // The props are the same text as before, so nothing in the definition hints at a change. The
    // new record shows only if the update asks the store again.
    Redefine(slot, props);
    EXPECT_EQ(tile->AttachmentUiStatus(), AttachmentUiStatus::NoIcon);
    EXPECT_EQ(tile->FileType(), "jpg");
    // If the tile still listened to the old record, this would turn its icon into
    // DownloadAvailable, the answer for a failed download.
    fetching->SetStatus(Status::Error);
    EXPECT_EQ(tile->AttachmentUiStatus(), AttachmentUiStatus::NoIcon);

    // Now the lookup gives null, and the file type falls back to "unknown" instead of keeping
    // "jpg".
    attachments->Records.erase(u"pump"_s);
    Redefine(slot, props);
    EXPECT_EQ(tile->FileType(), "unknown");
}

/// An application without an attachment store, as a view of sample cards.
class TileElementWithoutStoreTest : public ElementsTest {
protected:
    // Stays empty: a provider is installed, but it has no attachment manager to give.
    Quillmark::ComponentRepository repository;
    ScopedService components{Service::ComponentProvider, std::make_shared<ComponentProvider>(repository)};
};

// A missing store must not stop the element from being built. The tile keeps its caption and
// otherwise looks like one whose uid is not found.
TEST_F(TileElementWithoutStoreTest, ShowsItsTilesAsAttachmentsThatTheDeviceDoesNotKnow) {
    const auto slot = SlotOf(u"({ type: 'tileElement', props: { tiles: [{ id: 't', caption: 'Pump', "
                             u"binaryData: 'pump' }] } })"_s);
    const auto element = std::dynamic_pointer_cast<TileElementViewModel>(factory->GetViewModel(slot));
    ASSERT_TRUE(element);
    const auto tile = element->Tiles().at(0);
    EXPECT_EQ(tile->Caption(), "Pump");
    EXPECT_EQ(tile->FileType(), "unknown");
    EXPECT_EQ(tile->AttachmentUiStatus(), AttachmentUiStatus::NoIcon);
}

// Follows one tile object through four definitions: a known photo, an unknown uid, a manual still
// in transfer and no attachment at all. Each step checks that nothing of the step before is left.
TEST_F(TileElementTest, ShowsOnlyTheCurrentRecordOfATileAndFollowsItsTransfer) {
    const auto photo = Record(u"photo"_s, Status::Finished, u"jpg"_s);
    photo->SetThumbnail(Thumbnail(u"photo.png"_s, Qt::darkCyan));
    const auto slot = SlotOf(Definition(u"{ tiles: [{ id: 't', caption: 'Pump', binaryData: 'photo' }] }"_s));
    const auto tile = ViewModelOf(slot)->Tiles().at(0);
    EXPECT_EQ(tile->Thumbnail(), photo->Thumbnail());
    EXPECT_EQ(tile->FileType(), "jpg");
    EXPECT_EQ(tile->AttachmentUiStatus(), AttachmentUiStatus::NoIcon);

    // Another attachment that the store does not know: nothing of the photo stays, and its changes show nowhere.
    Redefine(slot, u"{ tiles: [{ id: 't', caption: 'Pump', binaryData: 'gone' }] }"_s);
    EXPECT_EQ(tile->Thumbnail(), "");
    EXPECT_EQ(tile->FileType(), "unknown");
    // Setting the dropped photo to Error would show DownloadAvailable if the tile were still
    // subscribed to it.
    photo->SetStatus(Status::Error);
    EXPECT_EQ(tile->AttachmentUiStatus(), AttachmentUiStatus::NoIcon);

    const auto manual = Record(u"manual"_s, Status::Synchronizing);
    Redefine(slot, u"{ tiles: [{ id: 't', caption: 'Manual', binaryData: 'manual' }] }"_s);
    EXPECT_EQ(tile->AttachmentUiStatus(), AttachmentUiStatus::DownloadInProgress);
    EXPECT_EQ(tile->FileType(), "pdf");
    // No Redefine follows this time: icon and thumbnail have to change because the tile watches
    // its current record.
    manual->SetStatus(Status::Finished);
    manual->SetThumbnail(Thumbnail(u"manual.png"_s, Qt::darkYellow));
    EXPECT_EQ(tile->AttachmentUiStatus(), AttachmentUiStatus::NoIcon);
    EXPECT_EQ(tile->Thumbnail(), manual->Thumbnail());
    // Without binaryData the tile has no attachment, so the manual's thumbnail must go as well.
    Redefine(slot, u"{ tiles: [{ id: 't', caption: 'Manual' }] }"_s);
    EXPECT_EQ(tile->Thumbnail(), "");

    // The plain mapping from state and direction to icon. The direction decides for Pending: a
    // download is in progress, an upload shows nothing. Remote offers the download even for a
    // record marked as an upload.
    const struct {
        Status State;
        Direction Way;
        AttachmentUiStatus Icon;
    } states[] = {
        {Status::Pending, Direction::Download, AttachmentUiStatus::DownloadInProgress},
        {Status::Pending, Direction::Upload, AttachmentUiStatus::NoIcon},
        {Status::Synchronizing, Direction::Upload, AttachmentUiStatus::NoIcon},
        {Status::Remote, Direction::Upload, AttachmentUiStatus::DownloadAvailable},
        {Status::Error, Direction::Download, AttachmentUiStatus::DownloadAvailable},
        {Status::WithoutData, Direction::Download, AttachmentUiStatus::NoIcon},
    };
    for (const auto& each : states) {
        // Puts state and direction into one number so that a failure tells its row: state 3 with
        // direction 1 reads 31.
        SCOPED_TRACE(int(each.State) * 10 + int(each.Way));
        EXPECT_EQ(GetAttachmentUiStatus(each.State, each.Way), each.Icon);
    }
}

// Runs the window tests once per form. GetParam is already valid while the fixture is constructed,
// so the window can be made in the right form from the start.
class TileElementWindowTest : public TileElementTest, public testing::WithParamInterface<WindowForm> {
protected:
    TileElementWindowTest() : TileElementTest(GetParam().Window) {}
};

// Four tiles cover the cases: a finished photo, a pending manual, a remote report and a sketch
// whose uid the store does not know. The steps build on each other, since the fakes count
// openings, alerts and menus from the start of the test.
TEST_P(TileElementWindowTest, ATapOpensTheViewerOrSaysThatTheAttachmentIsNotOnTheDevice) {
    const auto photo = Record(u"photo"_s, Status::Finished, u"jpg"_s);
    photo->SetThumbnail(Thumbnail(u"photo.png"_s, Qt::darkCyan));
    Record(u"manual"_s, Status::Pending);
    Record(u"report"_s, Status::Remote);
    const QString tiles = uR"([
        { id: 'photo', caption: 'Pump after the repair', binaryData: 'photo', tag: { caption: 'New', colorStyle: 'positive' },
          menuItems: [{ id: 'share', caption: 'Share', actionAsync: () => {} }] },
        { id: 'manual', caption: 'Manual', binaryData: 'manual' },
        { id: 'report', caption: 'Service report', binaryData: 'report' },
        { id: 'lost', caption: 'Old sketch', binaryData: 'nowhere' },
    ])"_s;
    // The tile list is kept apart as text because the end of the test uses the same tiles again in
    // a compact element.
    const auto slot = SlotOf(Definition(u"{ title: 'Attachments', compact: false, tiles: "_s + tiles + u" }"_s));
    ShowElements({factory->GetViewModel(slot)});
    window.Settle();
    SaveInBothThemes(u"tiles-"_s + GetParam().Name);
    // Parts such as "type" and "status" have the same name in the tiles, so each is searched
    // within its tile, which is found by its id.
    EXPECT_EQ(window.TextOf(window.Find("type", window.Find("lost"))), "unknown");
    EXPECT_EQ(window.TextOf(window.Find("type", window.Find("photo"))), "jpg");
    // The finished photo maps to NoIcon and hides its status; the manual is a pending download and
    // shows it.
    EXPECT_FALSE(window.IsShown("status", window.Find("photo")));
    EXPECT_TRUE(window.IsShown("status", window.Find("manual")));

    window.Click(window.Find("thumbnail", window.Find("photo")));
    // The tap starts asynchronous work, so the test waits for the count instead of reading it at
    // once.
    WaitUntil([&] { return viewer->Shown.size() == 1; });
    EXPECT_EQ(viewer->Shown[0], "photo|Pump after the repair");
    window.Click(window.Find("thumbnail", window.Find("lost")));
    // The sketch has no record to open, so an alert appears. The viewer must stay at one entry, or
    // the wait for a count of two further down would be met too early.
    WaitUntil([&] { return views->Alerts.size() == 1; });
    EXPECT_EQ(views->Alerts[0],
              uR"(Attachment is not available on this device|Please use "Open online" from the menu)"_s);

    // The keyboard reaches each tile, and Space opens it as a tap does.
    const QStringList order = window.TabOrder();
    EXPECT_TRUE(order.contains(u"photo"_s) && order.contains(u"manual"_s)) << order.join(u' ').toStdString();
    // The limit of 16 steps ends the loop when Tab never reaches the photo; the check of the focus
    // ring then fails instead of the test hanging.
    for (int step = 0; step < 16 && window.Window().activeFocusItem() != window.Find(u"photo"_s); ++step)
        window.PressKey(Qt::Key_Tab);
    EXPECT_TRUE(window.IsShown("focusRing", window.Find("photo")));
    window.PressKey(Qt::Key_Space);
    WaitUntil([&] { return viewer->Shown.size() == 2; });

    // Beside the other files' menu buttons, each says of which file it is.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(window.Find("openMenu", window.Find("photo")))->text(QAccessible::Name),
        "More of Pump after the repair");
    window.Click(window.Find("openMenu", window.Find("photo")));
    // Stops the test if no menu was opened, because the next lines index into the list.
    ASSERT_EQ(views->Menus.size(), 1);
    ASSERT_EQ(views->Menus[0].NativeItems.size(), 1);
    EXPECT_EQ(views->Menus[0].NativeItems[0]->Caption(), "Share");
    EXPECT_EQ(views->Menus[0].Anchor, window.Find("openMenu", window.Find("photo")));
    // Above the entries, where the screen shows it: the attachment's card, which opens the viewer.
    const auto card = std::dynamic_pointer_cast<AttachmentInfoElementViewModel>(views->Menus[0].Element);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Thumbnail(), photo->Thumbnail());
    EXPECT_EQ(card->Title()->Caption()->Text(), "Pump after the repair");
    // A card without an action would hold an empty function, and calling that on the next line
    // would throw.
    ASSERT_TRUE(card->ActionButtonTask());
    Await(card->ActionButtonTask()({}));
    // Tap, Space and now the card make three. No wait is needed, as Await returns when the action
    // is done.
    EXPECT_EQ(viewer->Shown.size(), 3);

    // A compact element shows one row of tiles: on a phone the last two wait for a wider card.
    Redefine(slot, u"{ title: 'Attachments', tiles: "_s + tiles + u" }"_s);
    window.Settle();
    // Equal top edges mean that the first two tiles share the one row in both kinds of window.
    EXPECT_EQ(window.BoundsOf("photo").top(), window.BoundsOf("manual").top());
    EXPECT_EQ(window.IsShown("lost"), GetParam().Name == "desktop");
}

INSTANTIATE_TEST_SUITE_P(, TileElementWindowTest, FieldForms, WindowFormName);

// Here the services are the first base, unlike in TileElementTest: they are registered before the
// page fixture is constructed and stay until it is destroyed, so a page can still resolve them
// while it is torn down.
class TileElementPageTest : public TileServices, public ElementsPageTest {
protected:
    TileElementPageTest() : ElementsPageTest(std::make_shared<MenuPageViews>()) {}
};

// A script function that returns a page with two tile elements, 'all' with six tiles and 'row'
// with one. %1 and %2 take their compact flags, so the text must not contain another percent sign
// followed by a digit.
constexpr auto FilesPage =
    R"(() => ({ type: 'detailsPage', props: { id: 'order', header: { type: 'simple', title: 'Files' } },
    children: [{ type: 'tab', props: { id: 'files', caption: 'Files' }, children: [
        { type: 'tileElement', id: 'all', props: { compact: %1,
            tiles: [{ id: 'a1', caption: 'Pump' }, { id: 'a2', caption: 'Seal' }, { id: 'a3', caption: 'Valve' },
                    { id: 'a4', caption: 'Filter' }, { id: 'a5', caption: 'Meter' }, { id: 'a6', caption: 'Hose' }] } },
        { type: 'tileElement', id: 'row', props: { title: 'Latest', compact: %2, tiles: [{ id: 'r1', caption: 'Report' }] } },
    ] }] }))";

// Shows the page with one full and one compact element, then swaps the two flags. The frame has to
// follow the flag on a page that is already open.
TEST_P(TileElementPageTest, BothFormsStandOnAPageAndTradeTheirFramesWhenTheScriptSwapsThem) {
    // The full element lies on the page's ground and wraps all its tiles; the compact one is a card.
    Show(QString::fromUtf8(FilesPage).arg(u"false"_s, u"true"_s));
    WaitForCards({u"tileElement:all"_s, u"tileElement:row"_s});
    SaveForm(u"tiles-page"_s);
    EXPECT_TRUE(window.IsShown(u"a6"_s));
    EXPECT_TRUE(window.IsShown(u"r1"_s));
    // The frame belongs to the container around the element, so it is looked up there and not
    // inside the element.
    EXPECT_FALSE(window.IsShown(u"card"_s, window.Find(u"container_tileElement:all"_s)));
    EXPECT_TRUE(window.IsShown(u"card"_s, window.Find(u"container_tileElement:row"_s)));

    // Same ids, exchanged flags: the page updates its elements and is not shown anew.
    Change(host, QString::fromUtf8(FilesPage).arg(u"true"_s, u"false"_s));
    // The change arrives asynchronously. The new frame of 'all' is the sign that it has, and
    // without this wait the checks below could still see the old page.
    WaitUntil([&] { return window.IsShown(u"card"_s, window.Find(u"container_tileElement:all"_s)); });
    WaitForCards({u"tileElement:all"_s, u"tileElement:row"_s});
    // Checks the first tile and not 'a6' as above, since a compact element shows one row and may
    // leave out later tiles.
    EXPECT_TRUE(window.IsShown(u"a1"_s));
    EXPECT_TRUE(window.IsShown(u"r1"_s));
    EXPECT_FALSE(window.IsShown(u"card"_s, window.Find(u"container_tileElement:row"_s)));
}

INSTANTIATE_TEST_SUITE_P(, TileElementPageTest, FieldForms, WindowFormName);

} // namespace
} // namespace Korvid
