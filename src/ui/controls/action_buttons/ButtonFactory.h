#pragma once

#include "navigation/MenuPositioning.h"
#include "ui/controls/image_button/ImageButtonExModel.h"

namespace Korvid {

class IJsObject;

/// Turns the snapshot of a script's action into a button that runs a script function ("action") or opens a popup menu
/// ("menu"). No action gives a hidden button. Any other type throws JsApiInvalidUsageException and changes nothing.
/// The default icon and the positions are for menus. For the UI thread.
namespace ButtonFactory {

using ModelPtr = std::shared_ptr<ImageButtonExModel>;

/// What a script's action gives a button, read whole: reading fails where the action is wrong, applying never does, so
/// that a caller can read everything it updates before it changes any of it.
struct ButtonDefinition {
    /// Null for no action, which hides the button.
    std::shared_ptr<IJsObject> Action;
    bool IsMenu = false;
    QString Id;
    QString Caption;
    QString Source;
    std::optional<ApplicationStyle> Style;
    /// The script function of an action, or the items of a menu.
    std::shared_ptr<IJsObject> Target;
    QList<MenuPositioning> Positionings;
};

ButtonDefinition ReadButton(const std::shared_ptr<IJsObject>& action, const QString& defaultIcon = {},
                            const QList<MenuPositioning>& preferredPositionings = {});
void ApplyButton(ImageButtonExModel& model, const ButtonDefinition& definition);

ModelPtr CreateButtonModel(const std::shared_ptr<IJsObject>& action, const QString& defaultIcon = {},
                           const QList<MenuPositioning>& preferredPositionings = {});

void UpdateButtonModel(ImageButtonExModel& model, const std::shared_ptr<IJsObject>& action,
                       const QString& defaultIcon = {}, const QList<MenuPositioning>& preferredPositionings = {});

/// A visible button for an action of the single-action shape (`id`, `caption`, `icon`, `colorStyle`, `actionAsync`),
/// whatever its `type`. A failing action goes to the error page.
ModelPtr CreateButtonWithSingleAction(const IJsObject& action);
/// The same for a button that is kept across updates, so that it remembers an action that is still running.
void UpdateButtonWithSingleAction(ImageButtonExModel& model, const IJsObject& action);

/// Gives `existing` unless that is null.
ModelPtr CreateOrUpdateButtonModel(ModelPtr existing, const std::shared_ptr<IJsObject>& action,
                                   const QString& defaultIcon = {},
                                   const QList<MenuPositioning>& preferredPositionings = {});

} // namespace ButtonFactory
} // namespace Korvid
