/*
 * Registers the "editForm" page kind, which the test scripts name as type.
 */
#include "ui/edits/page/EditPageTest.h"

#include "ui/pages/frame/factory/PageKindRegistry.h"

namespace Korvid {

REGISTER_PAGE_KIND("editForm", EditFormPageModel, EditFormPageViewModel, "Tambrel.Pages", "BasePageView");

} // namespace Korvid
