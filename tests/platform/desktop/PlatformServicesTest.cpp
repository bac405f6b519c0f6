/*
 * Runs PlatformServiceProvider against a fake desktop that records what it is asked for and
 * answers as the test has set it. The provider turns to the launcher for addresses and mail
 * drafts, and to the host for dialogs, sharing, snackbars and redirect addresses. Failures are
 * followed through the task's result or exception, the log and the snackbar. SystemBrowser uses
 * the same fake, while the last test starts a registered application through DesktopLauncher.
 */
#include "framework/tasks/Executor.h"
#include "platform/TestFolder.h"
#include "platform/desktop/DesktopLauncher.h"
#include "platform/desktop/FilePicking.h"
#include "platform/desktop/IPlatformHost.h"
#include "platform/desktop/PlatformServiceProvider.h"
#include "platform/desktop/SystemBrowser.h"
#include "support/core/Await.h"
#include "support/core/ExpectThrows.h"
#include "support/desktop/RecordingDesktopHandler.h"
#include "support/logging/LogCapture.h"

#include <QStandardPaths>

namespace Korvid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays the launcher and the host in one object. OpenAsync and ShareFileAsync record the call
// first and then deliver a preset exception through the returned task.
struct Desktop final : ILauncher, IPlatformHost {
    Task<bool> OpenAsync(QUrl uri) override {
        Opened.append(uri.toString(QUrl::FullyEncoded));
        if (OpenFailure)
            std::rethrow_exception(OpenFailure);
        co_return HasApplication;
    }

    void ShowSnackbar(const QString& text) override { Snackbars.append(text); }
    void TrackExternalApp(const QString& name) override { Tracked.append(name); }
    Task<std::optional<QUrl>> CreateSafeAuthenticatedRedirectUrlAsync(QString) override { co_return Answer; }

    Task<std::optional<QUrl>> PickFileAsync(FilePickerOptions options) override {
        // The provider has to bring its dialogs to the UI thread, even for callers on the pool.
        EXPECT_TRUE(Executor::Ui()->IsCurrent());
        Picker = options;
        co_return Answer;
    }

    Task<std::optional<ShareTarget>> ChooseShareTargetAsync(QString title) override {
        EXPECT_TRUE(Executor::Ui()->IsCurrent());
        ShareDialogs.append(title);
        co_return Choice;
    }

    Task<> ShareFileAsync(ShareTarget target, QString path, QString title) override {
        Shared.append(Format("{} {} {}", int(target), path, title));
        if (ShareFailure)
            std::rethrow_exception(ShareFailure);
        co_return;
    }

    bool HasApplication = true;
    // Serves both as the redirect address and as the picked file; empty means that there is none.
    std::optional<QUrl> Answer;
    std::optional<ShareTarget> Choice;
    std::exception_ptr ShareFailure, OpenFailure;
    QStringList ShareDialogs, Shared;
    QStringList Opened, Snackbars, Tracked;
    FilePickerOptions Picker;
};

class PlatformServicesTest : public testing::Test {
protected:
    PlatformServicesTest() { services.SetHost(desktop); }

    QByteArray OpenedDraft() const { return ReadFileBytes(QUrl(desktop->Opened.last()).toLocalFile()); }

    TestFolder folder;
    LogCapture log;
    std::shared_ptr<Desktop> desktop = std::make_shared<Desktop>();
    // Declared last: it is built from folder and desktop, and it is destroyed before them and the
    // log.
    PlatformServiceProvider services{desktop, folder("temp")};
};

