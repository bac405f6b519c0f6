/*
 * Picks the route for a new viewer: pushed as a modal page while another is current, otherwise
 * handed to the navigation as a native page. The caller gets the task of whichever route was
 * taken.
 */
#include "screens/html_viewer/HtmlViewerDialogProvider.h"

#include "foundation/services/Service.h"
#include "navigation/INavigationManager.h"
#include "navigation/pages/NativePageNavigationUri.h"
#include "navigation/views/ViewModelNavigationView.h"
#include "screens/html_viewer/HtmlViewerViewModel.h"
#include "ui/theme/overlays/NavigationHelper.h"

namespace Korvid {

Task<> HtmlViewerDialogProvider::ShowHtmlViewerDialogAsync(QString content, QString caption) {
    thread_.Check();
    // A page of the navigation would open unseen beneath a modal page, such as the diagnostic report's.
    const bool isAboveModalPage = Service::NavigationHelper.IsSet() && Service::NavigationHelper->CurrentPage();
    // The flag must match the route chosen below, since the page's close button goes by it.
    const auto viewer = Make<HtmlViewerViewModel>(std::move(content), std::move(caption), isAboveModalPage);
    if (isAboveModalPage)
        return Service::NavigationHelper->PushModalAsync(viewer);
    return Service::Navigation->NavigateToAsync(
        NativePageNavigationUri::Create(std::make_shared<ViewModelNavigationView>(u"HtmlViewer"_s, viewer)));
}

} // namespace Korvid
