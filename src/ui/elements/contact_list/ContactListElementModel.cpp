#include "ui/elements/contact_list/ContactListElementModel.h"

#include "framework/commands/Commands.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/controls/title_with_icon/TitleWithIconActionFactory.h"
#include "ui/theme/actions/JsActionsUtil.h"

namespace Korvid {
namespace {

Task<> RunAsync(JsObjectPtr action) {
    return JsActionsUtil::CallActionAsync(std::move(action),
                                          JsActionsUtil::ThrownMessage(u"ContactListElementModel.ActionAsync"_s));
}

} // namespace

void ContactListElementModel::Update(const IJsObject& props, const IJsObject&) {
    QString title, icon;
    JsObjectPtr action;
    JsFunctionPtr actionAsync;
    props.GetProperties("title", title, "icon", icon, "action", action, "actionAsync", actionAsync);
    auto contacts = JsListUtils::CheckAndReturn<UiContactEntryWithActionsModel>(
        props, "contacts", Contacts(),
        [](const IJsObject& contact) { return Make<UiContactEntryWithActionsModel>(contact); });
    const std::shared_ptr<ICommand> command =
        actionAsync ? Quillmark::MakeCommand([actionAsync] { return RunAsync(actionAsync); }) : nullptr;
    // Each contact's own update has given it its own action; the element's wins.
    if (command) {
        for (const auto& contact : contacts)
            contact->SetActionAsync(command);
    }
    const ChangeBatch batch;
    UpdateFooter(props);
    SetTitle(TitleWithIconActionFactory::CreateOrUpdateTitleWithIconModel(Title(), title, icon, action));
    SetContacts(std::move(contacts));
    SetActionAsync(command);
}

} // namespace Korvid
