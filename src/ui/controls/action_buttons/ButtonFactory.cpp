/*
 * Reads a script's action object into a definition and then writes that definition to a button
 * model. ReadButton does the script access and the type check, ApplyButton only sets values, and
 * the general create and update functions chain the two. The single-action pair goes without the
 * type check and writes to the model straight from the action. Both ways end in Retarget, which
 * swaps the script function or menu inside the button's existing action where it can.
 */
#include "ui/controls/action_buttons/ButtonFactory.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "framework/observables/ChangeBatch.h"
#include "navigation/IViewServices.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/objects/IJsObject.h"
#include "ui/controls/action_buttons/ActionType.h"
#include "ui/theme/colors/IApplicationStyleManager.h"
#include "ui/theme/icons/IconUtils.h"

namespace Korvid::ButtonFactory {
namespace {

/// Action or Menu.
ActionType TypeOf(const IJsObject& action) {
    // A "type" that is no text names no kind either; the element or page that has the button adds its own name.
    const Value given = action.GetProperty("type");
    const auto type = FindActionType(given.StringOr());
    // An empty optional differs from both values, so unknown names are refused here together with
    // "drilldown" and "actionWithConfirmation", which FindActionType does know. Past this check
    // the optional holds a value.
    if (type != ActionType::Action && type != ActionType::Menu)
        throw ScriptOptionException::Quoting(u"type"_s, uR"("action" or "menu")"_s, given);
    return *type;
}

/// Input stays free meanwhile, and a failure goes to the error page instead of the caller.
Task<> RunScriptAsync(JsObjectPtr function) {
    // A handler cannot contain co_await, so the exception is carried out of it and the error page
    // is awaited below.
    std::exception_ptr error;
    try {
        // Thrown inside the try, so that a missing function reaches the error page just as a
        // failing one does.
        if (!function || !function->IsFunction())
            throw JsApiInvalidUsageException("The action has no function under 'actionAsync'.");
        co_await function->CallAsyncThisAsync();
        co_return;
    } catch (...) {
        error = std::current_exception();
    }
    Log::LogFatalException(error);
    co_await Service::ViewServices->ShowErrorOnErrorPageAsync(error);
}

/// Scripts name stock icons by their keys; an image name stays as it is.
QString IconOf(const QString& name) {
    return name.isEmpty() ? name : IconUtils::GetIcon(name);
}

// The coroutine takes the function by value, so a run in progress keeps its own function when an
// update replaces the one stored here.
struct SingleAction {
    JsObjectPtr Function;
    Task<> operator()(QQuickItem*) const { return RunScriptAsync(Function); }
};

// Items and positions are handed over at each opening, so the menu follows the latest update.
struct MenuAction {
    JsObjectPtr Items;
    QList<MenuPositioning> Positionings;
    Task<> operator()(QQuickItem* anchor) const {
        return Service::ViewServices->DisplayPopupMenuFromJsObjectAsync(Items, anchor, Positionings);
    }
};

/// Runs what the latest page structure gave the button. It stays the button's action across page updates, which bring
/// new script functions each time, so that an unchanged update leaves the button as it was.
template <class Action>
struct LatestAction {
    // Copies of this functor share one inner action, so a change through any of them reaches the
    // one the button holds. Retarget creates it, so it is not null.
    std::shared_ptr<Action> Latest;
    Task<> operator()(QQuickItem* view) const { return (*Latest)(view); }
};

// If the button already has a holder for the same kind of action, only the content changes and
// SetActionAsync is not called. A new button, or one that turns from a menu into an action or
// back, has no matching holder and gets a new one.
template <class Action>
void Retarget(ImageButtonExModel& model, Action action) {
    if (const auto* current = model.ActionAsync().Target<LatestAction<Action>>())
        *current->Latest = std::move(action);
    else
        model.SetActionAsync(LatestAction<Action>{std::make_shared<Action>(std::move(action))});
}

void ApplySingleAction(ImageButtonExModel& model, const IJsObject& action) {
    const auto icon = action.GetOr("icon", QString());
    const ColorStyle style = ParseColorStyle(action.GetOr("colorStyle", QString()), ColorStyle::Neutral);
    // The last of the reads, all placed before the first setter, so that one that throws here has
    // not changed the model yet.
    const JsObjectPtr function = action.Get<JsFunctionPtr>("actionAsync");
    model.SetApplicationStyle(
        Service::ApplicationStyleManager->GetApplicationStyle(style, ColorIntensity::Intensity600));
    model.SetSource(IconOf(icon));
    Retarget<SingleAction>(model, SingleAction{function});
}

} // namespace

ModelPtr CreateButtonModel(const JsObjectPtr& action, const QString& defaultIcon,
                           const QList<MenuPositioning>& preferredPositionings) {
    return CreateOrUpdateButtonModel(nullptr, action, defaultIcon, preferredPositionings);
}

ButtonDefinition ReadButton(const JsObjectPtr& action, const QString& defaultIcon,
                            const QList<MenuPositioning>& preferredPositionings) {
    ButtonDefinition definition;
    // The definition's null Action is what tells ApplyButton to hide the button.
    if (!action)
        return definition;
    definition.IsMenu = TypeOf(*action) == ActionType::Menu;
    definition.Id = action->GetOr("id", QString());
    definition.Caption = action->GetOr("caption", QString());
    // Only a menu uses defaultIcon and the positions, and only an action gets a style. The
    // script's own icon comes before the default.
    if (definition.IsMenu) {
        definition.Target = action->Get<JsObjectPtr>("menuItems");
        definition.Source = IconOf(action->GetOr("icon", defaultIcon));
        definition.Positionings = preferredPositionings;
    } else {
        const ColorStyle style = ParseColorStyle(action->GetOr("colorStyle", QString()), ColorStyle::Neutral);
        definition.Target = action->Get<JsFunctionPtr>("actionAsync");
        definition.Source = IconOf(action->GetOr("icon", QString()));
        definition.Style = Service::ApplicationStyleManager->GetApplicationStyle(style, ColorIntensity::Intensity600);
    }
    definition.Action = action;
    return definition;
}

void ApplyButton(ImageButtonExModel& model, const ButtonDefinition& definition) {
    // Only the visibility changes. Id, caption, icon and action keep their old values until a
    // later action overwrites them.
    if (!definition.Action) {
        model.SetIsVisible(false);
        return;
    }
    const ChangeBatch batch;
    // A menu's definition carries no style, so the model's present one stays.
    if (definition.Style)
        model.SetApplicationStyle(*definition.Style);
    model.SetSource(definition.Source);
    if (definition.IsMenu)
        Retarget<MenuAction>(model, MenuAction{definition.Target, definition.Positionings});
    else
        Retarget<SingleAction>(model, SingleAction{definition.Target});
    model.SetId(definition.Id);
    model.SetCaption(definition.Caption);
    model.SetIsVisible(true);
}

void UpdateButtonModel(ImageButtonExModel& model, const JsObjectPtr& action, const QString& defaultIcon,
                       const QList<MenuPositioning>& preferredPositionings) {
    // The argument is evaluated first, so an exception from ReadButton leaves the model untouched.
    ApplyButton(model, ReadButton(action, defaultIcon, preferredPositionings));
}

ModelPtr CreateButtonWithSingleAction(const IJsObject& action) {
    const ModelPtr model = Make<ImageButtonExModel>();
    UpdateButtonWithSingleAction(*model, action);
    return model;
}

void UpdateButtonWithSingleAction(ImageButtonExModel& model, const IJsObject& action) {
    // Opened before ApplySingleAction, so that its changes fall into the same batch as the id,
    // caption and visibility.
    const ChangeBatch batch;
    ApplySingleAction(model, action);
    model.SetId(action.GetOr("id", QString()));
    model.SetCaption(action.GetOr("caption", QString()));
    model.SetIsVisible(true);
}

// A caller that moves its pointer in loses it if reading the action throws, since nothing is
// returned then. Passing a copy keeps the unchanged model.
ModelPtr CreateOrUpdateButtonModel(ModelPtr existing, const JsObjectPtr& action, const QString& defaultIcon,
                                   const QList<MenuPositioning>& preferredPositionings) {
    const ModelPtr model = existing ? std::move(existing) : Make<ImageButtonExModel>();
    UpdateButtonModel(*model, action, defaultIcon, preferredPositionings);
    return model;
}

} // namespace Korvid::ButtonFactory
