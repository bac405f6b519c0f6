/*
 * Shows the package screens in a real window and checks what a user meets there: texts, which
 * buttons appear, that no checked item is cut off, and what a press does. The parameterized tests
 * run once in a desktop and once in a phone window and save screenshots as they go. PackageViews
 * makes the view models; error, download and prompt pages pass through the login host, while the
 * hot reload bar and the notices are put straight into the window. In the parameterized tests time
 * moves only by Advance, so a minute's wait costs nothing. The last test works the buttons from
 * the keyboard alone.
 */
#include "packages/hotreload/HotReloadStatusModel.h"
#include "platform/http/HttpExceptions.h"
#include "screens/SignInTest.h"
#include "screens/packages/PackageViews.h"
#include "screens/packages/error/DownloadErrorViewModel.h"
#include "screens/packages/notices/PackageNoticeViewModel.h"
#include "support/core/Await.h"
#include "support/core/ManualTimers.h"
#include "support/ui/WindowForm.h"
#include "ui/theme/label_models/LabelFaderViewModel.h"

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using namespace std::chrono_literals;

/// Whether the item lies wholly inside the window, so that nothing of it is cut.
bool IsInside(WindowDriver& window, QQuickItem* item) {
    // The width must be above zero, or an item collapsed to nothing would count as inside. Right
    // and bottom edges get half a unit of tolerance for fractional layout: in a window 1024 wide,
    // an edge at 1024.4 passes and one at 1024.6 fails.
    const QRectF bounds = window.BoundsOf(item);
    const QSizeF size = window.Window().size();
    return bounds.left() >= 0 && bounds.right() <= size.width() + 0.5 && bounds.width() > 0 && bounds.top() >= 0 &&
           bounds.bottom() <= size.height() + 0.5;
}

// The order of the members matters. The timers are built before the window and the views and
// outlive both, and the reference to the window can only be bound once signIn exists.
class PackageScreens : public testing::TestWithParam<WindowForm> {
protected:
    void Show(std::shared_ptr<ObservableObject> screen) { Await(signIn.host->ShowLoginUiAsync(std::move(screen))); }
    // The form's name ends the file name, so the two runs do not overwrite each other: "prompt"
    // becomes packages/prompt-desktop and packages/prompt-phone.
    void Save(const char* name) { signIn.SaveInBothThemes(u"packages/%1-%2"_s.arg(name, GetParam().Name)); }

    ManualTimers timers;
    SignInWindow signIn{GetParam().Window};
    TestWindow& window = signIn.window;
    PackageViews views;
};

