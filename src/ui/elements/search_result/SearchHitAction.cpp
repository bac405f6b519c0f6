#include "ui/elements/search_result/SearchHitAction.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "framework/commands/Commands.h"
#include "framework/tasks/TaskCombinators.h"
#include "navigation/INavigationManager.h"
#include "navigation/pages/NavigationUriCustomizingError.h"
#include "scripting/objects/IJsObject.h"

namespace Korvid::SearchHitAction {
namespace {

Task<> RunAsync(JsObjectPtr action) {
    const std::exception_ptr error = co_await ErrorOf(action->CallAsyncThisAsync());
    if (!error)
        co_return;
    Log::LogFatalException(error);
    NavigationUriBuilder builder(NavigationPageType::ErrorPage);
    co_await Service::Navigation->NavigateToAsync(NavigationUriCustomizingError::SetException(builder, error).Create());
}

} // namespace

std::shared_ptr<ICommand> MakeCommand(JsObjectPtr action) {
    if (!action)
        return nullptr;
    return Quillmark::MakeCommand([action] { return RunAsync(action); });
}

} // namespace Korvid::SearchHitAction
