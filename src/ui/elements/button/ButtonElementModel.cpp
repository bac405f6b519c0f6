#include "ui/elements/button/ButtonElementModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/commands/Commands.h"
#include "framework/observables/ChangeBatch.h"
#include "framework/tasks/TaskCombinators.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/IJsObject.h"
#include "ui/theme/actions/JsActionsUtil.h"

#include <QQuickItem>

namespace Korvid {
namespace {

/// Takes what a tap should do when it comes, since a later definition may change it meanwhile.
Task<> RunAsync(std::shared_ptr<ButtonElementModel::Action> latest, QQuickItem* anchor) {
    const ButtonElementModel::Action action = *latest;
    // A failure of the script goes to the error page; the button stays usable.
    if (action.Function)
        return JsActionsUtil::CallActionAsync(
            action.Function, Texts::General(u"ActionThrewAnException"_s, u"ButtonElementModel.ActionAsync"_s));
    return Service::ViewServices->DisplayPopupMenuFromJsArrayAsync(action.MenuItems, anchor, {});
}

} // namespace

ButtonElementModel::ButtonElementModel() {
    SetActionAsync(
        MakeCommandOf<QQuickItem*>([latest = latest_](QQuickItem* anchor) { return RunAsync(latest, anchor); }));
}

void ButtonElementModel::Update(const IJsObject& props, const IJsObject&) {
    QString caption, colorStyle, style;
    JsFunctionPtr function;
    std::optional<QList<JsObjectPtr>> menuItems;
    props.GetProperties("caption", caption, "colorStyle", colorStyle, "style", style, "actionAsync", function,
                        "menuItems", menuItems);
    const ChangeBatch batch;
    SetStyle(style);
    SetCaption(caption);
    SetColorStyle(ParseColorStyle(colorStyle, Korvid::ColorStyle::Primary));
    // With both, the function wins and the menu is not kept.
    if (function)
        *latest_ = {function, {}};
    else if (menuItems)
        *latest_ = {nullptr, *menuItems};
    else
        throw JsApiInvalidUsageException(u"actionAsync or menuItems is not set for the buttonElementModel!"_s);
}

} // namespace Korvid
