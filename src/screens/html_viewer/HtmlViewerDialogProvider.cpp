#include "screens/html_viewer/HtmlViewerDialogProvider.h"

#include "foundation/services/Service.h"
#include "navigation/INavigationManager.h"
#include "navigation/pages/NativePageNavigationUri.h"
#include "navigation/views/ViewModelNavigationView.h"
#include "screens/html_viewer/HtmlViewerViewModel.h"

namespace Korvid {

Task<> HtmlViewerDialogProvider::ShowHtmlViewerDialogAsync(QString content, QString caption) {
    const auto viewer = Make<HtmlViewerViewModel>(std::move(content), std::move(caption));
    return Service::Navigation->NavigateToAsync(
        NativePageNavigationUri::Create(std::make_shared<ViewModelNavigationView>(u"HtmlViewer"_s, viewer)));
}

} // namespace Korvid
