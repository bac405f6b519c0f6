/*
 * Registers the dashboard's page as the view of its view-model.
 */
#include "screens/dashboard/DashboardViewModel.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(DashboardViewModel, "Tambrel.Screens", "DashboardPage");

} // namespace Korvid
