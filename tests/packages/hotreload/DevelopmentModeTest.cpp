#include "packages/PackageDevice.h"
#include "packages/hotreload/DevelopmentServer.h"
#include "packages/hotreload/HotReloadClient.h"
#include "packages/hotreload/HotReloadStatusModel.h"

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

} // namespace
} // namespace Korvid
