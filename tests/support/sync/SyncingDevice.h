#pragma once

#include "support/sync/RecordedTelemetry.h"
#include "support/sync/TestDevice.h"
#include "sync/cleanup/ICleanupAlerts.h"
#include "sync/cleanup/ModificationCleanup.h"
#include "sync/facades/ISyncAttachments.h"
#include "sync/facades/ISyncNavigation.h"
#include "sync/manager/SynchronizationManager.h"

#include <atomic>

namespace Korvid {

/// What stands above the synchronization, played by the test. UI thread.
class FakeShell final : public ISyncNavigation,
                        public ISyncAttachments,
                        public ICleanupAlerts,
                        public ILongRunningTasks,
                        public std::enable_shared_from_this<FakeShell> {
public:
    bool IsSearchPageShown() const override { return IsOnSearchPage; }
    int LastAdoption() const override { return Adoptions; }
    Task<> DisplayAlertAsync(QString title, QString message, QString button) override;
    Task<Subscription>
    DeclareLongRunningBackgroundTaskAsync(std::function<void(ExpirationActionResult)> expirationAction) override;

    bool IsOnSearchPage = false;
    /// Those that the synchronization announced.
    std::atomic_int Adoptions = 0;
    /// As "title|message|button".
    QStringList Alerts;
    /// That of the declaration in force, if there is one.
    std::function<void(ExpirationActionResult)> Expire;
};

/// A `TestDevice` with the real synchronization on top. Its user is signed in, and its timer stands still until the
/// test starts the application.
///
///     SyncingDevice device(folder.path(), FakeSignIn::At(backend));
///     device.Install(backend.DataModelVersion());
///     device.Data.Save("await api.updateAsync(await load('Order', 'Order-1'), { Subject: 'Drip' })");
///     EXPECT_TRUE(device.Sync().Succeeded);
class SyncingDevice : public TestDevice {
public:
    SyncingDevice(const QString& folder, std::shared_ptr<FakeSignIn> signIn);

    /// An initial synchronization, by default with the sample package; gives what its callback was told.
    Task<bool> InitialSyncAsync(QString dataModelVersion, bool fullSync = false, QString packageFolder = {});
    /// The same for a package whose server sent this entity tag.
    Task<bool> InitialSyncWithTagAsync(QString entityTag, bool fullSync = false, QString packageFolder = {});
    /// A successful one, committed.
    void Install(const QString& dataModelVersion);
    SyncOutcome Sync() { return Await(Manager->StartSyncAsync({})); }
    /// The notifications of a start, with these launch switches.
    void StartApplication(const QStringList& arguments = {});

    const std::shared_ptr<FakeShell> Shell = std::make_shared<FakeShell>();
    const std::shared_ptr<RecordedTelemetry> Telemetry = std::make_shared<RecordedTelemetry>();
    const std::shared_ptr<ModificationCleanup> Cleanup;
    const std::shared_ptr<ISyncInterrupter> Interrupter;
    std::shared_ptr<SynchronizationManager> Manager;

private:
    Subscription countingAdoptions_;
};

} // namespace Korvid