TEST_F(PlatformServicesTest, HandsAddressesToTheDesktop) {
    Await(services.NavigateToAsync(QUrl("geo:48.1,11.5?q=Main%20St")));
    // Blanks and # are percent-encoded; a bare # would begin the address's fragment and cut the
    // number short.
    Await(services.CallPhoneAsync("+49 89 *21#"));
    // Answer is still empty, so there is no redirect address and nothing is opened. With an
    // answer, that address is opened in place of the requested one.
    EXPECT_FALSE(Await(services.StartDownloadAsync("", QUrl("https://host/signed-out"), "")));
    desktop->Answer = QUrl("https://host/door");
    EXPECT_TRUE(Await(services.StartDownloadAsync("", QUrl("https://host/file"), "")));

    EXPECT_THAT(desktop->Opened,
                ElementsAre("geo:48.1,11.5?q=Main%20St", "tel:+49%2089%20*21%23", "https://host/door"));
    EXPECT_THAT(desktop->Tracked, ElementsAre("Map", "Phone"));
    // The scheme's case does not matter, and a host named tel is no scheme.
    EXPECT_TRUE(services.IsSpecialUrlScheme(QUrl("MAILTO:a@b.c")));
    EXPECT_FALSE(services.IsSpecialUrlScheme(QUrl("https://tel")));
    EXPECT_THAT(desktop->Snackbars, IsEmpty());
}

TEST_F(PlatformServicesTest, AnAddressThatNoApplicationOpensIsToldToTheUserAndTheTaskStillSucceeds) {
    const struct {
        std::function<Task<>()> Open;
        const char* Shown;
    } cases[] = {
        {[&] { return services.CallPhoneAsync("+49 89 21"); }, "The call could not be started."},
        {[&] { return services.NavigateToAsync(QUrl("geo:0,0?q=Main%20St")); },
         "The route could not be shown on a map."},
        {[&] { return services.NavigateToAsync(QUrl("mailto:ada@pump.example")); },
         "The message could not be created."},
        {[&] { return services.NavigateToAsync(QUrl("https://host/manual")); }, "The address could not be opened."},
    };
    // With a null failure the launcher answers false; with the other it throws. Both must end in
    // the same text for the user, which depends on the address's scheme.
    const std::exception_ptr failures[] = {nullptr, std::make_exception_ptr(IOException("The handler crashed"))};
    for (const std::exception_ptr& failure : failures) {
        desktop->HasApplication = false;
        desktop->OpenFailure = failure;
        for (const auto& [open, shown] : cases) {
            Await(open());
            WaitUntil([&] { return !desktop->Snackbars.isEmpty(); });
            EXPECT_EQ(desktop->Snackbars.takeFirst(), shown);
        }
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warn, "No application opens 'geo:' addresses."));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The handler crashed"));
}

TEST_F(PlatformServicesTest, SharesAFileTheWayTheUserChooses) {
    // A title of nothing but blanks ends the call before the dialog.
    EXPECT_FALSE(Await(services.ShareContentAsync("/a/untitled.pdf", " \t")));
    EXPECT_THAT(desktop->ShareDialogs, IsEmpty());

    EXPECT_FALSE(Await(services.ShareContentAsync("/a/b.pdf", "Report")));
    // Without a choice, as above, nothing is shared. Saving a copy returns false as well, so
    // Shared is what tells the two apart.
    desktop->Choice = ShareTarget::SaveCopy;
    EXPECT_FALSE(Await(services.ShareContentAsync("/a/b.pdf", "Report")));

    EXPECT_THAT(desktop->ShareDialogs, ElementsAre("Report", "Report"));
    EXPECT_THAT(desktop->Shared, ElementsAre("2 /a/b.pdf Report"));
    EXPECT_THAT(desktop->Snackbars, IsEmpty());
}

