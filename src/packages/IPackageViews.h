#pragma once

#include "auth/user/AuthenticationUser.h"
#include "framework/observables/ObservableObject.h"
#include "framework/tasks/Task.h"

#include <functional>

namespace Korvid {

/// What the error view of a failed package step is told. Its view-model chooses title, text and buttons from the
/// status and the backup, unless a custom title or text is given with the buttons to show.
struct PackageError {
    /// The hub server's answer, or its meaning (403: nothing installed and no server; 500: an unexpected failure).
    std::optional<int> Status;
    /// Continue Working may be offered: an installed package can run.
    bool BackupAvailable = false;
    std::exception_ptr Failure;

    /// Keys of the general text table.
    QString CustomTitleKey;
    QString CustomTextKey;
    bool Relogin = false;
    bool Retry = false;
    bool CloseApp = false;

    bool IsCustom() const { return !CustomTitleKey.isEmpty() || !CustomTextKey.isEmpty(); }
};

/// The error view's buttons. Each may be pressed more than once; the package manager drops a press while the previous
/// one is still at work.
struct PackageErrorActions {
    std::function<Task<>()> Continue;
    std::function<Task<>()> Retry;
    std::function<void()> Relogin;
};

/// The views that the package manager puts into the sign-in overlay. Start-up registers the implementation. UI thread.
class IPackageViews {
public:
    virtual ~IPackageViews() = default;

    /// The download progress for `user`: the same view-model while the last one is alive and not closed.
    virtual std::shared_ptr<ObservableObject> DownloadView(const AuthenticationUser& user) = 0;
    /// Asks before downloading `size` bytes (unknown: nothing); `onContinue` downloads.
    virtual std::shared_ptr<ObservableObject> PreDownloadPrompt(std::optional<qint64> size,
                                                                std::function<Task<>()> onContinue) = 0;
    virtual std::shared_ptr<ObservableObject> ErrorView(PackageError error, PackageErrorActions actions) = 0;
};

} // namespace Korvid
