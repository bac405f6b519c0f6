/*
 * Offers the HTML viewer through its dialog provider's interface alone; no view-model is
 * registered with it.
 */
#include "app/modules/HtmlViewerModule.h"

#include "framework/components/ComponentRepository.h"
#include "screens/html_viewer/HtmlViewerDialogProvider.h"

namespace Korvid {

void HtmlViewerModule::AddSubcomponents(ComponentRepository& repository) {
    repository.AddComponent<HtmlViewerDialogProvider, IHtmlViewerDialogProvider>();
}

} // namespace Korvid
