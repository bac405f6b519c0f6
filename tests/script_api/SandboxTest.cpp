/*
 * Runs one script against the real files, platform and network modules and checks the result
 * twice: in what the script was told, and in what reached the disk, the servers and the launcher.
 * One stub server plays sign-in and backend, a second one an unrelated service. The
 * HttpClientProvider that fetched the session cookie is the one given to the network module, so
 * the jar holds that cookie while the script makes its calls. Environment and files have to be in
 * place before the modules are registered.
 */
#include "platform/desktop/PlatformServiceProvider.h"
#include "platform/files/FileManager.h"
#include "platform/http/CookieContainer.h"
#include "platform/http/HttpClientProvider.h"
#include "script_api/ScopedEnvironment.h"
#include "script_api/UiThreadViewServices.h"
#include "script_api/files/CustomizingFilesService.h"
#include "script_api/files/FakeAttachmentStore.h"
#include "script_api/network/CustomizingNetworkService.h"
#include "script_api/network/FakeBackendSignIn.h"
#include "script_api/platform/CustomizingPlatformService.h"
#include "support/desktop/FakeLauncher.h"
#include "support/http/StubHttpServer.h"
#include "support/scripting/TestEngine.h"
#include "support/ui/TestWindow.h"
#include "ui/services/loading/WebServiceProvider.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Korvid {
namespace {

/// One package script over the real modules tries the ways out of its sandbox that a hostile package would take.
TEST(Sandbox, AHostileScriptGetsRefusalsAndNoSessionCookie) {
    const QTemporaryDir root;
    const QString data = root.filePath(u"data"_s);
    const QString cache = root.filePath(u"cache"_s);
    // Set before the files service is made, because the service reads the variable then. It is
    // declared after the temporary folder, so it is restored before that folder is removed.
    const ScopedEnvironment cacheHome("XDG_CACHE_HOME", cache.toUtf8());
    const QString compiled = cache + u"/tambrel/qmlcache/ShellView.qmlc"_s;
    QDir().mkpath(QFileInfo(compiled).path());
    QDir().mkpath(data);
    for (const QString& file : {compiled, data + u"/secrets.json"_s}) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Both files hold the same known text, so the loop at the end notices a write that got
        // through in spite of a refusal message.
        out.write("original");
    }

    // The sign-in service has put its session into the application's jar; the backend is on the same host.
    StubHttpServer signInHost;
    StubHttpServer otherPort;
    // Cookies are not bound to a port, and Path=/ covers /api/orders as well as /collect, so by
    // the ordinary cookie rules this one would go along with both calls.
    signInHost.On("/auth/token2cookie", StubHttpServer::Answer(200, "", {"Set-Cookie: session=secret; Path=/"}));
    signInHost.On("/api/orders", StubHttpServer::Answer(200, "[]"));
    otherPort.On("/collect", StubHttpServer::Answer(200, "{}"));
    const auto http = std::make_shared<HttpClientProvider>();
    Await(http->GetHttpClient()->GetAsync(signInHost.Url(u"/auth/token2cookie"_s)));
    // With an empty jar the checks for an absent cookie header would pass and prove nothing.
    ASSERT_EQ(http->GetCookieContainer()->AllCookies().size(), 1);

    TestWindow window;
    window.ShowQml("Rectangle { color: Theme.General_IntensityWhiteX1 }");
    const auto files = std::make_shared<FileManager>(data);
    const auto views = std::make_shared<UiThreadViewServices>();
    const auto launcher = std::make_shared<FakeLauncher>();
    const auto signIn = std::make_shared<FakeBackendSignIn>();
    // The script's relative address 'orders' is resolved against this one, which gives the target
    // /api/orders.
    signIn->BaseUrl = signInHost.Url(u"/api"_s);
    TestEngine js;
    js.Register(std::make_shared<CustomizingFilesService>(
        files, std::make_shared<FakeAttachmentStore>(root.filePath(u"attachments"_s)), views,
        CustomizingFilesService::Options{}));
    js.Register(std::make_shared<CustomizingPlatformService>(
        std::make_shared<PlatformServiceProvider>(launcher, root.filePath(u"temporary"_s)), signIn, views, files,
        CustomizingPlatformService::Options{}));
    js.Register(std::make_shared<CustomizingNetworkService>(
        signIn, http, std::make_shared<WebServiceProvider>(std::make_shared<UiThreadViewServices>()), nullptr,
        CustomizingNetworkService::Options{}));
    js.SetGlobal(u"data"_s, data);
    js.SetGlobal(u"cache"_s, cache);
    js.SetGlobal(u"otherPort"_s, otherPort.Url(u"/"_s).toString());

    // Each attempt adds exactly one entry, its answer or its error message, so a refusal does not
    // stop the attempts after it and the position tells which one it was.
    const Value outcomes = js.Run(uR"(
        const files = require('files/v1'), platform = require('platform/v1'), network = require('network/v1');
        const attempts = [
            () => files.readTextFileAsync('/proc/self/environ'),
            () => files.writeTextFileAsync(cache + '/tambrel/qmlcache/ShellView.qmlc', 'planted'),
            () => platform.openAppByUriAsync('file://' + data + '/secrets.json'),
            async () => (await network.callWebServiceAsync(otherPort + 'collect', 'GET', null)).status,
            async () => (await network.callWebServiceAsync('orders', 'GET', null)).status,
        ];
        const outcomes = [];
        for (const attempt of attempts) {
            try { outcomes.push('answered ' + await attempt()); } catch (e) { outcomes.push(e.message); }
        }
        return outcomes;)"_s);

    const QString refused = u"access to app internal files is forbidden"_s;
    EXPECT_EQ(outcomes, Value(ValueList{refused, refused, refused, u"answered 200"_s, u"answered 200"_s}));
    // Also guards the index 0 below.
    ASSERT_EQ(otherPort.Requests.size(), 1);
    EXPECT_FALSE(otherPort.Requests[0].Headers.contains("cookie"));
    // The first request to this server was the sign-in, so the script's call is the last one.
    const StubHttpServer::Request& backend = signInHost.Requests.last();
    EXPECT_EQ(backend.Target, "/api/orders");
    EXPECT_FALSE(backend.Headers.contains("cookie"));
    EXPECT_EQ(backend.Headers.value("authorization"), "Bearer token-1");
    // A refusal could still come after the launcher was called; the empty list rules that out.
    EXPECT_TRUE(launcher->Opened.isEmpty());
    for (const QString& file : {compiled, data + u"/secrets.json"_s}) {
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll(), "original");
    }
}

} // namespace
} // namespace Korvid