// Buttons names every action button that may show, and an empty Cause means that the cause line is
// hidden. The corrupt package's message has a line break that must come out as a space, and the
// full disk's two nested messages must be joined by a colon. The untrusted root expects no cause
// although it has a failure.
TEST_P(PackageScreens, TheErrorPageShowsWhatTheFailureLeaves) {
    const struct {
        const char* Name;
        PackageError Error;
        QStringList Buttons;
        QString Cause;
    } cases[] = {
        {"error-update-required",
         {.BackupAvailable = true,
          .CustomTitleKey = "App_Update_Required",
          .CustomTextKey = "DownloadFailed_Error_UpdateNeeded_WithBackup",
          .CloseApp = true},
         {"button_closeApp", "button_continue"}},
        {"error-corrupt-package",
         {.Status = 500,
          .BackupAvailable = true,
          .Failure = std::make_exception_ptr(
              IOException(u"The package unpacks to 3221.2 MB,\nmore than the 1073.7 MB allowed."_s))},
         {"button_retry", "button_continue"},
         "Cause: The package unpacks to 3221.2 MB, more than the 1073.7 MB allowed."},
        {"error-disk-full",
         {.Status = 200,
          .Failure = std::make_exception_ptr(IOException(
              u"Failed to set up database."_s, std::make_exception_ptr(IOException(u"database or disk is full"_s))))},
         {"button_retry"},
         "Cause: Failed to set up database: database or disk is full"},
        {"error-hub-busy", {.Status = 503}, {"button_retry"}},
        {"error-untrusted-root",
         {.Status = 403,
          .Failure = std::make_exception_ptr(HttpRequestException(
              u"The request failed."_s, std::make_exception_ptr(SslCertificateException(u"Test Root"_s))))},
         {"button_relogin"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        // No actions are given, since this test only looks at the page and presses nothing.
        Show(views.ErrorView(each.Error, {}));
        signIn.Screen("errorHeader");
        // The expected header comes from the same function that fills the view model, so this
        // proves only that the view shows it. The wording itself is checked in the view model
        // tests.
        EXPECT_EQ(window.TextOf("errorHeader"), DownloadErrorViewModel::ContentFor(each.Error).Header);
        EXPECT_EQ(window.IsShown("errorCause"), !each.Cause.isEmpty());
        if (!each.Cause.isEmpty())
            EXPECT_EQ(window.TextOf("errorCause"), each.Cause);
        // All four ids are asked for in each case, so a button too many fails just as a missing
        // one does.
        for (const char* id : {"button_closeApp", "button_retry", "button_continue", "button_relogin"})
            EXPECT_EQ(window.IsShown(id), each.Buttons.contains(QString::fromLatin1(id))) << id;
        // The page may be taller than the phone's window, so each item is scrolled to before it is
        // measured. The report button and the image are expected in each case, whatever the error.
        for (const QString& id : each.Buttons + QStringList{"button_report", "errorImage"}) {
            window.ScrollIntoView(id);
            EXPECT_TRUE(IsInside(window, window.Find(id))) << id.toStdString();
        }
        Save(each.Name);
    }
}

TEST_P(PackageScreens, TheDownloadPageTurnsAndOffersAReportAfterAMinute) {
    // The environment's name is long on purpose: it has to fit the phone's 390 units as well.
    Show(views.DownloadView(
        {.FirstName = u"Maya"_s,
         .DescriptionOfSelectedAuthenticationEnvironment = u"Northwest Service and Maintenance, Metro Region"_s}));
    signIn.Screen("download.circle");
    // The label fades its text in and out, so two fade times pass before the text is read or a
    // screenshot taken.
    timers.Advance(LabelFaderViewModel::FadeTime * 2);
    EXPECT_EQ(window.TextOf("loadingEnvironment.text"),
              "Loading environment Northwest Service and Maintenance, Metro Region");
    EXPECT_THAT(window.TextOf("download.text").toStdString(), testing::StartsWith("Hello Maya"));
    EXPECT_FALSE(window.IsShown("button_report"));
    Save("download-greeting");

    // This one step brings both the next line of text and the report button. The fade that the new
    // line starts needs its own time afterwards.
    timers.Advance(60s);
    timers.Advance(LabelFaderViewModel::FadeTime * 2);
    EXPECT_EQ(window.TextOf("download.text"), "Downloading data");
    for (const char* id : {"loadingEnvironment.text", "download.circle", "download.text", "button_report"})
        EXPECT_TRUE(IsInside(window, window.Find(id))) << id;
    Save("download-report");
}

TEST_P(PackageScreens, ThePromptAsksBeforeTheDownload) {
    int continued = 0;
    // The size is in bytes and the units are decimal, so 2500000 reads as 2.5 MB.
    Show(views.PreDownloadPrompt(2500000, [&] {
        ++continued;
        return Task<>();
    }));
    signIn.Screen("downloadPrompt.header");
    EXPECT_EQ(window.TextOf("downloadPrompt.header"), "Download required");
    EXPECT_EQ(window.TextOf("downloadPrompt.text"),
              "To adopt the app to your companies needs, a configuration package 2.5 MB must be downloaded.");
    for (const char* id : {"downloadPrompt.header", "downloadPrompt.text", "button_continue"})
        EXPECT_TRUE(IsInside(window, window.Find(id))) << id;
    Save("prompt");
    window.Click("button_continue");
    // The count is read straight after the click, without waiting, so the press itself has to
    // start the callback, and only once.
    EXPECT_EQ(continued, 1);
}

TEST_P(PackageScreens, TheHotReloadBarFollowsTheServer) {
    const auto status = Make<HotReloadStatusModel>();
    window.ShowView("Tambrel.Screens", "HotReloadStatusView", PackageViews::HotReloadStatusBar(status));
    EXPECT_EQ(window.TextOf("hotReloadStatus"), "Hot Reload Idle");
    EXPECT_EQ(window.TextOf("hotReloadMessage"), "");
    EXPECT_TRUE(window.IsShown("hotReloadDisclaimer"));
    EXPECT_FALSE(window.IsShown("hotReloadProgress"));
    Save("hotreload-idle");

    // Only the text after the bracketed path becomes the message; the percentage turns the
    // progress on. The angle brackets and the ampersand must reach the screen as plain characters,
    // not as markup.
    status->Apply(u"log:[WDS] 42% - [./src/pages/orders.js] building <modules> & chunks"_s);
    status->Apply(u"status:check"_s);
    EXPECT_EQ(window.TextOf("hotReloadStatus"), "Hot Reload Check");
    // The status came after the log line and must not have wiped its message.
    EXPECT_EQ(window.TextOf("hotReloadMessage"), "building <modules> & chunks");
    EXPECT_TRUE(window.IsShown("hotReloadProgress"));
    EXPECT_FALSE(window.IsShown("hotReloadDisclaimer"));
    for (const char* id : {"hotReloadStatus", "hotReloadProgress", "closeHotReloadBar"})
        EXPECT_TRUE(IsInside(window, window.Find(id))) << id;
    Save("hotreload-progress");

    window.Click("closeHotReloadBar");
    // Closing is recorded in the model and not just in the view, so it outlasts this bar.
    EXPECT_FALSE(status->Visible());
}

// Name goes to the view model and, with "Label" added, gives the id of the text, as in
// SyncDelayedIssueLabel. Key selects the text and names the screenshot. Detail is filled into the
// text where the notice has a place for it.
TEST_P(PackageScreens, TheNoticesAskForARestart) {
    const struct {
        const char* Name;
        const char* Key;
        QString Detail;
        const char* Text;
    } notices[] = {
        {"DataModelMismatch", "DatamodelMismatchError", {}, "App restart required. Update available."},
        {"SyncDelayedIssue", "SyncDelayedIssue", {}, "Sync not successful for last 2 hrs. Consider restart."},
        {"UpdateNotStarted", "PackageUpdateNotStarted", u"Cannot read property 'x' of undefined"_s,
         "Update not started: Cannot read property 'x' of undefined. You are working with the previous configuration; "
         "restart to try again."},
    };
    for (const auto& [name, key, detail, text] : notices) {
        window.ShowView("Tambrel.Screens", "PackageNoticeView",
                        Make<PackageNoticeViewModel>(QString::fromLatin1(name), QString::fromLatin1(key), detail));
        // Found by the names that automation knows them by.
        const QByteArray label = QByteArray(name) + "Label";
        EXPECT_EQ(window.TextOf(label.constData()), text);
        // This id stays the same for all three notices, unlike the label's, which follows the
        // name.
        EXPECT_TRUE(window.Find("DataModelMismatch"));
        for (const char* id : {label.constData(), "button_closeApp"})
            EXPECT_TRUE(IsInside(window, window.Find(id))) << id;
        Save(key);
    }
}

// WindowFormName makes the form part of each test's name, so a failure tells which window it came
// from.
INSTANTIATE_TEST_SUITE_P(FormFactors, PackageScreens,
                         testing::Values(WindowForm{"desktop", {.Size = {1024, 700}}},
                                         WindowForm{"phone", {.Size = {390, 780}, .Idiom = FormFactor::Phone}}),
                         WindowFormName);

TEST(PackageScreensInput, TheKeyboardReachesAndPressesEveryButton) {
    SignInWindow signIn;
    PackageViews views;
    int continues = 0;
    int relogins = 0;
    // Status 403 with a backup gives two action buttons at once, Continue and Relogin, which the
    // test needs to move between. Continue returns a task, while Relogin is a plain call.
    Await(signIn.host->ShowLoginUiAsync(
        views.ErrorView({.Status = 403, .BackupAvailable = true}, {.Continue =
                                                                       [&] {
                                                                           ++continues;
                                                                           return Task<>();
                                                                       },
                                                                   .Relogin = [&] { ++relogins; }})));
    signIn.Screen("errorHeader");
    // A superset is enough, as the window may hold other stops for the Tab key.
    EXPECT_THAT(signIn.window.TabOrder(),
                testing::IsSupersetOf({"assistant", "button_continue", "button_relogin", "button_report"}));
    // A screen reader says what the buttons say, never their ids.
    const std::pair<const char*, const char*> names[] = {
        {"button_continue", "Continue Working"}, {"button_relogin", "Relogin"}, {"button_report", "Send Report"}};
    for (const auto& [id, name] : names)
        EXPECT_EQ(signIn.window.Property(id, "Accessible.name"), name);
    // The loop ends only when the button has the focus, so it relies on the tab order checked
    // above.
    while (signIn.window.Window().activeFocusItem() != signIn.window.Find("button_relogin"))
        signIn.window.PressKey(Qt::Key_Tab);
    signIn.window.PressKey(Qt::Key_Space);
    // One step back from Relogin has to land on Continue; the two counts of one below prove that
    // each Space reached its own button.
    signIn.window.PressKey(Qt::Key_Backtab);
    signIn.window.PressKey(Qt::Key_Space);
    EXPECT_EQ(relogins, 1);
    EXPECT_EQ(continues, 1);

    // The counter goes on from the error page, so the prompt's press makes it 2. Without a known
    // size the text says "0 b".
    Await(signIn.host->ShowLoginUiAsync(views.PreDownloadPrompt(std::nullopt, [&] {
        ++continues;
        return Task<>();
    })));
    signIn.Screen("downloadPrompt.text");
    EXPECT_THAT(signIn.window.TabOrder(), testing::Contains("button_continue"));
    while (signIn.window.Window().activeFocusItem() != signIn.window.Find("button_continue"))
        signIn.window.PressKey(Qt::Key_Tab);
    signIn.window.PressKey(Qt::Key_Space);
    EXPECT_EQ(continues, 2);
    EXPECT_EQ(signIn.window.TextOf("downloadPrompt.text"),
              "To adopt the app to your companies needs, a configuration package 0 b must be downloaded.");

    const auto status = Make<HotReloadStatusModel>();
    signIn.window.ShowView("Tambrel.Screens", "HotReloadStatusView", PackageViews::HotReloadStatusBar(status));
    EXPECT_THAT(signIn.window.TabOrder(), testing::Contains("closeHotReloadBar"));
    EXPECT_EQ(signIn.window.Property("closeHotReloadBar", "Accessible.name"), "Close");
    // No Tab is pressed first: the close button must hold the focus already for Space to reach it.
    signIn.window.PressKey(Qt::Key_Space);
    EXPECT_FALSE(status->Visible());

    signIn.window.ShowView("Tambrel.Screens", "PackageNoticeView",
                           Make<PackageNoticeViewModel>(u"DataModelMismatch"_s, u"DatamodelMismatchError"_s));
    EXPECT_THAT(signIn.window.TabOrder(), testing::Contains("button_closeApp"));
    EXPECT_EQ(signIn.window.Property("button_closeApp", "Accessible.name"), "Close");
}

} // namespace
} // namespace Korvid
