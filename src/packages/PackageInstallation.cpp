#include "packages/PackageInstallation.h"

#include "foundation/logging/Log.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/tasks/ApplicationClosing.h"
#include "framework/tasks/Executor.h"
#include "framework/tasks/TaskCombinators.h"
#include "packages/PackageArchive.h"
#include "packages/PackageFiles.h"
#include "packages/PackageHubClient.h"
#include "packages/PackageInjector.h"
#include "packages/PackageStateRecord.h"
#include "sync/facades/ISynchronizationFirstTimeSetup.h"

namespace Korvid {

PackageInstallation::PackageInstallation(PackageStateRecord& record, PackageFiles& files, PackageInjector& injector,
                                         std::shared_ptr<ISynchronizationFirstTimeSetup> synchronization,
                                         QVersionNumber clientVersion, PackageLimits limits)
    : record_(record),
      files_(files),
      injector_(injector),
      synchronization_(std::move(synchronization)),
      clientVersion_(std::move(clientVersion)),
      limits_(limits) {}

Task<> PackageInstallation::RecoverAsync() {
    thread_.Check();
    co_await RestoreInterruptedAsync();
    CurrentCustomizing& record = record_.Current();
    if (record.IsUpdateRunning) {
        // The last update did not get through; fetch it again rather than trust the installed package's data model.
        record.NewVersionAvailable = true;
        isRepeatedUpdate_ = true;
    }
}

Task<> PackageInstallation::RestoreInterruptedAsync() {
    co_await files_.DeleteIncomingAsync();
    if (!co_await files_.HasBackupAsync())
        co_return;
    if (!record_.Current().IsUpdateRunning) {
        // The update was handed over before the process ended; only its clean-up was left.
        Log::LogInfo("Remove customizing backup of an update that was completed.");
        co_return co_await files_.DeleteBackupAsync();
    }
    Log::LogWarn("An update of the customizing was interrupted; the package and the database before it return.");
    co_await files_.UseBackupAsync();
    if (const std::exception_ptr error = co_await ErrorOf(synchronization_->RollbackInitialSyncAsync()))
        Log::LogErrorException(error, u"The database stays as it is."_s);
}

Task<PackageInstallation::Result> PackageInstallation::InstallAsync(HttpResponse response, QString entityTag) {
    thread_.Check();
    // Nothing is moved before the archive is known to be complete, readable and meant for this client.
    const QByteArray bytes = co_await PackageHubClient::ReadPackageAsync(response, limits_);
    const auto archive = co_await Executor::Pool()->RunAsync([bytes, limits = limits_] {
        auto archive = std::make_shared<PackageArchive>(PackageArchive::Open(bytes, limits));
        archive->CheckBusinessModel();
        return archive;
    });
    if (archive->HasMetadata() && !archive->MinimumClientVersion()) {
        // "\\n" is two characters here: a backslash and an "n".
        Log::LogError("Invalid Version Number for minimum client version received from hub server: '{}'. Will set it "
                      "null instead. A valid version contains 3 integers divided by '.' \\nThe app might run as normal "
                      "but it is not possible to make sure customizing version be checked against compatibility issues "
                      "with the client version (new features) which may result in follow up errors in random locations "
                      "or on specific installations.",
                      Excerpt(archive->MinimumClientVersionText()));
    }
    Log::LogInfo("MinimumClientVersion required (Info from backend): {}, if null no check will happen.",
                 archive->MinimumClientVersion() ? archive->MinimumClientVersion()->toString() : u"null"_s);
    Log::LogInfo("Actual ClientVersion is (Info within client, set by build server): {}", clientVersion_.toString());
    if (archive->RequiresNewerClientThan(clientVersion_)) {
        Log::LogError("Version Mismatch, error will be shown ClientVersion={}, MinimumVersion={}",
                      clientVersion_.toString(), archive->MinimumClientVersion()->toString());
        co_return Result::ClientTooOld;
    }
    Log::LogInfo("Client Version is >= Minimum Version -> will continue updating");
    co_await files_.UnpackAsync(archive);

    const CurrentCustomizing& record = record_.Current();
    if (!record.IsUpdateRunning) {
        CurrentCustomizing running = record;
        running.IsUpdateRunning = true;
        co_await record_.ReplaceAsync(running);
    }
    // A script that saves during the migration would see its change restored away if the migration failed.
    if (injector_.HasInjected())
        co_await injector_.ResetAsync();
    co_await files_.TakeIncomingAsync();
    co_return co_await HandOverAsync(entityTag,
                                     archive->HasMetadata() ? archive->ContentVersion() : record.CustomizingVersion);
}

Task<PackageInstallation::Result> PackageInstallation::HandOverAsync(QString entityTag, QString contentVersion) {
    const auto verdict = std::make_shared<std::optional<bool>>();
    const Task<> synchronizing = synchronization_->StartInitialSyncAsync(
        entityTag, files_.Folders().Package, [verdict](bool succeeded) { *verdict = succeeded; }, {},
        isRepeatedUpdate_);
    if (const std::exception_ptr error = co_await ErrorOf(synchronizing))
        Log::LogErrorException(error, u"The initial synchronization could not be run."_s);
    if (!verdict->value_or(false)) {
        // A synchronization that the close cut short failed nothing: the next start runs it again.
        ApplicationClosing::ThrowIfClosing(synchronization_->InitialSyncFailure());
        co_return Result::SyncFailed;
    }
    handedOver_ = {.CustomizingVersion = std::move(contentVersion), .Version = std::move(entityTag)};
    co_return Result::Synchronized;
}

Task<PackageInstallation::Result> PackageInstallation::ResynchronizeAsync() {
    thread_.Check();
    if (injector_.HasInjected())
        co_await injector_.ResetAsync();
    const CurrentCustomizing& record = record_.Current();
    co_return co_await HandOverAsync(record.Version, record.CustomizingVersion);
}

Task<> PackageInstallation::CommitAsync() {
    thread_.Check();
    // From this save on the new package counts, also after a crash; the backup is only left to delete.
    co_await record_.ReplaceAsync(handedOver_);
    isRepeatedUpdate_ = false;
    co_await synchronization_->CommitInitialSyncAsync();
}

Task<bool> PackageInstallation::RevertAsync() {
    thread_.Check();
    // The record still says that the update is running, so Retry and the next sign-in fetch it again.
    const bool hasBackup = co_await files_.HasBackupAsync();
    if (hasBackup) {
        co_await files_.UseBackupAsync();
    } else {
        co_await files_.DeleteInstalledAsync();
        Log::LogDebug(
            "Customizing folder cleaned due to failed db initialization after successful customizing download.");
    }
    co_return hasBackup;
}

} // namespace Korvid
