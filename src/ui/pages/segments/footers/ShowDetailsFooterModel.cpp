#include "ui/pages/segments/footers/ShowDetailsFooterModel.h"

#include "framework/commands/Commands.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"
#include "ui/pages/segments/footers/FooterAction.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(ShowDetailsFooterViewModel, "Tambrel.Pages", "ShowDetailsFooterView");

void ShowDetailsFooterModel::Update(const IJsObject& props) {
    const JsObjectPtr function = AsJsObject(props.GetProperty("actionAsync"));
    const ChangeBatch batch;
    SetCaption(props.GetOr("caption", QString()));
    SetActionAsync(
        [function](QQuickItem*) { return RunFooterActionAsync(function, u"ShowDetailsFooter.ActionAsync"_s); });
}

std::shared_ptr<ICommand> ShowDetailsFooterViewModel::CreateCommand(ButtonAction action) {
    return Quillmark::MakeCommand([action] { return action(nullptr); });
}

} // namespace Korvid