TEST_F(PlatformServicesTest, AShareThatFailsIsLoggedAndShownToTheUser) {
    desktop->Choice = ShareTarget::Mail;
    // NotSupportedException has a text of its own, while the IOException gets the general one. In
    // both cases the task returns false instead of throwing.
    const struct {
        std::exception_ptr Failure;
        const char* Shown;
    } cases[] = {
        {std::make_exception_ptr(NotSupportedException("No mail portal")),
         "This desktop does not offer that way of sharing."},
        {std::make_exception_ptr(IOException("Unreadable")), "The file could not be shared."},
    };
    for (const auto& [failure, shown] : cases) {
        desktop->ShareFailure = failure;
        EXPECT_FALSE(Await(services.ShareContentAsync("/a/b.pdf", "Report")));
        WaitUntil([&] { return !desktop->Snackbars.isEmpty(); });
        EXPECT_EQ(desktop->Snackbars.takeFirst(), shown);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Fatal, "No mail portal"));
    EXPECT_TRUE(log.Contains(LogLevel::Fatal, "Unreadable"));
}

TEST_F(PlatformServicesTest, LaunchingTellsWhetherAnApplicationTookTheAddress) {
    EXPECT_TRUE(Await(services.LaunchByUriAsync(QUrl("app://open?sid=SECRET"))));
    desktop->HasApplication = false;
    EXPECT_FALSE(Await(services.LaunchByUriAsync(QUrl("app://open"))));

    EXPECT_TRUE(log.Contains(LogLevel::Warn, "Uri scheme is not supported."));
    // The log must not repeat the address, because its query can hold private data.
    EXPECT_FALSE(log.Contains("SECRET"));
}

TEST_F(PlatformServicesTest, TheSystemBrowserFailsWhenThereIsNone) {
    SystemBrowser browser(desktop);
    Await(browser.OpenAsync(QUrl("https://host/a?code=1")));
    EXPECT_THAT(desktop->Opened, ElementsAre("https://host/a?code=1"));

    desktop->HasApplication = false;
    // Unlike LaunchByUriAsync, which returns false, the browser throws.
    EXPECT_THROWS(Await(browser.OpenAsync(QUrl("https://host/a"))), IOException, "No application opens 'https:'");
    // So does a download, and its message keeps the signed-in address out.
    desktop->Answer = QUrl("https://host/door?code=SECRET");
    EXPECT_THROWS(Await(services.StartDownloadAsync("", QUrl("https://host/file"), "")), IOException,
                  "No application opens 'https:' addresses.");
}

TEST_F(PlatformServicesTest, OpensAMailAsAnUnsentMessage) {
    // The line break in Subject must not begin a Bcc header, so the whole subject is written as
    // one base64 word. The lone \n of Body becomes \r\n in the text part.
    Await(services.SendEmailAsync({.Subject = "Hi\r\nBcc: x@y.z",
                                   .Body = "one\ntwo",
                                   .To = {{"a@b.c", "Müller, A."}, {"d@e.f"}},
                                   .Cc = {{"g@h.i", "Office"}},
                                   .AttachmentPaths = {folder.Write("grün 1.pdf", "%PDF")}}));

    const QByteArray draft = OpenedDraft();
    // The boundary is the first quoted text of the draft. It is replaced by B, and the line ends
    // by plain ones, to allow the comparison with a fixed text.
    const QByteArray boundary = draft.split('"').at(1);
    EXPECT_EQ(QByteArray(draft).replace(boundary, "B").replace("\r\n", "\n").toStdString(), R"(X-Unsent: 1
MIME-Version: 1.0
To: =?UTF-8?B?TcO8bGxlciwgQS4=?= <a@b.c>,
 <d@e.f>
Cc: Office <g@h.i>
Subject: =?UTF-8?B?SGkNCkJjYzogeEB5Lno=?=
Content-Type: multipart/mixed;
 boundary="B"

--B
Content-Type: text/plain; charset=UTF-8
Content-Transfer-Encoding: base64

b25lDQp0d28=

--B
Content-Type: application/pdf
Content-Disposition: attachment;
 filename*=UTF-8''gr%C3%BCn%201.pdf
Content-Transfer-Encoding: base64

JVBERg==

--B--
)");

    // A new provider on the same folder clears away the earlier draft; the attachment, which lies
    // outside temp, stays.
    const PlatformServiceProvider nextRun(desktop, folder("temp"));
    EXPECT_THAT(folder.Files(), ElementsAre("grün 1.pdf"));
}

