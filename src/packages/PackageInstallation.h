#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/ThreadAffinity.h"
#include "hub/client/CurrentCustomizing.h"
#include "packages/PackageArchive.h"
#include "platform/http/IHttpClient.h"

#include <QVersionNumber>

namespace Korvid {

class ISynchronizationFirstTimeSetup;
class PackageFiles;
class PackageInjector;
class PackageStateRecord;

/// Puts a downloaded package in the place of the installed one and hands it to the initial synchronization, and mends
/// what an installation that did not get through left behind. UI thread.
///
/// An installation keeps this order, so that a crash at any point leaves a device that the next sign-in mends:
/// 1. the archive is read and its minimum client version checked, and it is unpacked beside the installed package;
/// 2. the record says that an update is running;
/// 3. the installed package becomes the backup, and the new one takes its place;
/// 4. the initial synchronization migrates the database, keeping its own backup until it is committed;
/// 5. on success the record names the new package (from here on it counts) and the database is committed; the owner
///    then injects the package and deletes the backup. On failure, or at the next sign-in after a crash before
///    step 5, the backup package comes back together with the database from before.
class PackageInstallation : public LifetimeBound {
public:
    enum class Result {
        /// The package needs a newer client; nothing was moved.
        ClientTooOld,
        /// Installed and migrated: CommitAsync makes it count.
        Synchronized,
        /// The synchronization has restored its database; RevertAsync brings back the package that goes with it.
        SyncFailed,
    };

    PackageInstallation(PackageStateRecord& record, PackageFiles& files, PackageInjector& injector,
                        std::shared_ptr<ISynchronizationFirstTimeSetup> synchronization, QVersionNumber clientVersion,
                        PackageLimits limits);

    /// Before a sign-in decides what to start: removes a half unpacked package, deletes the backup of an update that
    /// was handed over, and puts back package and database from before one that was not. An update that did not get
    /// through is flagged, so that it is fetched again.
    Task<> RecoverAsync();

    /// Steps 1 to 4 for a 200 answer of the hub server. Fails, before anything is moved, for an archive that is
    /// incomplete or unreadable.
    Task<Result> InstallAsync(HttpResponse response, QString entityTag);
    /// Step 4 again for the installed package, when the user continues with it after a failure.
    Task<Result> ResynchronizeAsync();
    /// Step 5 after Synchronized.
    Task<> CommitAsync();
    /// After SyncFailed: true when the backup is the installed package again, false when there was none and nothing
    /// is installed.
    Task<bool> RevertAsync();

    /// At logout: the next sign-in starts afresh.
    void Forget() { isRepeatedUpdate_ = false; }

private:
    Task<> RestoreInterruptedAsync();
    Task<Result> HandOverAsync(QString entityTag, QString contentVersion);

    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
    PackageStateRecord& record_;
    PackageFiles& files_;
    PackageInjector& injector_;
    const std::shared_ptr<ISynchronizationFirstTimeSetup> synchronization_;
    const QVersionNumber clientVersion_;
    const PackageLimits limits_;
    /// The last update did not finish; the synchronization is told so.
    bool isRepeatedUpdate_ = false;
    /// What the record names once the handed-over package counts.
    CurrentCustomizing handedOver_;
};

} // namespace Korvid
