#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "navigation/online/IOnlinePageProvider.h"
#include "navigation/views/IMainViewContentProvider.h"
#include "screens/online_page/OnlinePageViewModel.h"

namespace Korvid {

/// Opens the backend's web pages: in a page of their own on the navigation stack, each with its own view-model, or in
/// the desktop's browser. The navigation learns of it at start-up. UI thread.
class OnlinePageProvider final : public IOnlinePageProvider, public IMainViewContentProvider {
public:
    /// What each page gets; `Navigation` is also where pages are opened.
    explicit OnlinePageProvider(OnlinePageViewModel::Dependencies pages) : pages_(std::move(pages)) {}

    Task<> ShowOnlinePageAsync(QUrl uri, QString title, bool showAsRoot) override;
    Task<> ShowOnlinePageInSystemBrowserAsync(QUrl uri) override;

    QList<NavigationPageType> GetSupportedTypes() const override { return {NavigationPageType::OnlinePage}; }
    /// Fails with FormatException for a relative address while no one is signed in.
    Task<std::shared_ptr<INavigationView>> GetViewAsync(NavigationUri uri) override;

    /// The error page for an address that cannot be opened.
    static Task<> OpenErrorPageForInvalidUriAsync(std::shared_ptr<INavigationManager> navigation, QUrl uri);

private:
    const OnlinePageViewModel::Dependencies pages_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
