/*
 * Feeds a footer button from script props and wraps its action into a command for the view.
 */
#include "ui/pages/segments/footers/ShowDetailsFooterModel.h"

#include "framework/commands/Commands.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"
#include "ui/pages/segments/footers/FooterAction.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(ShowDetailsFooterViewModel, "Tambrel.Pages", "ShowDetailsFooterView");

ShowDetailsFooterModel::ShowDetailsFooterModel(const IJsObject& props) {
    // Captures the shared cell, not the function in it: Update can swap what the next run calls
    // while the stored action stays the same.
    SetActionAsync([function = function_](QQuickItem*) {
        return RunFooterActionAsync(*function, u"ShowDetailsFooter.ActionAsync"_s);
    });
    Update(props);
}

void ShowDetailsFooterModel::Update(const IJsObject& props) {
    *function_ = props.Get<JsFunctionPtr>("actionAsync");
    SetCaption(props.GetOr("caption", QString()));
}

std::shared_ptr<ICommand> ShowDetailsFooterViewModel::CreateCommand(ButtonAction action) {
    // The command has no item to pass on, so the action gets null, which the footer's own action
    // ignores.
    return Quillmark::MakeCommand([action] { return action(nullptr); });
}

} // namespace Korvid