TEST_F(PlatformServicesTest, ALongSubjectIsFoldedBetweenCharacters) {
    // The characters take two, two and three bytes in UTF-8, so thirty repetitions make 210 bytes,
    // too many for one encoded word of at most 75 characters.
    const QString subject = QString("äö€").repeated(30);

    Await(services.SendEmailAsync({.Subject = subject}));

    QString decoded;
    // 52 characters of base64 hold 39 bytes. A longer word would not match and leave a gap, and a
    // character cut between two words would come out damaged, since the words are decoded one by
    // one.
    for (const auto& word : QRegularExpression(R"(=\?UTF-8\?B\?(.{1,52})\?=)").globalMatch(OpenedDraft()))
        decoded += QString::fromUtf8(QByteArray::fromBase64(word.captured(1).toLatin1()));
    EXPECT_EQ(decoded, subject);
}

// Also to its caller, at Error: a desktop without a mail application is no fatal condition.
TEST_F(PlatformServicesTest, AMailThatFailsIsShownToTheUser) {
    const LogCapture log;
    // A line break in an address and a missing attachment stop the mail before the launcher is
    // asked; the empty mail further down gets that far and fails there.
    EXPECT_ANY_THROW(Await(services.SendEmailAsync({.To = {{"a@b.c\r\nBcc: x@y.z"}}})));
    EXPECT_ANY_THROW(Await(services.SendEmailAsync({.AttachmentPaths = {folder("missing.pdf")}})));
    EXPECT_THAT(desktop->Opened, IsEmpty());
    desktop->HasApplication = false;
    EXPECT_THROWS(Await(services.SendEmailAsync({})), Exception, "Mail application not available");
    EXPECT_TRUE(log.Messages(LogLevel::Fatal).isEmpty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, u"Mail application not available"_s)) << log.Text();

    ASSERT_EQ(desktop->Snackbars.size(), 3);
    EXPECT_TRUE(desktop->Snackbars[1].contains("missing.pdf"));
    EXPECT_EQ(desktop->Snackbars[2], "Mail could not be created\nError Message was:Mail application not available");
}

TEST_F(PlatformServicesTest, PicksAFileOfACategory) {
    EXPECT_EQ(Await(services.SelectFileFromGalleryAsync()), std::nullopt);
    EXPECT_EQ(desktop->Picker.FileTypeFilter.size(), 17);

    desktop->Answer = QUrl::fromLocalFile(folder("a.txt"));
    // Called from the pool so that the check in PickFileAsync proves the change to the UI thread.
    // The case of the category does not matter.
    EXPECT_EQ(Await(Executor::Pool()->RunAsync([&] { return services.SelectFileAsync("tEXT", "Import"); })),
              FileInfo(folder("a.txt")));
    EXPECT_THAT(desktop->Picker.FileTypeFilter, ElementsAre(".txt", ".json", ".csv", ".htm", ".html"));
    EXPECT_EQ(desktop->Picker.CommitButtonText, "Import");

    // An address that is no readable file is an error, whereas an empty answer gives nullopt.
    desktop->Answer = QUrl("nowhere://host/a.txt");
    EXPECT_THROW(Await(services.SelectFileAsync(std::nullopt, {})), IOException);
    EXPECT_THAT(desktop->Picker.FileTypeFilter, ElementsAre("*"));

    // A category may also be a number: 3 means PDF, while 9 matches none and lets every file
    // through, as a blank does. An unknown word falls back to the images.
    EXPECT_THAT(GetFilePickerFileTypes("3"), ElementsAre(".pdf"));
    EXPECT_THAT(GetFilePickerFileTypes("9"), ElementsAre("*"));
    EXPECT_THAT(GetFilePickerFileTypes(" "), ElementsAre("*"));
    EXPECT_EQ(GetFilePickerFileTypes("whatever"), GetFilePickerFileTypes("Images"));
}

