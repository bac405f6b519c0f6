/*
 * Turns a request for a web page into a navigation entry, and an entry back into a view.
 * ShowOnlinePageAsync packs the address and title into a NavigationUri, and GetViewAsync unpacks
 * them and joins the address to the backend's base address. The system browser route uses the
 * navigation only to show a failure. A FormatException in the first route, or an exception from
 * opening the browser in the second, ends on an error page that carries the exception.
 */
#include "screens/online_page/OnlinePageProvider.h"

#include "auth/facades/IAuthenticationManager.h"
#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "framework/errors/Exception.h"
#include "navigation/INavigationManager.h"
#include "navigation/pages/NavigationUriCustomizingError.h"
#include "navigation/pages/NavigationUriOnlinePage.h"
#include "navigation/views/ViewModelNavigationView.h"
#include "platform/http/UriMasking.h"
#include "screens/online_page/IOnlinePageSystemBrowserManager.h"

namespace Korvid {
namespace {

NavigationUri ErrorPageFor(std::exception_ptr error) {
    NavigationUriBuilder builder(NavigationPageType::ErrorPage);
    NavigationUriCustomizingError::SetException(builder, std::move(error));
    return builder.Create();
}

} // namespace

Task<> OnlinePageProvider::ShowOnlinePageAsync(QUrl uri, QString title, bool showAsRoot) {
    thread_.Check();
    NavigationUriBuilder builder(NavigationPageType::OnlinePage);
    NavigationUriOnlinePage::SetTitle(builder, title);
    NavigationUriOnlinePage::SetUri(builder, uri);
    const NavigationUri target = builder.Create();
    // The navigation is held weakly; once it is gone the request is dropped. The locked pointer
    // keeps it alive across the awaits below.
    const auto navigation = pages_.Navigation.lock();
    if (!navigation)
        co_return;
    bool isInvalid = false;
    try {
        if (showAsRoot)
            co_await navigation->NavigateToRootAsync(target, std::nullopt, false);
        else
            co_await navigation->NavigateToAsync(target);
    } catch (const FormatException&) {
        // Only an address that cannot be completed gets its own page; the caller shows every other failure.
        isInvalid = true;
    }
    // C++ allows no co_await inside a catch handler, so the handler only sets the flag and the
    // error page opens here.
    if (isInvalid)
        co_await OpenErrorPageForInvalidUriAsync(navigation, uri);
}

Task<> OnlinePageProvider::OpenErrorPageForInvalidUriAsync(std::shared_ptr<INavigationManager> navigation, QUrl uri) {
    Log::LogError("Invalid uri from customizing: {}", MaskSecrets(uri));
    const auto error = std::make_exception_ptr(
        Exception(Texts::General(u"OnlinePage_InvalidUri"_s, uri.toString(QUrl::RemoveUserInfo))));
    co_await navigation->NavigateToAsync(ErrorPageFor(error));
}

Task<> OnlinePageProvider::ShowOnlinePageInSystemBrowserAsync(QUrl uri) {
    thread_.Check();
    const std::optional<QUrl> base = co_await pages_.Authentication->GetBackendWebPageBaseUrlAsync();
    std::exception_ptr failure;
    try {
        // The address is completed inside the try, so a failure there is shown like one from the
        // browser. The base address is fetched before it, and a failure of that goes to the
        // caller.
        co_await pages_.SystemBrowser->OpenAsync(OnlinePageUri(base.value_or(QUrl()), uri));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // Logged first, so the failure is recorded even when there is no navigation left to show it.
    Log::LogErrorException(failure);
    if (const auto navigation = pages_.Navigation.lock())
        co_await navigation->NavigateToAsync(ErrorPageFor(failure));
}

Task<std::shared_ptr<INavigationView>> OnlinePageProvider::GetViewAsync(NavigationUri uri) {
    thread_.Check();
    const std::optional<QUrl> base = co_await pages_.Authentication->GetBackendWebPageBaseUrlAsync();
    OnlinePageUri page(base.value_or(QUrl()), NavigationUriOnlinePage::GetUri(uri));
    const auto viewModel = Make<OnlinePageViewModel>(pages_, std::move(page), NavigationUriOnlinePage::GetTitle(uri));
    // Without a level of its own, the shell names the page for its depth, as it does every page without one.
    co_return std::make_shared<ViewModelNavigationView>(QString(), viewModel);
}

} // namespace Korvid
