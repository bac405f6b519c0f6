/*
 * Awaits the browser's opening and turns a failure into an exception and a message for the log;
 * the exception also goes to the error page. The navigation is held weakly during the wait, so if
 * it is gone by then, the log entry is all that remains.
 */
#include "screens/online_page/BrowserHandOver.h"

#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "framework/errors/Exception.h"
#include "navigation/INavigationManager.h"
#include "navigation/pages/NavigationUriCustomizingError.h"

namespace Korvid::BrowserHandOver {

Task<> OpenOrShowErrorAsync(std::weak_ptr<INavigationManager> navigation, Task<bool> opening) {
    // Kept outside the `try`, because C++ allows no `co_await` in a handler and the navigation
    // below is awaited.
    std::exception_ptr failure;
    QString message;
    try {
        if (co_await opening)
            co_return;
        // A false result carries no exception, so one is made for the error page.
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
    Log::LogErrorException(failure, message);
    NavigationUriBuilder builder(NavigationPageType::ErrorPage);
    NavigationUriCustomizingError::SetException(builder, failure);
    if (const auto shown = navigation.lock())
        co_await shown->NavigateToAsync(builder.Create());
}

} // namespace Korvid::BrowserHandOver
