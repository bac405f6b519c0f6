/*
 * Runs a footer's script function with input blocked, or reports that there is none to run.
 */
#include "ui/pages/segments/footers/FooterAction.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/services/Service.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/IJsObject.h"
#include "ui/theme/actions/JsActionsUtil.h"

namespace Korvid {

// Both parameters are taken by value because the coroutine may outlive the caller's variables.
Task<> RunFooterActionAsync(std::shared_ptr<IJsObject> function, QString location) {
    if (function && function->IsFunction()) {
        co_await JsActionsUtil::CallActionAndBlockInputAsync(std::move(function), std::move(location));
        co_return;
    }
    // The error is handed to the error page as a value, not thrown to whoever awaits this task.
    const auto error = std::make_exception_ptr(JsApiInvalidUsageException(u"The footer has no function to run."_s));
    co_await Service::ViewServices->ShowErrorOnErrorPageAsync(error, JsActionsUtil::ThrownMessage(location));
}

} // namespace Korvid
