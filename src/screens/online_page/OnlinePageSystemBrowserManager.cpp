#include "screens/online_page/OnlinePageSystemBrowserManager.h"

#include "auth/facades/IAuthenticationManager.h"
#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "framework/errors/Exception.h"
#include "navigation/INavigationManager.h"
#include "navigation/pages/NavigationUriCustomizingError.h"
#include "platform/desktop/ISystemBrowser.h"

namespace Korvid {

Task<> OnlinePageSystemBrowserManager::OpenAsync(OnlinePageUri uri) {
    std::exception_ptr failure;
    QString message;
    try {
        if (uri.IsAbsolute()) {
            co_await browser_->OpenAsync(uri.Uri());
            co_return;
        }
        const std::optional<QUrl> redirect =
            co_await authentication_->CreateSafeAuthenticatedRedirectUrlAsync(uri.Uri().toString(QUrl::FullyEncoded));
        if (redirect) {
            co_await browser_->OpenAsync(*redirect);
            co_return;
        }
        failure = std::make_exception_ptr(Exception(u"Unexpected Browser Error"_s));
        message = Texts::General(u"OnlinePage_Unexpected_Browser_Error"_s);
    } catch (const NotSupportedException&) {
        failure = std::current_exception();
        message = Texts::General(u"OnlinePage_OpenIn_no_default_browser_set"_s);
    } catch (const IOException&) {
        // The desktop has no program for web addresses.
        failure = std::current_exception();
        message = Texts::General(u"OnlinePage_OpenIn_no_default_browser_set"_s);
    } catch (...) {
        failure = std::current_exception();
        message = Texts::General(u"Unknown_Error"_s);
    }
    co_await ShowErrorAsync(failure, message);
}

Task<> OnlinePageSystemBrowserManager::ShowErrorAsync(std::exception_ptr error, QString message) {
    Log::LogErrorException(error, message);
    NavigationUriBuilder builder(NavigationPageType::ErrorPage);
    NavigationUriCustomizingError::SetException(builder, error);
    if (const auto navigation = navigation_.lock())
        co_await navigation->NavigateToAsync(builder.Create());
}

} // namespace Korvid
