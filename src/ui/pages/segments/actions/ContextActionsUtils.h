#pragma once

#include "ui/pages/segments/actions/ContextActionsModel.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {

class IJsObject;

/// Where context actions are shown.
enum class QuickActionsType { MainContentActionsOnly = 0, SideBarActionsOnly = 1, MainContentAndSideBarActions = 2 };

/// The width class of a page container.
enum class ContainerWidthType { XS = 0, S = 1, M = 2 };

/// Builds context actions from a script's `actions` prop. For the UI thread.
namespace ContextActionsUtils {

/// The icon of a menu button that names none, and of the button that gathers further actions.
inline const QString MenuIcon = Icon::Burger;

/// Null for null. Takes the form `{title, actions: [...]}`, or the older `{primary, secondary}` whenever `primary` is
/// set. Throws JsApiInvalidUsageException for an action of another type, an older single action that lacks one of
/// `id`, `icon`, `caption` and `actionAsync`, and ids that repeat while the configuration checks them.
std::shared_ptr<ContextActionsModel> CreateContextActionsModel(const QString& ownerId,
                                                               const std::shared_ptr<IJsObject>& props);

/// `current` again when `fresh`, which CreateContextActionsModel made of `props` in the current form, has the same
/// owner, title and buttons; their actions then run the new script functions, so that an unchanged update announces
/// nothing. Otherwise `fresh`.
std::shared_ptr<IContextActionsModel> KeepOrReplaceContextActionsModel(std::shared_ptr<ContextActionsModel> fresh,
                                                                       const std::shared_ptr<IJsObject>& props,
                                                                       std::shared_ptr<IContextActionsModel> current);

/// One button of the older form `{icon, type, actions: [...]}`: a menu for type "menu" or several actions, null
/// without actions.
std::shared_ptr<ImageButtonExModel> CreateDeprecatedFloatingActionButton(const std::shared_ptr<IJsObject>& button);

QuickActionsType GetCurrentActionsType(bool isSideBarActive, bool isSideBarMaximized, ContainerWidthType width);

} // namespace ContextActionsUtils
} // namespace Korvid
