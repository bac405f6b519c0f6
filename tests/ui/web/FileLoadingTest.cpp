/*
 * Tests a web view that hands one local file to a viewer page, either for the page to fetch or as
 * text passed to a JavaScript function. The fixture writes files into the window's data folder,
 * shows the viewer page and counts its "shown" messages, while the page keeps what it received in
 * a list of the same name. HeldFiles can delay a read, which lets the tests choose the order in
 * which two reads answer. FakeViewServices records the error pages.
 */
#include "foundation/values/Json.h"
#include "framework/support/Format.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "platform/files/FileManager.h"
#include "support/core/Await.h"
#include "support/navigation/FakeViewServices.h"
#include "support/services/ScopedService.h"
#include "ui/web/HybridWebViewWithFileLoading.h"
#include "ui/web/WebTest.h"

namespace Korvid {
namespace {

/// The files of the data folder, of which the next read of a text can be held: it then gives what the file held when
/// it was read.
class HeldFiles final : public FileManager {
public:
    using FileManager::FileManager;

    Task<QString> ReadAllTextFromFileAsync(QString path, std::optional<ReadLimit> limit) override {
        QString text = co_await FileManager::ReadAllTextFromFileAsync(std::move(path), std::move(limit));
        // The held task is taken out before it is awaited. So one read at most is held, the next
        // one passes freely, and an empty Held tells a test that the read already has its text.
        if (const std::optional<TaskCompletionSource<>> held = std::exchange(Held, std::nullopt))
            co_await held->GetTask();
        co_return text;
    }

    // Set this before the read that is to wait, and complete the source to let that read go on.
    std::optional<TaskCompletionSource<>> Held;
};

class WebFileLoading : public WebTest {
protected:
    QString Write(const QString& name, const QByteArray& content) {
        const QString path = Window.DataPath() + u'/' + name;
        Await(Service::FileManager->WriteToFileAsync(path, content));
        return path;
    }

    // Returns once the page has reported for the first time, so it suits only cases in which the
    // page does report. The tests that hold a read or expect no report call Show themselves.
    void ShowViewer(const QString& path, const QString& jsFunctionName = {}) {
        Show("HybridWebViewWithFileLoading { functionName: 'show'; contentType: 'application/pdf' }",
             {{"uri", LocalContent::GetNativeAssetsUrlPath({"viewer", "viewer.html"})},
              {"fileUri", path},
              {"jsFunctionName", jsFunctionName}});
        View->Bridge().RegisterCallback("shown", [this](const QString&) { ++Shown; });
        WaitUntil([&] { return Shown == 1; });
    }

    // A JSON string is a valid JavaScript literal as well, so the address can be put straight into
    // a script.
    static QString Quoted(const QUrl& url) { return ToJsonString(url.toString(QUrl::FullyEncoded)); }

