#include "ui/pages/footers/side_buttons/FooterSideButtons.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "framework/observables/ChangeBatch.h"
#include "framework/tasks/TaskCombinators.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/IJsObject.h"
#include "ui/theme/actions/JsActionsUtil.h"
#include "ui/theme/icons/IconUtils.h"

namespace Korvid {
namespace {

Task<> ShowMenuAsync(JsObjectPtr items, QQuickItem* anchor) {
    return Service::ViewServices->DisplayPopupMenuFromJsObjectAsync(std::move(items), anchor, {});
}

} // namespace

FooterSideButtons::FooterSideButtons(QString owner, const char* menuKey, const char* actionKey, QString actionName)
    : owner_(std::move(owner)), menuKey_(menuKey), actionKey_(actionKey), actionName_(std::move(actionName)) {}

JsObjectPtr FooterSideButtons::Required(const IJsObject& footer, const char* key) const {
    JsObjectPtr value = footer.GetOr(key, JsObjectPtr());
    if (!value)
        throw JsApiInvalidUsageException(owner_ + u": '"_s + QLatin1StringView(key) + u"' is missing."_s);
    return value;
}

FooterSideButtons::Action FooterSideButtons::ReadAction(const IJsObject& object) const {
    Action action;
    object.GetProperties("caption", action.Caption, "icon", action.Icon, "actionAsync", action.ActionAsync, "menuItems",
                         action.MenuItems);
    if (action.ActionAsync && action.MenuItems)
        throw JsApiInvalidUsageException(owner_ + u" ("_s + actionName_ +
                                         u"): Only 'actionAsync' or 'menuItems can be defined at once."_s);
    return action;
}

Task<> FooterSideButtons::RunAsync(Action action, QString failureMessage, QQuickItem* anchor) {
    if (action.MenuItems)
        return ShowMenuAsync(std::move(action.MenuItems), anchor);
    // Input stays free; a failure goes to the error page, and the button can be tapped again.
    if (action.ActionAsync)
        return JsActionsUtil::CallActionAsync(std::move(action.ActionAsync), std::move(failureMessage));
    return {};
}

void FooterSideButtons::Update(const IJsObject& footer) {
    thread_.Check();
    const JsObjectPtr menu = Required(footer, menuKey_);
    const Action action = ReadAction(*Required(footer, actionKey_));
    QString menuCaption;
    JsObjectPtr menuItems;
    menu->GetProperties("caption", menuCaption, "items", menuItems);

    const ChangeBatch batch;
    *menuItems_ = menuItems;
    if (!menuButton_) {
        menuButton_ = Make<ImageButtonExModel>();
        menuButton_->SetActionAsync([items = menuItems_](QQuickItem* anchor) { return ShowMenuAsync(*items, anchor); });
    }
    menuButton_->SetCaption(menuCaption);

    if (!action.MenuItems && !action.ActionAsync)
        Log::LogWarn([owner = owner_] { return u"Nor actionAsync or menuItems are defined in "_s + owner + u'!'; });
    *action_ = action;
    if (!actionButton_) {
        actionButton_ = Make<ImageButtonExModel>();
        actionButton_->SetActionAsync(
            [latest = action_, message = JsActionsUtil::ThrownMessage(owner_ + u'.' + actionName_)](
                QQuickItem* anchor) { return RunAsync(*latest, message, anchor); });
    }
    actionButton_->SetCaption(action.Caption);
    actionButton_->SetSource(action.Icon.isEmpty() ? action.Icon : IconUtils::GetIcon(action.Icon));
}

} // namespace Korvid
