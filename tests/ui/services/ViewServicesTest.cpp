/*
 * Tests the services that a view offers to scripts and pages: alerts, selection dialogs, popup
 * menus, snackbars, photos and file picking. Fakes of the camera, the dialogs, the platform and
 * the navigation are registered for each fixture, and a test plays the user by answering a dialog
 * or delivering a photo. Calls on an initialized UI are queued, so the usual course is to call,
 * run the queued work, look at what the fake was asked, answer, and await the result. Failures are
 * mostly read from the error pages that were navigated to.
 */
#include "ui/services/views/ViewServices.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/services/Service.h"
#include "navigation/pages/NavigationUriCustomizingError.h"
#include "navigation/views/NavigationStackEntry.h"
#include "platform/files/FileManager.h"
#include "support/core/ExpectThrows.h"
#include "support/desktop/QuietPlatform.h"
#include "support/logging/LogCapture.h"
#include "support/navigation/FakeNavigation.h"
#include "support/navigation/FakeNavigationView.h"
#include "support/scripting/TestEngine.h"
#include "support/services/FakeApplicationConfiguration.h"
#include "support/services/ScopedService.h"
#include "support/ui/TestWindow.h"
#include "ui/controls/snackbar/SnackbarContainer.h"
#include "ui/dialogs/selection/PopUpDialogProvider.h"
#include "ui/menus/provider/PopupMenuProvider.h"
#include "ui/services/FakeDialogs.h"

#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

// Answers from its flags and notes which permission was asked for. The permissions without a flag
// are refused and not noted.
class FakePermissions : public IDevicePermissions {
public:
    Task<bool> GetIsCameraAllowedAsync() override {
        Asked << u"camera"_s;
        co_return Camera;
    }
    Task<bool> GetIsStorageReadAllowedAsync() override {
        Asked << u"storage"_s;
        co_return Storage;
    }
    Task<bool> GetIsGpsTrackingAllowedAsync(bool) override { co_return false; }
    Task<bool> GetIsLocationAllowedAsync(bool) override { co_return false; }
    Task<bool> IsNotificationAllowedAsync() override { co_return false; }

    bool Camera = true;
    bool Storage = true;
    QStringList Asked;
};

/// Only the permissions and the file picker.
class FakePlatform : public QuietPlatform {
public:
    std::shared_ptr<IDevicePermissions> Permissions() const override { return permissions; }
    Task<std::optional<FileInfo>> SelectFileAsync(std::optional<QString> formatCategory, QString) override {
        // Noted before a failure is thrown, with "any" for a request without a category. An empty
        // list thus proves that the picker was not opened at all.
        Picked << formatCategory.value_or(u"any"_s);
        if (PickerFails)
            throw IOException(u"picker broke"_s);
        co_return Picked.size() > 0 ? std::optional<FileInfo>(FileInfo(u"/tmp/picked.pdf"_s)) : std::nullopt;
    }

    std::shared_ptr<FakePermissions> permissions = std::make_shared<FakePermissions>();
    QStringList Picked;
    bool PickerFails = false;
};

class FakePhoto : public IMediaFile {
public:
    explicit FakePhoto(QString path) : path_(std::move(path)) {}
    QString Path() const override { return path_; }
    int Rotation() const override { return 0; }
    void Delete() override {}
    // ResizedTo is set only by a resize that succeeds. Being optional, it tells a photo that was
    // never resized from one resized to some number.
    Task<> ResizeAsync(int size) override {
        if (ResizeFails)
            throw IOException(u"not a picture"_s);
        ResizedTo = size;
        co_return;
    }
    Task<QByteArray> GetDataAsArrayAsync() override { co_return QByteArray(); }

    std::optional<int> ResizedTo;
    bool ResizeFails = false;

private:
    QString path_;
};