TEST_F(PlatformServicesTest, PicksAnyFileStartingInTheUsersFolderForAKind) {
    // The pattern * comes first in each list, so a kind adds its types and sets the start folder
    // but excludes nothing. The value 7 is treated like None.
    const struct {
        PickerStartLocation Location;
        QStandardPaths::StandardLocation Folder;
        QStringList Types;
    } cases[] = {
        {PickerStartLocation::Images, QStandardPaths::PicturesLocation, {"*", ".gif", ".png", ".bmp", ".jpg", ".jpeg"}},
        {PickerStartLocation::Videos, QStandardPaths::MoviesLocation, {"*", ".mov", ".wmv", ".avi", ".mp4"}},
        {PickerStartLocation::Documents, QStandardPaths::DocumentsLocation, {"*"}},
        {PickerStartLocation::None, QStandardPaths::DesktopLocation, {"*"}},
        {PickerStartLocation(7), QStandardPaths::DesktopLocation, {"*"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(int(each.Location));
        EXPECT_EQ(Await(services.PickFromGalleryAsync(each.Location)), std::nullopt);
        EXPECT_EQ(desktop->Picker.StartFolder, QStandardPaths::writableLocation(each.Folder));
        EXPECT_EQ(desktop->Picker.FileTypeFilter, each.Types);
        EXPECT_EQ(desktop->Picker.CommitButtonText, "");
    }

    desktop->Answer = QUrl::fromLocalFile(folder("photo.jpg"));
    IPickerService& picker = services;
    EXPECT_EQ(Await(Executor::Pool()->RunAsync([&] { return picker.PickFromGalleryAsync(); })),
              FileInfo(folder("photo.jpg")));
}

TEST_F(PlatformServicesTest, GraphsTheRecentMemorySamples) {
    // One sample more than the graph holds: 151 calls give 150 marks in the last message logged.
    for (int i = 0; i < 151; ++i)
        EXPECT_GT(services.GetMemoryConsumption().WorkingSet, 1 << 20);
    qsizetype marks = 0;
    for (const QChar mark : QStringView(u"‾-_"))
        marks += log.Messages().last().count(mark);
    EXPECT_EQ(marks, 150);

    // Four rows of three marks make twelve levels from 100 to 210, ten apart: 200 lies one level
    // below the top, and 159 falls on level 5 counted from 0, the upper mark of the second row
    // from below. Labels are divided by 10 and cut, so 159 reads 15.
    EXPECT_THAT(MemoryHistory::DrawGraph({100, 210, 200, 159}, 4, 10),
                ElementsAre("  21 ‾- ", "        ", "       ‾ 15", "  10_   "));
    // Equal samples leave no span to scale by; both lie on the lowest level, and the same number
    // labels top and bottom.
    EXPECT_THAT(MemoryHistory::DrawGraph({7, 7}, 2, 1), ElementsAre("   7  ", "   7__ 7"));
}

TEST(DesktopLauncherTest, StartsTheRegisteredApplication) {
    const RecordingDesktopHandler desktop{{u"tel"_s}};
    const TestFolder folder;
    DesktopLauncher launcher;

    // An unknown scheme and a missing file give false rather than an exception.
    EXPECT_FALSE(Await(launcher.OpenAsync(QUrl("unheard-of:123"))));
    EXPECT_FALSE(Await(launcher.OpenAsync(QUrl::fromLocalFile(folder("missing.pdf")))));
    ASSERT_TRUE(Await(launcher.OpenAsync(QUrl("tel:1;$(id)'"))));

    // The address must arrive character for character, with nothing in it read as shell syntax.
    EXPECT_EQ(desktop.WaitForAddresses(1).value(0).toEncoded(), "tel:1;$(id)'");
}

} // namespace
} // namespace Korvid
