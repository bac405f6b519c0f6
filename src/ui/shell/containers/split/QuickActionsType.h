#pragma once

#include "ui/theme/application/QmlEnum.h"

namespace Korvid {

/// Which area's quick actions the quick action bar offers.
enum class QuickActionsType { MainContentActionsOnly = 0, SideBarActionsOnly = 1, MainContentAndSideBarActions = 2 };
QML_ENUM(QuickActionsType, MainContentActionsOnly, SideBarActionsOnly, MainContentAndSideBarActions)

} // namespace Korvid