/// A camera whose capture the test ends.
class FakeCamera : public IMediaProvider {
public:
    // Notes the request at once and leaves the task open until Deliver. A second request would
    // replace the source, and the first capture could then not be ended any more.
    Task<std::shared_ptr<IMediaFile>> TakePhotoAsync(std::optional<int> maxPixelDimension,
                                                     std::optional<int> percentQuality) override {
        Requests.push_back({maxPixelDimension, percentQuality});
        capture_ = {};
        return capture_.GetTask();
    }
    // A null photo stands for a capture that the user cancelled.
    void Deliver(std::shared_ptr<IMediaFile> photo) { capture_.SetResult(std::move(photo)); }

    std::vector<std::pair<std::optional<int>, std::optional<int>>> Requests;

private:
    TaskCompletionSource<std::shared_ptr<IMediaFile>> capture_;
};

/// A page without room for a snackbar.
class PlainPage : public ObservableObject {};

/// A page that passes snackbars on to what it shows, which has no room for one now.
class PassingPage : public ObservableObject, public ISnackbarContainerView {
public:
    void PrepareSnackbar(std::shared_ptr<SnackbarViewModel>) override { ++Prepared; }
    // Keeps it from being given a snackbar although it has the interface for one.
    bool HasSnackbarRoom() const override { return false; }

    // Must stay 0 when the room is asked about before a snackbar is offered.
    int Prepared = 0;
};

/// A stack of pages, and the error pages that were navigated to as "message|error".
class StackNavigation : public FakeNavigation {
public:
    // The page pushed last is the current one. An empty stack gives null, as before the first
    // navigation.
    std::shared_ptr<NavigationStackEntry> GetCurrentNavigationStackEntry() const override {
        return Stack.isEmpty() ? nullptr : Stack.last();
    }
    QList<std::shared_ptr<NavigationStackEntry>> GetNavigationStackEntries() const override { return Stack; }

    void Push(std::shared_ptr<ObservableObject> content) {
        // The factory holds the content by value, so the entry keeps the page alive, and each view
        // it makes has the same content.
        Stack.append(std::make_shared<NavigationStackEntry>(
            [content] { return std::make_shared<FakeNavigationView>(QString(), content); },
            NavigationUriBuilder(NavigationPageType::Page).Create()));
    }

    Task<> NavigateToAsync(NavigationUri uri) override {
        // Read within the call, before the base class takes the navigation over, so it tells where
        // the navigation started.
        NavigatedOnUiThread.append(Executor::Ui()->IsCurrent());
        return FakeNavigation::NavigateToAsync(std::move(uri));
    }

    QStringList ErrorPages() const {
        QStringList pages;
        for (const NavigationUri& uri : Navigations) {
            // Takes both parts back out of the address, for example "TakePhoto thrown an
            // Exception.|not a picture".
            pages << NavigationUriCustomizingError::GetMessageDetails(uri).Message + u'|' +
                         MessageOf(NavigationUriCustomizingError::GetException(uri));
        }
        return pages;
    }

    QList<std::shared_ptr<NavigationStackEntry>> Stack;
    QList<bool> NavigatedOnUiThread;
};

class ViewServicesTest : public testing::Test {
protected:
    // Members are set up in the order of their declaration, not of this list. views_ is declared
    // last because it takes camera_ and dialogs_, which must exist by then.
    explicit ViewServicesTest(ViewServices::Options options = {})
        : views_(std::make_shared<ViewServices>(camera_, dialogs_, nullptr, options)) {
        // Lets the tests begin with a UI that is ready. Those that need the time before it make a
        // ViewServices of their own.
        views_->SetUiInitialized(true);
    }

    QStringList ErrorPages() const { return navigation_->ErrorPages(); }

    std::shared_ptr<FakeCamera> camera_ = std::make_shared<FakeCamera>();
    std::shared_ptr<FakeDialogs> dialogs_ = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakePlatform> platform_ = std::make_shared<FakePlatform>();
    // Must stand before files_, which takes its path, and is removed only after files_ is gone.
    QTemporaryDir data_;
    ScopedService platformService_{Service::PlatformServices, platform_};
    ScopedService files_{Service::FileManager, std::make_shared<FileManager>(data_.path())};
    std::shared_ptr<StackNavigation> navigation_ = std::make_shared<StackNavigation>();
    // Error pages are observed through this registration: without it, navigation_ would record
    // none of them.
    ScopedService navigationService_{Service::Navigation, navigation_};
    std::shared_ptr<ViewServices> views_;
};

