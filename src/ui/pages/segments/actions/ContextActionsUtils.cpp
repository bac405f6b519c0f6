/*
 * Turns a script's props into buttons and decides whether a shown model can stay. Creation reads
 * either form of the props into one button list, checks the ids and wraps the list in a model. The
 * keep-or-replace step then compares that fresh model with the current one and, where they match,
 * moves the new script functions into the current buttons. Both steps have to be given the same
 * props.
 */
#include "ui/pages/segments/actions/ContextActionsUtils.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/services/Service.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/IJsObject.h"
#include "scripting/objects/ScriptLists.h"
#include "ui/controls/action_buttons/ButtonFactory.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/theme/actions/JsActionsUtil.h"

namespace Korvid::ContextActionsUtils {
namespace {

// A null caption is replaced by an empty one that is not null; a caption with text stays as it is.
void AppendWithCaption(ObjectList<ImageButtonExModel>& buttons, std::shared_ptr<ImageButtonExModel> button) {
    if (button->Caption().isEmpty())
        button->SetCaption(u""_s);
    buttons.append(std::move(button));
}

// The items become menu entries when the menu opens, as those of a current-form menu do: an item that cannot be one
// shows the error page at the tap and leaves the rest of the page standing.
std::shared_ptr<ImageButtonExModel> CreateMenuButton(const QString& icon, const ValueList& items) {
    // The list is captured by value in the action below, so the menu shows the items as they were
    // when the button was made.
    QList<JsObjectPtr> entries;
    for (const Value& item : items)
        entries.append(AsJsObject(item));
    auto button = Make<ImageButtonExModel>();
    button->SetSource(icon);
    button->SetIsVisible(true);
    button->SetActionAsync([entries](QQuickItem* anchor) {
        return Service::ViewServices->DisplayPopupMenuFromJsArrayAsync(entries, anchor, {MenuPositioning::Left});
    });
    return button;
}

std::shared_ptr<ImageButtonExModel> CreateSingleActionButton(const QString& buttonIcon, const IJsObject& action) {
    const auto id = action.GetOr("id", QString());
    const auto icon = action.GetOr("icon", QString());
    const auto caption = action.GetOr("caption", QString());
    const JsObjectPtr function = action.Get<JsFunctionPtr>("actionAsync");
    // Only null is refused: a property that is absent falls back to a null string and throws,
    // while an empty string passes.
    if (id.isNull() || icon.isNull() || caption.isNull() || !function)
        throw JsApiInvalidUsageException(u"Please make sure that no property of the TabAction is null"_s);
    auto button = Make<ImageButtonExModel>();
    button->SetId(id);
    // The outer button's icon wins over the action's, which is still required by the check above.
    button->SetSource(buttonIcon.isNull() ? icon : buttonIcon);
    button->SetCaption(caption);
    button->SetIsVisible(true);
    button->SetActionAsync(
        [function](QQuickItem*) { return JsActionsUtil::CallActionAndBlockInputAsync(function, u"TabAction"_s); });
    return button;
}

} // namespace

// Null props give a null model, whereas props without any actions give a model with an empty
// button list.
std::shared_ptr<ContextActionsModel> CreateContextActionsModel(const QString& ownerId, const JsObjectPtr& props) {
    if (!props)
        return nullptr;
    ObjectList<ImageButtonExModel> buttons;
    QString title;
    const JsObjectPtr primary = props->Get<JsObjectPtr>("primary");
    if (primary) {
        // Empty rather than null, which the model comparison tells apart from a script that gave
        // no title.
        title = u""_s;
        if (auto first = CreateDeprecatedFloatingActionButton(primary)) {
            AppendWithCaption(buttons, std::move(first));
            // The secondary button is looked at only when the primary one yielded a button, so it
            // never stands alone.
            if (auto second = CreateDeprecatedFloatingActionButton(props->Get<JsObjectPtr>("secondary")))
                AppendWithCaption(buttons, std::move(second));
        }
    } else {
        title = props->GetOr("title", QString());
        // A single button where the array goes leaves the bar empty, and the log says so.
        for (const Value& action : ScriptLists::Read(props->GetProperty("actions"), u"actions.actions"_s))
            buttons.append(ButtonFactory::CreateButtonModel(AsJsObject(action), MenuIcon, {MenuPositioning::Left}));
    }
    // Runs for both forms and before the model exists, so repeated ids that are refused here leave
    // no half-built model behind.
    JsListUtils::VerifyDuplicateIds(buttons);
    return Make<ContextActionsModel>(ownerId, std::move(title), std::move(buttons));
}

// The props are dereferenced only after `fresh` has proved not null, since null props come with a
// null `fresh`.
std::shared_ptr<IContextActionsModel> KeepOrReplaceContextActionsModel(std::shared_ptr<ContextActionsModel> fresh,
                                                                       const JsObjectPtr& props,
                                                                       std::shared_ptr<IContextActionsModel> current) {
    // The older form's buttons cannot take new functions in place; it is made anew.
    if (!fresh || !current || props->Get<JsObjectPtr>("primary") ||
        !ContextActionsModel::ContentEquals(current.get(), fresh.get()))
        return fresh;
    const auto& buttons = current->Actions();
    if (buttons.isEmpty())
        return current;
    // The current form makes one button per action, and equal content means equal counts, so every
    // button index is also valid in this list.
    const ValueList actions = ScriptLists::Read(props->GetProperty("actions"), u"actions.actions"_s);
    for (qsizetype index = 0; index < buttons.size(); ++index)
        ButtonFactory::UpdateButtonModel(*buttons[index], AsJsObject(actions[index]), MenuIcon,
                                         {MenuPositioning::Left});
    return current;
}

std::shared_ptr<ImageButtonExModel> CreateDeprecatedFloatingActionButton(const JsObjectPtr& button) {
    // A button without a list of actions is none, even one that names itself a menu.
    if (!button || button->GetProperty("actions").IsNullOrUndefined())
        return nullptr;
    const auto icon = button->GetOr("icon", QString());
    const auto items = button->Get<ValueList>("actions");
    // Two actions without a type make a menu, and so does type "menu" with one action or even an
    // empty list; one action without that type becomes a plain button.
    if (button->GetOr("type", QString()) == u"menu" || items.size() > 1)
        return CreateMenuButton(icon, items);
    if (items.isEmpty())
        return nullptr;
    const JsObjectPtr action = AsJsObject(items.first());
    if (!action)
        throw JsApiInvalidUsageException(u"Please make sure that no property of the TabAction is null"_s);
    return CreateSingleActionButton(icon, *action);
}

// The narrowest width wins over a maximized side bar: active, maximized and XS still gives the
// main content's actions only, while the same at S gives the side bar's only.
QuickActionsType GetCurrentActionsType(bool isSideBarActive, bool isSideBarMaximized, ContainerWidthType width) {
    if (!isSideBarActive || width == ContainerWidthType::XS)
        return QuickActionsType::MainContentActionsOnly;
    return isSideBarMaximized ? QuickActionsType::SideBarActionsOnly : QuickActionsType::MainContentAndSideBarActions;
}

} // namespace Korvid::ContextActionsUtils
