/*
 * Calls the report module from scripts and checks its two jobs: turning a text into a stored
 * attachment, and reading a template's source from a file or a web address. The fixture lays out a
 * data folder, the package folder inside it, a temporary folder and an attachment folder below one
 * temporary directory, and hands the same HTTP client provider to the file manager and the
 * service. Scripts build their paths from the global `data`, so the tests can aim at files inside
 * and outside the package folder. What was stored is read from the attachment store, and what was
 * requested from a local server.
 */
#include "script_api/report/CustomizingReportService.h"

#include "foundation/guid/GuidService.h"
#include "platform/files/FileManager.h"
#include "platform/http/HttpClientProvider.h"
#include "script_api/files/FakeAttachmentStore.h"
#include "support/http/StubHttpServer.h"
#include "support/scripting/TestEngine.h"
#include "support/services/ScopedService.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

class ReportModule : public testing::Test {
protected:
    ReportModule() {
        // Creating the package folder creates the data folder as well, because it lies two levels
        // inside it.
        QDir().mkpath(Package());
        js.Register(std::make_shared<CustomizingReportService>(
            std::make_shared<FileManager>(Data(), http), attachments, http,
            CustomizingReportService::Options{.TemporaryFolder = Temporary(), .PackageFolder = Package()}));
        js.SetGlobal(u"data"_s, Data());
        js.SetGlobal(u"outside"_s, root.path());
        js.Load(u"var report = require('report/vExperimental');"_s);
    }

    QString Data() const { return root.filePath(u"data"_s); }
    QString Package() const { return root.filePath(u"data/customizing/package"_s); }
    QString Temporary() const { return root.filePath(u"temp"_s); }

    // Declared first because the attachment store's initializer already takes a path from it, and
    // because members are destroyed in reverse order: the directory is removed only after the
    // objects that work in it are gone.
    QTemporaryDir root;
    std::shared_ptr<HttpClientProvider> http = std::make_shared<HttpClientProvider>();
    ScopedService guids{Service::GuidService, std::make_shared<GuidService>()};
    std::shared_ptr<FakeAttachmentStore> attachments =
        std::make_shared<FakeAttachmentStore>(root.filePath(u"attachments"_s));
    TestEngine js;
};

TEST_F(ReportModule, MakesEachReportANewAttachmentAndLeavesNoTemporaryFile) {
    const Value first = js.Eval(u"await report.createReportAttachmentAsync('<p>ä</p>', 'html')"_s);
    // The content is the same and only the module name differs, so two different values show that
    // neither call reuses the other's attachment.
    const Value second = js.Eval(u"await require('report/internal').createReportAttachmentAsync('<p>ä</p>', 'html')"_s);
    EXPECT_NE(first["$binaryData"], second["$binaryData"]);
    EXPECT_TRUE(first["$binaryData"].AsString().endsWith(u".html"_s));
    // The size counts UTF-8 bytes, not characters: 3 for the opening tag, 2 for ä and 4 for the
    // closing tag make 9.
    EXPECT_EQ(first["ContentSize"].AsDouble(), 9);
    EXPECT_TRUE(first["Title"].IsUndefined());
    EXPECT_TRUE(QDir(Temporary()).isEmpty());

    // An extension that can be no part of a file name is refused by what is wrong with it, and nothing is written.
    const std::pair<const char*, const char*> refused[] = {
        {"'../html'", "The file extension '../html' must not contain a directory separator."},
        {"'ht\\0ml'", "The file extension must not contain a NUL character."},
        {"'x'.repeat(300)", "The file extension of 300 characters is too long for a file name."},
    };
    // The table holds script expressions, not finished values. The doubled backslash lets the
    // script itself turn \0 into a NUL, and repeat(300) builds the long extension there.
    for (const auto& [extension, message] : refused)
        EXPECT_EQ(js.ErrorOf(Format("await report.createReportAttachmentAsync('x', {})", extension)), message)
            << extension;
    // Without its content the report was an empty file, stored as if it had been written.
    for (const char* content : {"undefined", "null"})
        EXPECT_EQ(js.ErrorOf(Format("await report.createReportAttachmentAsync({}, 'html')", content)),
                  "The report's content is missing: createReportAttachmentAsync needs it as a text, not null or "
                  "undefined.")
            << content;
    for (const char* extension : {"undefined", "null"})
        EXPECT_EQ(js.ErrorOf(Format("await report.createReportAttachmentAsync('x', {})", extension)),
                  "The report's file extension is missing: createReportAttachmentAsync needs it as a text such as "
                  "'html', not null or undefined.")
            << extension;
    // Still the two attachments from the start: the seven refused calls stored nothing and left
    // nothing in the temporary folder.
    EXPECT_EQ(attachments->Saved.size(), 2);
    EXPECT_TRUE(QDir(Temporary()).isEmpty());
}

TEST_F(ReportModule, ReadsTemplatesFromThePackageAndTheWebButNotFromTheDataFolder) {
    {
        // The block ends the QFile's life, which flushes and closes it before a script reads the
        // template.
        QFile file(Package() + u"/template.html"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<h1>{{title}}</h1>");
    }
    {
        QFile file(Data() + u"/settings.json"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{}");
    }
    EXPECT_EQ(js.Eval(u"await report.readTemplateSourceAsync(data + '/customizing/package/template.html')"_s),
              Value("<h1>{{title}}</h1>"));
    EXPECT_EQ(js.ErrorOf(u"await report.readTemplateSourceAsync(data + '/settings.json')"_s),
              "access to app internal files is forbidden");
    // This path begins with the package folder as text, but its two `..` steps lead back to
    // data/settings.json. The check therefore has to look at the resolved path, not at the prefix
    // as given.
    EXPECT_EQ(js.ErrorOf(u"await report.readTemplateSourceAsync(data + '/customizing/package/../../settings.json')"_s),
              "access to app internal files is forbidden");
    // The package's folder is open as a whole path segment only: a sibling that starts with its name is not.
    QDir().mkpath(Package() + u"X"_s);
    {
        QFile file(Package() + u"X/template.html"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<h1>other</h1>");
    }
    EXPECT_EQ(js.ErrorOf(u"await report.readTemplateSourceAsync(data + '/customizing/packageX/template.html')"_s),
              "access to app internal files is forbidden");

    // A session of the application's own on that host stays behind.
    StubHttpServer server;
    server.On("/session", StubHttpServer::Answer(200, "", {"Set-Cookie: session=secret; Path=/"}));
    // The application's own client picks up the cookie here. With Path=/ on the same host it would
    // also fit the template request below, so its absence there shows that the two do not share
    // their cookies.
    Await(http->GetHttpClient()->GetAsync(server.Url(u"/session"_s)));
    server.On("/template", StubHttpServer::Answer(200, "<b>web</b>", {"Content-Type: text/html"}));
    js.SetGlobal(u"address"_s, server.Url(u"/template"_s).toString());
    EXPECT_EQ(js.Eval(u"await report.readTemplateSourceAsync(address)"_s), Value("<b>web</b>"));
    // The last request is the one for the template; header names are looked up in lower case.
    EXPECT_FALSE(server.Requests.last().Headers.contains("cookie"));
}

} // namespace
} // namespace Korvid