TEST_F(ViewServicesTest, AnAlertWaitsForTheUiAndHasAnAcceptButtonOnlyWhenGivenOne) {
    views_->SetUiInitialized(false);
    // A second instance whose UI has never been initialized, sharing the dialogs with views_.
    auto early = std::make_shared<ViewServices>(camera_, dialogs_, nullptr, ViewServices::Options());
    const Task<> shown = early->ShowAlertAsync(u"Sync"_s, u"It failed."_s, u"OK"_s);
    RunQueuedWork();
    // The alert is held back, not dropped: it opens as soon as the UI is there.
    EXPECT_TRUE(dialogs_->Shown.isEmpty());
    early->SetUiInitialized(true);
    RunQueuedWork();
    EXPECT_EQ(dialogs_->Shown, QStringList{u"Sync|It failed.|OK"_s});
    // A lone button is the cancel button, so closing the alert needs no other choice.
    EXPECT_TRUE(dialogs_->Options[0].IsCancel);
    // The task lasts as long as the dialog is open, not just until it is shown.
    EXPECT_FALSE(shown.IsCompleted());
    dialogs_->Answer(std::nullopt);
    Await(shown);

    const Task<> asked = early->ShowAlertAsync(u"Delete"_s, u"Sure?"_s, u"No"_s, u"Yes"_s);
    RunQueuedWork();
    // The accept text is passed last but shown first. The first option, which is the answer below,
    // is therefore "Yes".
    EXPECT_EQ(dialogs_->Shown.last(), "Delete|Sure?|Yes,No");
    dialogs_->Answer(dialogs_->Options[0]);
    Await(asked);
}

class VerifyingViewServicesTest : public ViewServicesTest {
protected:
    // The configuration is registered only after the base class has made views_. The check must
    // thus be looked up at the call and not at construction.
    VerifyingViewServicesTest() { configuration_->VerifiesDuplicatedIds = true; }

    std::shared_ptr<FakeApplicationConfiguration> configuration_ = std::make_shared<FakeApplicationConfiguration>();
    ScopedService configurationService_{Service::ApplicationConfiguration, configuration_};
};

TEST_F(VerifyingViewServicesTest, ASelectionDialogWithDuplicatedIdsShowsTheErrorPageAndGivesNothingWhileAsked) {
    const QList<DialogOption> options{{.Caption = u"One"_s, .Id = u"a"_s}, {.Caption = u"Two"_s, .Id = u"a"_s}};
    // Ends without an answer from the test, because no dialog is opened.
    EXPECT_EQ(Await(views_->ShowSelectionDialogAsync(u"Pick"_s, {}, options)), std::nullopt);
    EXPECT_TRUE(dialogs_->Shown.isEmpty());
    EXPECT_EQ(ErrorPages(),
              QStringList{u"An Error Occurred|The options of a selection dialog have duplicated ids: a"_s});

    // A script turns the check off while the application runs.
    configuration_->VerifiesDuplicatedIds = false;
    // The same options as before open now, which shows that the setting is read at each call.
    const Task<std::optional<DialogOption>> chosen = views_->ShowSelectionDialogAsync(u"Pick"_s, {}, options);
    RunQueuedWork();
    EXPECT_EQ(dialogs_->Shown, QStringList{u"Pick||One,Two"_s});
    dialogs_->Answer(options[0]);
    EXPECT_EQ(Await(chosen), options[0]);
    // Still the page of the first attempt.
    EXPECT_EQ(ErrorPages().size(), 1);
}

