/*
 * Drives the diagnostic report page in a real window, at a desktop and a phone size, against a
 * local backend that records the reports it receives. OpenAsync starts the dialog and hands back
 * its task; the tests click, type and wait for visible state, and await that task before they read
 * a delivered report. Faults queued on the backend before the page opens make it refuse or hold an
 * upload. Selection dialogs, snackbars and the attachment viewer are fakes that keep what they
 * were asked for. The last test uses no window and expects the opening itself to fail.
 */
#include "devhub/faults/Fault.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/settings/SettingsStorageProvider.h"
#include "platform/files/FileManager.h"
#include "platform/http/HttpClientProvider.h"
#include "screens/dashboard/FakeAuthentication.h"
#include "screens/diagnostic_report/DiagnosticReportDialogProvider.h"
#include "screens/feedback/LoggerSettings.h"
#include "screens/feedback/RecordingNotifications.h"
#include "script_api/files/IViewerProvider.h"
#include "support/attachments/AttachmentStubs.h"
#include "support/devhub/TestBackend.h"
#include "support/logging/LogCapture.h"
#include "support/navigation/FakeViewServices.h"
#include "support/services/ScopedService.h"
#include "support/time/ManualClock.h"
#include "support/ui/TestWindow.h"
#include "ui/theme/device/DeviceConfiguration.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Korvid {
namespace {

using testing::ElementsAre;

/// Keeps what the page asked the attachment viewer to show.
class RecordingViewer final : public IViewerProvider {
public:
    // Keeps the shared pointer, so a test can still inspect the handler after the page has let go
    // of its own.
    Task<> ShowAttachmentAsync(std::shared_ptr<IAttachmentHandler> handler, QString title, bool isModal) override {
        shown.push_back({std::move(handler), std::move(title), isModal});
        return {};
    }

