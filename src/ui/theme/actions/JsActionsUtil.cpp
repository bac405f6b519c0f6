/*
 * Runs script actions of controls and turns their failures into the error page. The blocking
 * variant wraps the plain one and limits how long input stays blocked, not how long the action
 * runs.
 */
#include "ui/theme/actions/JsActionsUtil.h"

#include "foundation/logging/Log.h"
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
    Subscription block = Service::Navigation->BlockInput();
    // Kept in a variable because it is awaited twice: here with a time limit, and at the end
    // without one.
    const Task<> call = CallActionAsync(std::move(action), ThrownMessage(location));
    {
        const CancellationSource patience;
        patience.CancelAfter(ActionInputBlockLimit);
        // Running out of patience ends this wait with an error, which is dropped; `IsCompleted`
        // below tells the two outcomes apart.
        co_await ErrorOf(WithCancellation(call, patience.Token()));
    }
    if (!call.IsCompleted()) {
        // Released by hand, since the subscription would otherwise last until the action ends.
        block.Reset();
        Log::LogError("The action at {} has not finished after {} seconds; the page takes input again.", location,
                      ActionInputBlockLimit.count());
        Service::ViewServices->ShowSnackbar(Texts::General(u"ActionStillBusy"_s));
    }
    co_await call;
}

QString ThrownMessage(const QString& location) {
    return Texts::General(u"ActionThrownAnException"_s, location);
}

} // namespace Korvid::JsActionsUtil