// A footer's menu without items, or a button's menu of the wrong shape, or of an entry that its script cannot give:
// the tap would otherwise end in the log alone, and the next tap would meet the same silence.
TEST_F(ViewServicesTest, AScriptsMenuThatCannotBeReadShowsTheErrorPageAndTheNextTapIsHeard) {
    // Uses the real menu provider, as its reading of the script's objects is what fails here.
    const auto views = std::make_shared<ViewServices>(camera_, std::make_shared<PopupMenuProvider>(), dialogs_, nullptr,
                                                      ViewServices::Options());
    views->SetUiInitialized(true);
    // A null object ends in an error page, and the awaited call itself does not throw.
    Await(views->DisplayPopupMenuFromJsObjectAsync(nullptr, nullptr, {}));
    ASSERT_EQ(ErrorPages().size(), 1);
    EXPECT_TRUE(ErrorPages()[0].contains(u"MenuItems must be either an array"_s)) << ErrorPages()[0];

    TestEngine js;
    // Each pair is a script's menu and a part of the message it must lead to: items that are no
    // array, a caption of the wrong type, an unknown action type, a getter that throws, and a
    // missing caption.
    const std::pair<const char*, const char*> menus[] = {
        {"({ items: false })", "A popup menu object needs an array of 'items'"},
        {"[{ caption: 5 }]", "caption"},
        {"[{ caption: 'Call', actionType: 'Action' }]", "Requested value 'Action' was not found in ActionType."},
        {"[{ caption: 'Call', get icon() { throw new Error('No icon today'); } }]", "No icon today"},
        {"[{ id: 'call' }]", "Caption of a menu item can not be null!"},
    };
    for (const auto& [menu, message] : menus) {
        // Counted anew for each menu, so that every failure must add exactly one page. A service
        // left blocked by the failure before would add none.
        const qsizetype shown = ErrorPages().size();
        Await(views->DisplayPopupMenuFromJsObjectAsync(js.Live(menu), nullptr, {}));
        ASSERT_EQ(ErrorPages().size(), shown + 1) << menu;
        EXPECT_TRUE(ErrorPages().last().contains(QString::fromUtf8(message))) << menu << ": " << ErrorPages().last();
    }
}

// A script's texts are entries without ids, which are no duplicates of one another.
TEST_F(VerifyingViewServicesTest, ASelectionDialogOfEntriesWithoutIdsOpens) {
    const QList<DialogOption> options{
        {.Caption = u"One"_s}, {.Caption = u"Two"_s}, {.Caption = u"Cancel"_s, .IsCancel = true}};
    const Task<std::optional<DialogOption>> chosen = views_->ShowSelectionDialogAsync(u"Pick"_s, {}, options);
    RunQueuedWork();
    EXPECT_EQ(dialogs_->Shown, QStringList{u"Pick||One,Two,Cancel"_s});
    dialogs_->Answer(options[1]);
    EXPECT_EQ(Await(chosen), options[1]);
    EXPECT_TRUE(ErrorPages().isEmpty());
}

// A script calls from its own thread; the navigation to the error page must still start on the UI thread.
TEST_F(VerifyingViewServicesTest, AFailureOfACallFromAnotherThreadReachesTheErrorPageFromTheUiThread) {
    const QList<DialogOption> options{{.Caption = u"One"_s, .Id = u"a"_s}, {.Caption = u"Two"_s, .Id = u"a"_s}};
    // The lambda copies the service and the options, as it runs on a thread of the pool. Await
    // meanwhile lets the UI thread do its part.
    const auto chosen = Await(Executor::Pool()->RunAsync(
        [views = views_, options] { return views->ShowSelectionDialogAsync(u"Pick"_s, {}, options); }));
    EXPECT_EQ(chosen, std::nullopt);
    // One entry, and true: a single navigation, started on the UI thread.
    EXPECT_EQ(navigation_->NavigatedOnUiThread, QList<bool>{true});
    EXPECT_EQ(ErrorPages().size(), 1);
}

