#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "packages/IPackageViews.h"

namespace Korvid {

class DownloadViewModel;
class HotReloadStatusModel;

/// The package manager's pages in the sign-in overlay, and its bar in the notification strip. A page that is asked
/// for replaces the download progress, which then stops. Belongs to the UI thread.
class PackageViews final : public IPackageViews {
public:
    ~PackageViews() override;

    std::shared_ptr<ObservableObject> DownloadView(const AuthenticationUser& user) override;
    std::shared_ptr<ObservableObject> PreDownloadPrompt(std::optional<qint64> size,
                                                        std::function<Task<>()> onContinue) override;
    std::shared_ptr<ObservableObject> ErrorView(PackageError error, PackageErrorActions actions) override;

    /// A new bar over `status`; null while there is none, or once the user has closed it.
    static std::shared_ptr<ObservableObject> HotReloadStatusBar(const std::shared_ptr<HotReloadStatusModel>& status);

private:
    void CloseDownloadView();

    std::weak_ptr<DownloadViewModel> download_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
