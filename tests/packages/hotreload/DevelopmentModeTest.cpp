#include "packages/PackageDevice.h"
#include "packages/hotreload/DevelopmentServer.h"
#include "packages/hotreload/HotReloadClient.h"
#include "packages/hotreload/HotReloadStatusModel.h"
#include "support/core/Await.h"

namespace Korvid {
namespace {

TEST(DevelopmentMode, TheServersUpdatesReachTheRunningPackage) {
    TestBackend backend;
    QTemporaryDir folder;
    DevelopmentServer server;
    server.ServePackage();
    PackageDevice device(folder.path(), backend, {u"-devServer"_s, server.Url().toString()});
    device.Login();
    ASSERT_EQ(device.Outcomes, QList<bool>{true});
    server.WaitForClients(1);
    EXPECT_EQ(device.Data.Js.Eval("packageModules.greeting()"), "first");

    const std::shared_ptr<HotReloadClient>& hotReload = device.Packages->HotReload();
    int updates = 0;
    const Subscription counting = hotReload->HotReloadOccurred.Subscribe([&] { ++updates; });
    server.Send(uR"({"type": "ok"})"_s);
    WaitUntil([&] { return updates == 1; });
    EXPECT_EQ(device.Data.Js.Eval("packageModules.greeting()"), "second");
    EXPECT_EQ(hotReload->Status()->Status(), HotReloadStatus::Idle);
    EXPECT_TRUE(device.Views->Kinds().isEmpty()) << device.Views->Kinds().join(u' ').toStdString();
}

TEST(DevelopmentMode, RetryLoadsTheServersScriptsAgainAndNeverAsksTheHub) {
    TestBackend backend;
    QTemporaryDir folder;
    DevelopmentServer server;
    server.Serve("/app/index.js", "throw new Error('the bundle is still being built');");
    PackageDevice device(folder.path(), backend, {u"-devServer"_s, server.Url().toString()});
    device.Login();
    ASSERT_EQ(device.Views->Kinds(), QStringList{u"error"_s});
    ASSERT_TRUE(device.Outcomes.isEmpty());

    server.ServePackage();
    Await(device.Views->LastError().Actions.Retry());
    EXPECT_EQ(device.Outcomes, QList<bool>{true});
    EXPECT_EQ(device.Data.Js.Eval("packageModules.greeting()"), "first");
    // A development server's scripts are never replaced by the hub's package.
    EXPECT_EQ(device.Views->Kinds(), QStringList{u"error"_s});
}

TEST(DevelopmentMode, TheNextUserSeesTheBarAgainAsNew) {
    TestBackend backend;
    QTemporaryDir folder;
    DevelopmentServer server;
    server.ServePackage();
    PackageDevice device(folder.path(), backend, {u"-devServer"_s, server.Url().toString()});
    device.Login();
    ASSERT_EQ(device.Outcomes, QList<bool>{true});
    const std::shared_ptr<HotReloadStatusModel> status = device.Packages->HotReload()->Status();
    status->Apply(u"log:[WDS] 42% - [./a.js] building"_s);
    status->Apply(u"status:check"_s);
    status->SetVisible(false);

    device.LogOut();
    EXPECT_TRUE(status->Visible());
    EXPECT_EQ(status->Status(), HotReloadStatus::Idle);
    EXPECT_FALSE(status->HasProgress());
    EXPECT_EQ(status->Message(), u""_s);
}

} // namespace
} // namespace Korvid