TEST_F(ViewServicesTest, ASelectionDialogGivesTheChoiceAndTurnsAFailureIntoTheErrorPage) {
    // The same duplicated ids that the verifying fixture refuses. This fixture sets up no
    // configuration that asks for the check, so the dialog opens.
    const QList<DialogOption> options{{.Caption = u"One"_s, .Id = u"a"_s}, {.Caption = u"Two"_s, .Id = u"a"_s}};
    const Task<std::optional<DialogOption>> chosen = views_->ShowSelectionDialogAsync(u"Pick"_s, {}, options);
    RunQueuedWork();
    EXPECT_EQ(dialogs_->Shown, QStringList{u"Pick||One,Two"_s});
    dialogs_->Answer(options[1]);
    EXPECT_EQ(Await(chosen), options[1]);

    // From here on the provider throws instead of opening a dialog.
    dialogs_->Fails = true;
    const LogCapture log;
    // The caller sees the same empty result as for a dialog that was closed without a choice.
    EXPECT_EQ(Await(views_->ShowSelectionDialogAsync(u"Pick"_s, {}, options)), std::nullopt);
    ASSERT_EQ(ErrorPages().size(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no window"));
    // Work on the UI thread fails with a wrapped error, and the page has the wrapper's text with
    // the inner message at its end.
    EXPECT_EQ(ErrorPages()[0], "An Error Occurred|The work on the UI thread failed: no window");
}

TEST_F(ViewServicesTest, ASnackbarStandsOnTheCurrentPageAndOnThePagesUnderIt) {
    views_->ShowSnackbar(u"Nowhere to go"_s, false);
    RunQueuedWork(); // No page: nothing happens.

    const auto bottom = Make<SnackbarContainer>();
    const auto plain = Make<PlainPage>();
    const auto current = Make<SnackbarContainer>();
    // Pushed from the bottom up, so that the last one is the current page. The list names its
    // element type because the three pages have different ones.
    for (const auto& page : std::initializer_list<std::shared_ptr<ObservableObject>>{bottom, plain, current})
        navigation_->Push(page);
    views_->ShowSnackbar(u"Saved."_s, true);
    EXPECT_EQ(current->Current(), nullptr); // Posted, not shown at once.
    RunQueuedWork();
    ASSERT_NE(current->Current(), nullptr);
    // Both containers have the very same snackbar. The plain page between them is passed over and
    // does not stop the way down.
    EXPECT_EQ(bottom->Current(), current->Current());
    EXPECT_EQ(current->Current()->Text(), "Saved.");
    EXPECT_TRUE(current->Current()->IsVisible());
    // The flag given with the text above centers it.
    EXPECT_EQ(current->Current()->TextAlignment(), Qt::AlignHCenter);

    // Kept to see what becomes of it once it is replaced.
    const auto first = current->Current();
    const auto undo = std::make_shared<TextButtonModel>(u"Undo"_s, [] { return Task<>(); });
    views_->ShowSnackbar(u"Deleted."_s, undo);
    RunQueuedWork();
    EXPECT_NE(current->Current(), first);
    // The old snackbar is hidden and not merely dropped, so nothing that still holds it goes on
    // showing it.
    EXPECT_FALSE(first->IsVisible());
    EXPECT_EQ(current->Current()->Action()->Text(), "Undo");
}

TEST_F(ViewServicesTest, APageWhoseContentHasNoRoomShowsNoSnackbarNorGivesItToThePagesUnderItAndSaysSo) {
    const auto under = Make<SnackbarContainer>();
    const auto passing = Make<PassingPage>();
    // This page has room, but lies under one that has none at the moment.
    navigation_->Push(under);
    navigation_->Push(passing);
    const LogCapture log;
    views_->ShowSnackbar(u"Saved."_s, false);
    RunQueuedWork();
    EXPECT_EQ(passing->Prepared, 0);
    // The current page decides: without room there, the pages below get nothing either.
    EXPECT_EQ(under->Current(), nullptr);
    // The text is written to the log, so a message that nobody saw can still be found.
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "Saved."));
}