    struct Shown {
        std::shared_ptr<IAttachmentHandler> Handler;
        QString Title;
        bool IsModal = false;
    };
    std::vector<Shown> shown;
};

/// The report page in the real window over the local backend's upload service, with a log folder of two files and
/// extended logging switched on.
class DiagnosticReportPageTest : public testing::TestWithParam<TestWindowOptions> {
protected:
    DiagnosticReportPageTest() : window(GetParam()) {
        window.ShowQml(R"(Rectangle { color: Theme.General_IntensityWhite })");
        QDir().mkpath(Logs());
        // The tests expect the page and the uploaded archive to list the files in this same order.
        for (const char* name : {"log.1.txt", "log.txt"}) {
            QFile file(Logs() + u'/' + QString::fromLatin1(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("a line\n");
        }
        // The user name comes back in the report under User.Name, and the URL points the signed-in
        // user at the local backend.
        signIn->User = AuthenticationUser{.InstanceUrl = QUrl(backend.Url()), .Username = u"jane@example.com"_s};
        // Start-up registers `logging` as Service::LoggerSettings and loads the stored choice. The
        // folder is new and holds none, so extended logging is still off until the next line turns
        // it on.
        Await(logging->NotifyApplicationStartupFinishedAsync());
        logging->SetIsExtendedLogEnabled(true);
    }
    // The service slot and the minimum log level are global and outlive the fixture. Without this,
    // the next test would begin with these settings registered and with the verbose level of
    // extended logging.
    ~DiagnosticReportPageTest() override {
        Service::LoggerSettings.Reset();
        Log::SetMinLogLevel(level);
    }

    // Called by the initialiser of `log`, so `folder` has to stay declared above that member.
    QString Logs() const { return folder.filePath(u"logs"_s); }
    // Goes into the screenshot names, so that the desktop and the phone run do not overwrite each
    // other's pictures.
    static QString FormName() { return GetParam().Idiom == FormFactor::Phone ? u"phone"_s : u"desktop"_s; }

    /// Opens the page as `error`'s button or the feedback page would, and leaves it open.
    Task<> OpenAsync(IDiagnosticReportDialogProvider::ErrorDetails error, bool demandUserDescription) {
        // Not awaited here, because the task lasts as long as the dialog: waiting for it would
        // keep the test from ever reaching its first click.
        auto shown = reports->ShowDialogAsync(std::move(error), demandUserDescription);
        // Once it has risen into place.
        WaitUntil([&] {
            // Being shown is not enough. While the page is still moving, the bounds of its
            // controls change, and a click aimed at them could land beside the button.
            return window.IsShown("SendReportBtn") &&
                   window.BoundsOf("SendReportBtn").bottom() <= window.BoundsOf("DiagnosticReportPage").bottom() &&
                   window.BoundsOf("DiagnosticReportPage").top() == 0;
        });
        return shown;
    }

    // Declared first and therefore destroyed last, after the members that are given paths inside
    // it.
    QTemporaryDir folder;
    TestWindow window;
    // Initialised before the constructor's body switches extended logging on, so it holds the
    // level that the destructor has to restore.
    const LogLevel level = Log::MinLogLevel();
    LogCapture log{LogLevel::Info, Logs()};
    // Must stay above `reports`, whose options read the backend's URL while they are being
    // initialised.
    TestBackend backend;
    std::shared_ptr<FakeAuthentication> signIn = std::make_shared<FakeAuthentication>();
    std::shared_ptr<FakeViewServices> views = std::make_shared<FakeViewServices>();
    ScopedService viewServices{Service::ViewServices, views};
    std::shared_ptr<LoggerSettings> logging =
        std::make_shared<LoggerSettings>(std::make_shared<SettingsStorageProvider>(folder.path()),
                                         std::make_shared<RecordingNotifications>(), std::make_shared<ManualClock>());
    std::shared_ptr<RecordingViewer> viewer = std::make_shared<RecordingViewer>();
    std::shared_ptr<DiagnosticReportDialogProvider> reports = std::make_shared<DiagnosticReportDialogProvider>(
        signIn, std::make_shared<AttachmentManagerStub>(), std::make_shared<FileManager>(folder.path()),
        std::make_shared<HttpClientProvider>(), std::vector<std::shared_ptr<IApplicationInfoDetailsProvider>>{},
        nullptr, viewer, nullptr,
        DiagnosticReportDialogProvider::Options{.VersionString = u"3.2.1"_s, .ServiceUrl = QUrl(backend.Url())});
};

// Without a demanded description, one click carries the report all the way: upload, extended
// logging off, page closed, success message.
TEST_P(DiagnosticReportPageTest, FromAnErrorsButtonItSendsAtOnceThenClosesAndSwitchesExtendedLoggingOff) {
    const Task<> shown = OpenAsync({{u"message"_s, u"Sync failed"_s}}, false);
    EXPECT_THAT(window.TextsIn("logFiles"), ElementsAre("log.1.txt", "log.txt"));
    EXPECT_FALSE(window.IsShown("SendDbCheckbox")) << "no database to attach";
    // The page covers the window's title bar, so a desktop brings it back above the page.
    const bool desktop = GetParam().Idiom != FormFactor::Phone;
    EXPECT_EQ(window.IsShown("titleBarDragArea"), desktop);
    if (desktop) {
        const double bar = Service::DeviceConfiguration->TitleBarHeight();
        // A height of zero would let an empty rectangle pass the comparison that follows.
        EXPECT_GT(bar, 0.0);
        EXPECT_EQ(window.BoundsOf("titleBarDragArea"), QRectF(0, 0, window.Window().width(), bar));
    }
    window.SaveInBothThemes(u"diagnostic_report/"_s + FormName());

    window.Click("SendReportBtn");
    // Once the task has completed the upload is over, so the backend's list can be read without a
    // further wait.
    AwaitCompletion(shown);
    EXPECT_TRUE(views->SelectionDialogs.isEmpty()) << "no description is asked for";
    const QList<DevHub::ReceivedReport> received = backend.Reports().Received();
    ASSERT_EQ(received.size(), 1);
    const QJsonObject message = received[0].Message;
    EXPECT_EQ(message.value("Source"), "User");
    // The field has to be present as well as empty: a missing one gives an undefined value, which
    // does not equal an empty string.
    EXPECT_EQ(message.value("UserMessage"), "");
    EXPECT_EQ(message.value("ErrorDetails").toObject().value("message"), "Sync failed");
    EXPECT_EQ(message.value("User").toObject().value("Name"), "jane@example.com");
    EXPECT_EQ(message.value("Versions").toArray().at(0).toObject().value("Name"), "Application");
    EXPECT_TRUE(message.value("Device").isObject());
    EXPECT_THAT(received[0].ArchiveEntries, ElementsAre("log.1.txt", "log.txt"));
    EXPECT_FALSE(logging->IsExtendedLogEnabled());
    // The task may complete while the page is still leaving the screen, so the page's removal and
    // the snackbar are waited for instead of being checked at once.
    window.WaitUntilGone("DiagnosticReportPage");
    WaitUntil([&] { return !views->Snackbars.isEmpty(); });
    EXPECT_THAT(views->Snackbars, ElementsAre("Diagnostic data was sent successfully"));
}

TEST_P(DiagnosticReportPageTest, FromTheFeedbackPageAnEmptyDescriptionIsWarnedOfFirst) {
    const Task<> shown = OpenAsync({}, true);
    // "Back", and the warning closed without a choice, leave the page as it was.
    for (const QString& choice : {u"stay"_s, QString()}) {
        SCOPED_TRACE(choice.toStdString());
        views->Choice = choice;
        // The fake's list grows across the rounds, so each round waits for its own entry: from 0
        // to 1 for "stay", then from 1 to 2 for the null choice.
        const qsizetype warnings = views->SelectionDialogs.size();
        window.Click("SendReportBtn");
        WaitUntil([&] { return views->SelectionDialogs.size() == warnings + 1; });
        EXPECT_EQ(views->SelectionDialogs.last(), "Description missing");
        const QList<DialogOption> offered = views->OfferedOptions.last();
        // An assertion that ends the test, because the lines below index both entries.
        ASSERT_EQ(offered.size(), 2);
        EXPECT_EQ(offered[0].Caption, "Send anyway");
        EXPECT_EQ(offered[0].Id, "leave");
        EXPECT_TRUE(offered[0].IsDestruction);
        EXPECT_EQ(offered[1].Caption, "Back");
        EXPECT_EQ(offered[1].Id, "stay");
        EXPECT_TRUE(offered[1].IsCancel);
        EXPECT_TRUE(window.IsShown("DiagnosticReportPage"));
    }

    // The ids speak of the page and not of the report: "leave" belongs to "Send anyway" and lets
    // the upload go, "stay" belongs to "Back".
    views->Choice = u"leave"_s;
    window.Click("SendReportBtn");
    AwaitCompletion(shown);
    const QList<DevHub::ReceivedReport> received = backend.Reports().Received();
    ASSERT_EQ(received.size(), 1) << "nothing went before Send anyway";
    EXPECT_EQ(received[0].Message.value("UserMessage"), "");
    // This also holds when the field is missing, as toObject() then yields an empty object.
    EXPECT_TRUE(received[0].Message.value("ErrorDetails").toObject().isEmpty());
}

TEST_P(DiagnosticReportPageTest, ARefusedReportSaysSoAndKeepsThePageAndItsText) {
    // Used up by a single request to the report path: the first click gets status 400, and the
    // second one further down goes through.
    backend.Faults().Next({DevHub::Paths::Report}, DevHub::Fault::Status(400));
    const Task<> shown = OpenAsync({}, true);
    // Low in the box, below the line that the placeholder takes.
    const QRectF box = window.BoundsOf("descriptionBox");
    window.ClickAt({box.center().x(), box.bottom() - 12});
    window.Type(u"The pump order will not close"_s);
    window.Click("SendReportBtn");
    // The refusal appears in the window's own reportSnackbar, whereas the success message of the
    // first test goes through the fake view services.
    WaitUntil([&] { return window.IsShown("singleMessage.text", window.Find("reportSnackbar")); });
    EXPECT_EQ(window.TextOf(window.Find("singleMessage.text", window.Find("reportSnackbar"))),
              "Sending failed. Please try again later.");
    EXPECT_TRUE(views->SelectionDialogs.isEmpty()) << "a description was given";
    // Only a report that went out switches extended logging off, so after a refusal the log stays
    // verbose for the next attempt.
    EXPECT_TRUE(logging->IsExtendedLogEnabled());
    EXPECT_EQ(window.Property("ErrorDescriptionEditor", "text").toString(), u"The pump order will not close");
    EXPECT_TRUE(log.Contains("Sending log returned Bad Request (400)."));
    // The text counts as shown before the snackbar is fully opaque, so the screenshot waits for
    // the end of the fade.
    WaitUntil([&] { return window.Find("Snackbar", window.Find("reportSnackbar"))->opacity() == 1; });
    window.SaveScreenshot(u"diagnostic_report/refused-"_s + FormName());

    // Again while the message is still on display.
    window.Click("SendReportBtn");
    // Completion shows that the second click reached the button although the snackbar was still
    // up.
    AwaitCompletion(shown);
    // On an empty list value(0) gives a default entry, so a report that never arrived fails the
    // comparison instead of reading out of bounds.
    EXPECT_EQ(backend.Reports().Received().value(0).Message.value("UserMessage"), "The pump order will not close");
}

TEST_P(DiagnosticReportPageTest, ALogFileOpensInTheViewerAsAFinishedUploadUnderItsName) {
    // Nothing closes the report in this test, so its task is never awaited and the page goes down
    // with the window.
    const Task<> shown = OpenAsync({}, false);
    window.Click("log.txt");
    WaitUntil([&] { return !viewer->shown.empty(); });
    ASSERT_EQ(viewer->shown.size(), 1u);
    EXPECT_EQ(viewer->shown[0].Title, u"log.txt");
    EXPECT_TRUE(viewer->shown[0].IsModal) << "on top of the modal report";
    const IAttachmentHandler& file = *viewer->shown[0].Handler;
    EXPECT_EQ(file.Uid(), u"<staticFile>");
    // Compared as file locations and not as strings, so a different spelling of the same path does
    // not matter.
    EXPECT_EQ(QFileInfo(file.File()), QFileInfo(Logs() + u"/log.txt"_s));
    EXPECT_EQ(file.FileExtension(), u"txt");
    EXPECT_EQ(file.Status(), IAttachmentHandler::StatusTypes::Finished);
    EXPECT_EQ(file.Direction(), IAttachmentHandler::DirectionTypes::Upload);
    // The cast is needed because `file` is a const reference. The exception has to leave the call
    // itself, since nobody awaits the returned task.
    EXPECT_THROW(const_cast<IAttachmentHandler&>(file).StartDownloadAsync(), NotSupportedException);
}

TEST_P(DiagnosticReportPageTest, WhileTheReportIsOnItsWayNoKeyOrClickReachesThePage) {
    DevHub::Gate held;
    // The upload stops at the gate until held.Open() below, which keeps the page in its sending
    // state for as long as the checks need.
    backend.Faults().Next({DevHub::Paths::Report}, DevHub::Fault::Held(held));
    const Task<> shown = OpenAsync({}, false);
    const QRectF box = window.BoundsOf("descriptionBox");
    window.ClickAt({box.center().x(), box.bottom() - 12});
    window.Type(u"Pump"_s);
    window.Click("SendReportBtn");
    // Both conditions count: the request has arrived at the backend, and the popup has reached its
    // final progress, so the input that follows meets the page in its blocked state.
    WaitUntil([&] { return held.IsReached() && window.Property("sendingPopup", "progress").toDouble() == 1.0; });
    window.SaveScreenshot(u"diagnostic_report/sending-"_s + FormName());

    // Had these keys reached the editor, its text would read "Pump 4711" in the check below.
    window.Type(u" 4711"_s);
    // Tab moves the focus and Space presses what holds it, so the rounds would trigger a control
    // that the keyboard could still reach.
    for (int stop = 0; stop < 8; ++stop) {
        window.PressKey(Qt::Key_Tab);
        window.PressKey(Qt::Key_Space);
    }
    window.PressKey(Qt::Key_Escape);
    // A second send that got through would show up as a second report once the gate is open.
    window.Click("SendReportBtn");
    EXPECT_EQ(window.Property("ErrorDescriptionEditor", "text").toString(), u"Pump");
    EXPECT_TRUE(window.IsShown("DiagnosticReportPage"));

    held.Open();
    AwaitCompletion(shown);
    const QList<DevHub::ReceivedReport> received = backend.Reports().Received();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].Message.value("UserMessage"), "Pump");
}

// Test names must be unique within a suite, and the generator looks at the idiom alone. Another
// size with an idiom already listed needs a name of its own.
INSTANTIATE_TEST_SUITE_P(Forms, DiagnosticReportPageTest,
                         testing::Values(TestWindowOptions{.Size = {1280, 800}},
                                         TestWindowOptions{.Size = {390, 800}, .Idiom = FormFactor::Phone}),
                         [](const auto& info) { return info.param.Idiom == FormFactor::Phone ? "Phone" : "Desktop"; });

TEST(DiagnosticReportDialogProviderTest, WithoutAFileManagerThePageFailsByTheServicesName) {
    const auto reports = std::make_shared<DiagnosticReportDialogProvider>(
        std::make_shared<FakeAuthentication>(), std::make_shared<AttachmentManagerStub>(), nullptr,
        std::make_shared<HttpClientProvider>(), std::vector<std::shared_ptr<IApplicationInfoDetailsProvider>>{},
        nullptr, nullptr, nullptr, DiagnosticReportDialogProvider::Options{});
    // The page falls back on this service when the provider was given no file manager, so one left
    // registered by an earlier test would hide the failure.
    ASSERT_FALSE(Service::FileManager.IsSet());
    try {
        Await(reports->ShowDialogAsync({}, false));
        FAIL() << "the page opened";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(
            error.what(),
            "Service.FileManager is not set! Make sure it is initialized in the Service class before it is used.");
    }
}

} // namespace
} // namespace Korvid
