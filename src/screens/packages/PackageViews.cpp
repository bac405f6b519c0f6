/*
 * Creates the views around a package download and keeps track of one of them, the download view,
 * through a weak pointer. Asking for the prompt or the error view closes the download view first,
 * while the hot reload bar leaves it alone.
 */
#include "screens/packages/PackageViews.h"

#include "screens/packages/download/DownloadViewModel.h"
#include "screens/packages/error/DownloadErrorViewModel.h"
#include "screens/packages/hotreload/HotReloadStatusViewModel.h"
#include "screens/packages/prompt/PreDownloadPromptViewModel.h"

namespace Korvid {

PackageViews::~PackageViews() {
    CloseDownloadView();
}

std::shared_ptr<ObservableObject> PackageViews::DownloadView(const AuthenticationUser& user) {
    thread_.Check();
    // A closed view can still be held by someone, so being alive is not enough for it to be handed
    // out again.
    if (auto shown = download_.lock(); shown && !shown->IsClosed())
        return shown;
    auto view = Make<DownloadViewModel>(user.FirstName, user.DescriptionOfSelectedAuthenticationEnvironment);
    view->Start();
    download_ = view;
    return view;
}

std::shared_ptr<ObservableObject> PackageViews::PreDownloadPrompt(std::optional<qint64> size,
                                                                  std::function<Task<>()> onContinue) {
    thread_.Check();
    CloseDownloadView();
    return Make<PreDownloadPromptViewModel>(size, std::move(onContinue));
}

std::shared_ptr<ObservableObject> PackageViews::ErrorView(PackageError error, PackageErrorActions actions) {
    thread_.Check();
    CloseDownloadView();
    return Make<DownloadErrorViewModel>(std::move(error), std::move(actions));
}

std::shared_ptr<ObservableObject>
PackageViews::HotReloadStatusBar(const std::shared_ptr<HotReloadStatusModel>& status) {
    // Visibility is read once, at this call; null means there is no bar.
    if (!status || !status->Visible())
        return nullptr;
    return Make<HotReloadStatusViewModel>(status);
}

// The pointer is not reset, so a view that is still held is notified again by a later call, such
// as the destructor's.
void PackageViews::CloseDownloadView() {
    thread_.Check();
    if (const auto shown = download_.lock())
        shown->NotifyClosed();
}

} // namespace Korvid