TEST_F(ViewServicesTest, APictureIsTakenOnceAtATimeAtHalfQualityAndResizedOnlyWhenAsked) {
    const struct {
        std::optional<PictureOption> Options;
        // The limit that the camera must be given, compared with the size that the photo is
        // resized to afterwards. A limit of 0 is passed on to the camera as it is, but causes no
        // resize; 1024 does both.
        std::optional<int> Requested;
        std::optional<int> ResizedTo;
    } cases[] = {
        {std::nullopt, std::nullopt, std::nullopt},
        {PictureOption{.MaxPixelDimension = 0}, 0, std::nullopt},
        {PictureOption{.MaxPixelDimension = 1024}, 1024, 1024},
    };
    const QString path = data_.filePath(u"photo.jpg"_s);
    // Creates an empty file, so that the path of the delivered photo exists. The temporary object
    // closes it at once.
    QFile(path).open(QIODevice::WriteOnly);
    for (const auto& each : cases) {
        // The distance from the start of the table, which is the case's index from 0 to 2.
        SCOPED_TRACE(&each - cases);
        camera_->Requests.clear();
        // Left open on purpose, so that the next call meets a capture that is still running.
        const Task<std::optional<FileInfo>> taken = views_->TakePictureAsync(each.Options);
        RunQueuedWork();
        const LogCapture log;
        // The second call ends at once with nothing and does not wait for the first.
        EXPECT_EQ(Await(views_->TakePictureAsync(each.Options)), std::nullopt);
        EXPECT_TRUE(log.Contains(LogLevel::Debug, "TakePhoto, Dialog already shown, do nothing"));
        // Only the first call has reached the camera.
        ASSERT_EQ(camera_->Requests.size(), 1U);
        // The quality is 50 in every case, also without options.
        EXPECT_EQ(camera_->Requests[0], std::pair(each.Requested, std::optional(50)));

        const auto photo = std::make_shared<FakePhoto>(path);
        camera_->Deliver(photo);
        // The refused second call has not disturbed the first, which still gets its photo.
        EXPECT_EQ(Await(taken), FileInfo(path));
        EXPECT_EQ(photo->ResizedTo, each.ResizedTo);
    }

    const Task<std::optional<FileInfo>> cancelled = views_->TakePictureAsync(std::nullopt);
    RunQueuedWork();
    // A cancelled capture gives no file and, as checked below, no error page.
    camera_->Deliver(nullptr);
    EXPECT_EQ(Await(cancelled), std::nullopt);
    EXPECT_TRUE(ErrorPages().isEmpty());

    // A failure is shown, and the next capture may start.
    const Task<std::optional<FileInfo>> broken = views_->TakePictureAsync(PictureOption{.MaxPixelDimension = 800});
    RunQueuedWork();
    const auto unreadable = std::make_shared<FakePhoto>(path);
    unreadable->ResizeFails = true;
    camera_->Deliver(unreadable);
    EXPECT_EQ(Await(broken), std::nullopt);
    EXPECT_EQ(ErrorPages(), QStringList{u"TakePhoto thrown an Exception.|not a picture"_s});
    camera_->Requests.clear();
    (void)views_->TakePictureAsync(std::nullopt);
    RunQueuedWork();
    // A capture that failed must clear the mark of a running one. If it stayed set, this call
    // would be turned away and the list would be empty.
    EXPECT_EQ(camera_->Requests.size(), 1U);
    // Ends the last capture, so that no call is left waiting when the test is over.
    camera_->Deliver(nullptr);
}

TEST_F(ViewServicesTest, ARefusedPermissionIsExplainedAndGivesNoFile) {
    platform_->permissions->Camera = false;
    const Task<std::optional<FileInfo>> photo = views_->TakePictureAsync(std::nullopt);
    RunQueuedWork();
    // The explanation takes the place of the camera and has one button only.
    EXPECT_EQ(dialogs_->Shown, QStringList{u"Camera permission required|To use this function, you have to allow "
                                           u"access to the camera for this application in the application "
                                           u"settings|Got It"_s});
    // The call waits for the explanation to be closed before it gives its empty result.
    dialogs_->Answer(std::nullopt);
    EXPECT_EQ(Await(photo), std::nullopt);
    // Taking a picture does not ask for the storage permission.
    EXPECT_EQ(platform_->permissions->Asked, QStringList{u"camera"_s});
    EXPECT_TRUE(camera_->Requests.empty());

    platform_->permissions->Storage = false;
    const Task<std::optional<FileInfo>> file = views_->SelectFileAsync(u"Pdf"_s, u"Attach"_s);
    RunQueuedWork();
    EXPECT_TRUE(dialogs_->Shown.last().startsWith(u"Storage permission required|"_s));
    dialogs_->Answer(std::nullopt);
    EXPECT_EQ(Await(file), std::nullopt);
    // The permission is asked for before the picker, which a refusal leaves closed.
    EXPECT_TRUE(platform_->Picked.isEmpty());
}

