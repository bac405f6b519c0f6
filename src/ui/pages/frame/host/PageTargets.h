#pragma once

#include "foundation/values/Value.h"
#include "navigation/views/NavigationStackEntry.h"

#include <memory>

namespace Korvid {

class IBasePageModel;

/// A page's target inside itself: the tab that its options name, and the page that it opened. UI thread.
namespace PageTargets {

/// Selects the tab of the options' `target` on the model, a moment later on the UI thread, unless it is selected
/// already. Options without a `target`, or whose tab the model lacks, select nothing.
void HandleTargetNavigation(const ValueMap& options, const std::shared_ptr<IBasePageModel>& model);

/// The ids of the model's tabs that have one, in their order.
QStringList TabIds(const IBasePageModel& model);

/// The `target.tabId` of the options when none of the model's tabs has it, for the warning of a mistyped id.
std::optional<QString> UnknownTargetTab(const ValueMap& options, const std::shared_ptr<IBasePageModel>& model);

/// The options with `target.tabId` set to the tab, keeping the rest of the target.
ValueMap WithTargetTab(const ValueMap& options, const QString& tabId);

/// The page that this one opened: of the entries with a view (newest first), without those of `own`, the second
/// oldest.
std::optional<NavigationUri> ChildPageUri(const NavigationStack& newestFirst, const NavigationUri& own);

} // namespace PageTargets

} // namespace Korvid
