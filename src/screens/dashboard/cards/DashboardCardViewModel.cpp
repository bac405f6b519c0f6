/*
 * Registers the QML view of each of the two card view-models, the plain card's and the
 * synchronization card's.
 */
#include "screens/dashboard/cards/DashboardCardViewModel.h"

#include "screens/dashboard/cards/DashboardSyncCardViewModel.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(DashboardCardViewModel, "Tambrel.Screens", "DashboardCardView");
REGISTER_VIEW(DashboardSyncCardViewModel, "Tambrel.Screens", "DashboardSyncCardView");

} // namespace Korvid