TEST_F(ViewServicesTest, APickedFileIsGivenAndAFailingPickerShowsTheErrorPage) {
    EXPECT_EQ(Await(views_->SelectFileAsync(u"Pdf"_s, u"Attach"_s)), FileInfo(u"/tmp/picked.pdf"_s));
    EXPECT_EQ(Await(views_->SelectFileFromGalleryAsync()), FileInfo(u"/tmp/picked.pdf"_s));
    // The gallery goes through the same picker, with a category of its own.
    EXPECT_EQ(platform_->Picked, (QStringList{u"Pdf"_s, u"ImagesAndVideos"_s}));

    platform_->PickerFails = true;
    EXPECT_EQ(Await(views_->SelectFileFromGalleryAsync()), std::nullopt);
    // The page names the call that failed, followed by the picker's own message.
    EXPECT_EQ(ErrorPages(), QStringList{u"SelectFileFromGalleryAsync thrown an Exception.|picker broke"_s});
}

/// Records the script menus that it was asked to open.
class FakePopupMenus : public IPopupMenuProvider {
public:
    // Notes the anchor's id alone, while the other calls add "*" and the number of items.
    Task<> ShowMenuItemsFromJsObjectAsync(JsObjectPtr, MenuAnchor anchor,
                                          QList<MenuPositioning> positionings) override {
        Anchors.append(anchor.Id);
        Positionings = positionings;
        co_return;
    }
    // Two items without an anchor give "*2", as the id in front is then empty.
    Task<> ShowMenuItemsFromJsArrayAsync(QList<JsObjectPtr> items, MenuAnchor anchor, QList<MenuPositioning>) override {
        Anchors.append(anchor.Id + u'*' + QString::number(items.size()));
        co_return;
    }
    // The words "element", "native" and "custom" tell the three calls with ready items apart in
    // one list.
    Task<> ShowMenuItemsWithElementUiAsync(MenuItemList items, std::shared_ptr<ObservableObject>, MenuAnchor,
                                           QList<MenuPositioning>) override {
        Anchors.append(u"element*"_s + QString::number(items.size()));
        co_return;
    }
    Task<> ShowMenuItemsAsync(MenuItemList items, MenuAnchor, QList<MenuPositioning>) override {
        Anchors.append(u"native*"_s + QString::number(items.size()));
        co_return;
    }
    Task<> ShowMenuItemsInCustomViewAsync(MenuItemList items, std::shared_ptr<IPopupMenuCustomViewProvider>,
                                          MenuAnchor) override {
        Anchors.append(u"custom*"_s + QString::number(items.size()));
        co_return;
    }
    Task<> OpenMoreMenuAsync(QList<std::shared_ptr<NativePopupMenuItemModel>>) override { co_return; }

    QStringList Anchors;
    QList<MenuPositioning> Positionings;
};