    int Shown = 0;
    std::shared_ptr<FakeViewServices> Views = std::make_shared<FakeViewServices>();
    // Members are built in the order of their declaration, so each fake has to stand before the
    // scoped service that puts it in place.
    ScopedService ViewService{Service::ViewServices, Views};
    std::shared_ptr<HeldFiles> FileAccess = std::make_shared<HeldFiles>(Window.DataPath());
    ScopedService Files{Service::FileManager, FileAccess};
};

TEST_F(WebFileLoading, ThePageGetsItsFileAndNoOther) {
    const QString database = Write("data.db", "customers");
    // The name is full of characters that mean something in an address, such as %, +, & and #. One
    // that is escaped wrongly would lead to another file or to none.
    const QString manual = Write("Größe 100% a+b&c#1.pdf", "manual");
    ShowViewer(manual);
    EXPECT_EQ(Eval("shown"), Value(ValueList{"application/pdf manual"}));

    // Tries a neighbour of the shown file, a way to it through "..", an empty path, a plain file
    // address, an encoded ".." out of the packaged files and a packaged file that does not exist.
    for (const QUrl& url :
         {LocalContent::GetFileUrlForBrowser(database), LocalContent::GetFileUrlForBrowser(manual + "/../data.db"),
          LocalContent::GetFileUrlForBrowser(""), QUrl::fromLocalFile(database),
          LocalContent::PackagedUrl("..%2FKorvid/Web/html/host.js"), LocalContent::PackagedUrl("none.js")})
        EXPECT_EQ(Eval(Format("await get({})", Quoted(url))), "failed") << url.toString();
    EXPECT_THAT(Views->ErrorPages, testing::IsEmpty());
}

TEST_F(WebFileLoading, AnotherSiteCannotEmbedTheFile) {
    const QString path = Write("notes.js", "var leaked = true;");
    ShowViewer(path);
    // Served as a script, the file would run wherever it could be embedded, so a wrong content
    // type cannot be the reason for a refusal.
    View->setProperty("contentType", "text/javascript");
    // Resolves on error as well as on load, since a refused script would otherwise leave the await
    // hanging. The doubled braces are Format's way to write single ones.
    const QString embed =
        Format("await new Promise(resolve => document.head.append(Object.assign(document.createElement('script'), "
               "{{ src: {}, onload: resolve, onerror: resolve }}))), typeof leaked",
               Quoted(LocalContent::GetFileUrlForBrowser(path)));
    // The viewer page itself may embed the file: the script runs and the variable is a boolean.
    // This shows that the same expression can succeed before it is tried from another site.
    EXPECT_EQ(Eval(embed), "boolean");

    Serve("/", "<p>");
    Open("/");
    EXPECT_EQ(Eval(embed), "undefined");
    EXPECT_EQ(Shown, 1);
}

TEST_F(WebFileLoading, LoadTextGetsTheTextAndAFileThatComesAfterTheLoadAtOnceAndAgainAtTheNext) {
    // The three leading bytes are a UTF-8 byte order mark, which must not reach the page, while
    // the line break and the quotes must.
    ShowViewer(Write("first.txt", "\xEF\xBB\xBFline 1\r\nline \"2\" ü"), "loadText");
    EXPECT_EQ(Eval("shown"), Value(ValueList{"line 1\r\nline \"2\" ü"}));

    // The page has loaded and does not load again by itself.
    View->setProperty("fileUri", Write("second.txt", "second"));
    // The document is still the same one, so its list keeps the first text and gains the second.
    WaitUntil([&] { return Shown == 2; });
    EXPECT_EQ(Eval("shown"), Value(ValueList{"line 1\r\nline \"2\" ü", "second"}));

    View->Reload();
    WaitUntil([&] { return Shown == 3; });
    // Reloading starts a new document with an empty list, and it gets the current file, not the
    // first.
    EXPECT_EQ(Eval("shown"), Value(ValueList{"second"}));
}

TEST_F(WebFileLoading, AnOlderReadOfTheTextGivesWayToTheNewerOneAndToANewFile) {
    const QString path = Write("notes.txt", "before");
    const TaskCompletionSource<> firstRead;
    // The read keeps its own copy of the source, and completing firstRead later releases it, as
    // both stand for one task.
    FileAccess->Held = firstRead;
    Show("HybridWebViewWithFileLoading { functionName: 'show'; contentType: 'text/plain' }",
         {{"uri", LocalContent::GetNativeAssetsUrlPath({"viewer", "viewer.html"})},
          {"fileUri", path},
          {"jsFunctionName", "loadText"}});
    View->Bridge().RegisterCallback("shown", [this](const QString&) { ++Shown; });
    // Only now has the first read taken in "before". Writing the new content earlier could let it
    // read "after" and prove nothing.
    WaitUntil([&] { return !FileAccess->Held; });

    // The page asks again once the file has changed; the first read, of what it held before, answers last.
    Write("notes.txt", "after");
    const auto viewer = qobject_cast<HybridWebViewWithFileLoading*>(View);
    // Starts a second read, which is not held because Held is empty by now. It delivers "after"
    // while the first still waits.
    viewer->ShowFile();
    WaitUntil([&] { return Shown == 1; });
    // The first read ends last and brings "before". The work it queues has to run before the
    // check, or a late delivery would go unnoticed.
    firstRead.SetCompleted();
    RunQueuedWork();
    EXPECT_EQ(Eval("shown"), Value(ValueList{"after"}));

    // A new file overtakes the read of the one before, which answers after it.
    const TaskCompletionSource<> held;
    FileAccess->Held = held;
    viewer->ShowFile();
    WaitUntil([&] { return !FileAccess->Held; });
    // Changing the file starts a read of its own while the one of notes.txt is held, so "other"
    // arrives first and the late "after" must be dropped.
    viewer->SetFileUri(Write("other.txt", "other"));
    WaitUntil([&] { return Shown == 2; });
    held.SetCompleted();
    RunQueuedWork();
    EXPECT_EQ(Eval("shown"), Value(ValueList{"after", "other"}));
    EXPECT_THAT(Views->ErrorPages, testing::IsEmpty());
}

TEST_F(WebFileLoading, AMissingFileFailsTheRequestAndShowsTheErrorPage) {
    ShowViewer(Window.DataPath() + "/gone.pdf");
    // The page reports here too, since its request fails, and so ShowViewer returns.
    EXPECT_EQ(Eval("shown"), Value(ValueList{"failed"}));
    ASSERT_EQ(Views->ErrorPages.size(), 1);
    EXPECT_TRUE(Views->ErrorPages[0].startsWith("There was an error opening this PDF file. |")) << Views->ErrorPages[0];
}

TEST_F(WebFileLoading, AMissingTextShowsTheErrorPageRatherThanAnEmptyPage) {
    Show("HybridWebViewWithFileLoading { functionName: 'show'; contentType: 'text/plain' }",
         {{"uri", LocalContent::GetNativeAssetsUrlPath({"viewer", "viewer.html"})},
          {"fileUri", Window.DataPath() + "/gone.txt"},
          {"jsFunctionName", "loadText"}});
    // With loadText the page is never called when the file is missing, so the error page is the
    // thing to wait for.
    WaitUntil([&] { return !Views->ErrorPages.isEmpty(); });
    EXPECT_TRUE(Views->ErrorPages[0].startsWith("There was an error opening this file.|")) << Views->ErrorPages[0];
    EXPECT_EQ(Eval("shown"), Value(ValueList{})) << "the page is not handed an empty text";
}

} // namespace
} // namespace Korvid
