/*
 * Puts the real synchronization manager on a test device and drives it through the calls an
 * application makes. The constructor hands one FakeShell to the manager, the cleanup and the
 * interrupter, so what they tell the shell gathers in one object that the test can inspect.
 * Install runs an initial synchronization and commits it; StartApplication sends the start
 * notifications separately.
 */
#include "support/sync/SyncingDevice.h"

#include "foundation/launch/CommandLineArguments.h"
#include "platform/desktop/DesktopLauncher.h"
#include "platform/desktop/PlatformServiceProvider.h"
#include "sync/interruption/SyncInterrupter.h"

namespace Korvid {

Task<> FakeShell::DisplayAlertAsync(QString title, QString message, QString button) {
    Alerts.append(Format("{}|{}|{}", title, message, button));
    return {};
}

Task<Subscription>
FakeShell::DeclareLongRunningBackgroundTaskAsync(std::function<void(ExpirationActionResult)> expirationAction) {
    // Kept for the test to call; it stays until the returned subscription ends, which empties it
    // again. The subscription holds the shell alive until then.
    Expire = std::move(expirationAction);
    return TaskFromResult(Subscription([self = shared_from_this()] { self->Expire = nullptr; }));
}

SyncingDevice::SyncingDevice(const QString& folder, std::shared_ptr<FakeSignIn> signIn)
    : TestDevice(folder, std::move(signIn)),
      Cleanup(std::make_shared<ModificationCleanup>(Database.Manager(), [shell = Shell] { return shell; })),
      Interrupter(std::make_shared<SyncInterrupter>([data = Data.Manager()] { return data; },
                                                    [shell = Shell] { return shell; })) {
    Manager = std::make_shared<SynchronizationManager>(
        Database.Manager(), Data.Manager(), Hub, SignIn, Files, Settings, Database.Clock(),
        std::make_shared<PlatformServiceProvider>(std::make_shared<DesktopLauncher>(), JoinPath(folder, "temporary")),
        Telemetry, Interrupter, Cleanup, [shell = Shell] { return shell; },
        SynchronizationManager::Options{.ClientVersion = "1.2.3"}, Shell);
    // Captures the shell rather than the device, so the handler does not depend on the device's
    // address.
    countingAdoptions_ = Manager->AdoptingData.Subscribe([shell = Shell] { ++shell->Adoptions; });
    Interrupter->Init();
    SignIn->LoggedIn.Raise();
}

Task<bool> SyncingDevice::InitialSyncAsync(QString dataModelVersion, bool fullSync, QString packageFolder) {
    // An entity tag carries its quotes: version 7 becomes "7" with the quotes included.
    return InitialSyncWithTagAsync(Format("\"{}\"", dataModelVersion), fullSync, std::move(packageFolder));
}

Task<bool> SyncingDevice::InitialSyncWithTagAsync(QString entityTag, bool fullSync, QString packageFolder) {
    // A list rather than a single bool, so that a callback called never or twice is noticed below.
    // It is shared, so a late call still finds it alive.
    const auto verdicts = std::make_shared<QList<bool>>();
    co_await Manager->StartInitialSyncAsync(
        entityTag, packageFolder.isEmpty() ? SourcePath("examples/field-service") : packageFolder,
        [verdicts](bool succeeded) { verdicts->append(succeeded); }, {}, fullSync);
    if (verdicts->size() != 1)
        throw InvalidOperationException(Format("The callback was called {} times.", verdicts->size()));
    co_return verdicts->front();
}

void SyncingDevice::Install(const QString& dataModelVersion) {
    if (!Await(InitialSyncAsync(dataModelVersion)))
        throw InvalidOperationException("The initial synchronization failed.");
    // Reached only after a success; a failed synchronization throws above and is not committed.
    Await(Manager->CommitInitialSyncAsync());
}

void SyncingDevice::StartApplication(const QStringList& arguments) {
    auto switches = CommandLineArguments::GetCommandLineArguments(arguments);
    Manager->NotifyApplicationInitialized(switches, QDir());
    Manager->NotifyApplicationResumed();
    Await(Manager->NotifyApplicationStartupFinishedAsync());
}

} // namespace Korvid
