#include "ui/theme/actions/JsActionsUtil.h"

#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/tasks/TaskCombinators.h"
#include "navigation/INavigationManager.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid::JsActionsUtil {

Task<> CallActionAsync(std::shared_ptr<IJsObject> action, QString message) {
    if (const std::exception_ptr error = co_await ErrorOf(action->CallAsyncThisAsync()))
        co_await Service::ViewServices->ShowErrorOnErrorPageAsync(error, message);
}

Task<> CallActionAndBlockInputAsync(std::shared_ptr<IJsObject> action, QString location) {
    const Subscription block = Service::Navigation->BlockInput();
    co_await CallActionAsync(std::move(action), ThrownMessage(location));
}

QString ThrownMessage(const QString& location) {
    return Texts::General(u"ActionThrownAnException"_s, location);
}

} // namespace Korvid::JsActionsUtil