TEST(ViewServicesMenus, AScriptsMenuWaitsForTheUiAndOpensWhereItsAnchorWas) {
    const auto menus = std::make_shared<FakePopupMenus>();
    const auto views = std::make_shared<ViewServices>(nullptr, menus, std::make_shared<FakeDialogs>(), nullptr,
                                                      ViewServices::Options());
    // Declared outside the block, because the call must outlive the anchor it was made with.
    Task<> shown;
    {
        // Destroyed at the end of the block, while the menu still waits for the UI. What the menu
        // needs of the anchor must thus be taken at the call, and reading the item later would be
        // an access to a dead object.
        QQuickItem anchor;
        anchor.setObjectName(u"more"_s);
        shown = views->DisplayPopupMenuFromJsObjectAsync(nullptr, &anchor, {MenuPositioning::RightAlignedTop});
    }
    const Task<> listed = views->DisplayPopupMenuFromJsArrayAsync({nullptr, nullptr}, nullptr, {});
    RunQueuedWork();
    // Neither menu is opened early, even after the queue has run.
    EXPECT_TRUE(menus->Anchors.isEmpty());
    views->SetUiInitialized(true);
    Await(shown);
    Await(listed);
    // The id of the destroyed anchor has survived, and the waiting menus open in the order of
    // their calls.
    EXPECT_EQ(menus->Anchors, (QStringList{u"more"_s, u"*2"_s}));
    EXPECT_EQ(menus->Positionings, QList{MenuPositioning::RightAlignedTop});

    // Made without a menu provider. A request for a menu then fails with a clear error and is not
    // silently ignored.
    const auto without =
        std::make_shared<ViewServices>(nullptr, std::make_shared<FakeDialogs>(), nullptr, ViewServices::Options());
    without->SetUiInitialized(true);
    EXPECT_THROWS(Await(without->DisplayPopupMenuFromJsObjectAsync(nullptr, nullptr, {})), NotSupportedException,
                  "Popup menus are not available.");
}

// An element's menu belongs to a page, which is there only once the user interface is; the others may be asked for
// earlier, and wait.
TEST(ViewServicesMenus, OnlyAnElementsMenuOpensBeforeTheUiIsInitialized) {
    const auto menus = std::make_shared<FakePopupMenus>();
    const auto views = std::make_shared<ViewServices>(nullptr, menus, std::make_shared<FakeDialogs>(), nullptr,
                                                      ViewServices::Options());
    // The fake only counts the items, so one null entry is enough.
    const QList<std::shared_ptr<PopupMenuItemModelBase>> items{nullptr};
    const Task<> native = views->DisplayPopupMenuAsync(items, nullptr, {});
    const Task<> custom = views->DisplayPopupMenuInCustomViewAsync(items, nullptr);
    // Asked for last, yet the first to open, as the other two wait.
    const Task<> element = views->DisplayPopupMenuWithElementUiAsync(items, nullptr, nullptr, {});
    RunQueuedWork();
    EXPECT_EQ(menus->Anchors, QStringList{u"element*1"_s});
    views->SetUiInitialized(true);
    Await(element);
    Await(native);
    Await(custom);
    // The element's menu is not opened a second time when the UI becomes ready.
    EXPECT_EQ(menus->Anchors, (QStringList{u"element*1"_s, u"native*1"_s, u"custom*1"_s}));
}

TEST(AlertView, AnAlertWithoutAnAcceptTextHasOnlyItsCancelButton) {
    TestWindow window({.Size = {390, 700}, .Idiom = FormFactor::Phone});
    window.ShowQml("Rectangle { color: Theme.General_IntensityWhite }");
    // The real dialog provider, so that the texts and the button are those of the popup on the
    // screen.
    const auto views = std::make_shared<ViewServices>(nullptr, std::make_shared<PopUpDialogProvider>(), nullptr,
                                                      ViewServices::Options());
    views->SetUiInitialized(true);
    const Task<> alert = views->ShowAlertAsync(u"No connection"_s, u"The changes are sent later."_s, u"Got It"_s);
    // Title, message and one caption: an accept button would add a fourth text.
    EXPECT_EQ(window.TextsIn(window.Find("popUpDialog.popup")),
              (QStringList{u"No connection"_s, u"The changes are sent later."_s, u"Got It"_s}));
    // Waits until the popup has opened fully, so that the screenshot does not catch it halfway.
    WaitUntil([&] { return window.Property("popUpDialog.popup", "progress").toDouble() == 1; });
    window.SaveScreenshot("services/alert-phone");
    window.Click("cancel");
    // The click on the only button closes the alert and so ends the task.
    Await(alert);
}

} // namespace
} // namespace Korvid
