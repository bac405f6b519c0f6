#include "ui/edits/autocomplete/pages/AutoCompleteEditPageProvider.h"

#include "foundation/services/Service.h"
#include "ui/edits/autocomplete/pages/AutoCompleteEditPageListViewModel.h"
#include "ui/theme/overlays/NavigationHelper.h"

namespace Korvid::AutoCompleteEditPageProvider {

Task<> OpenSearchListAsync(std::shared_ptr<AutoCompleteEditModel> model) {
    const auto page = Make<AutoCompleteEditPageListViewModel>(model);
    co_await Service::NavigationHelper->PushModalAsync(page, {.WaitForClose = true, .Settings = {.ForceAwake = true}});
    // The page counts as closed before it has left the screen; this waits until it has, so that the focus given
    // back below is not taken by the leaving page.
    co_await Service::NavigationHelper->CloseModalAsync(page);
    page->Dispose();
    if (!page->OptionSelected())
        model->TriggerFocusRequested();
}

} // namespace Korvid::AutoCompleteEditPageProvider
