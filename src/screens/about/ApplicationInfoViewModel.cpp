#include "screens/about/ApplicationInfoViewModel.h"

#include "foundation/utilities/VersionUtility.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(ApplicationInfoViewModel, "Tambrel.Screens", "ApplicationInfoView");

ApplicationInfoViewModel::ApplicationInfoViewModel(
    std::shared_ptr<IHtmlViewerDialogProvider> htmlViewer,
    std::vector<std::shared_ptr<IApplicationInfoDetailsProvider>> providers,
    std::shared_ptr<IThirdPartyLibrariesDialogProvider> libraries)
    : htmlViewer_(std::move(htmlViewer)), libraries_(std::move(libraries)) {
    for (const auto& provider : providers)
        groups_ += InfoItemAdapters::GetGroups(*this, provider->Groups());
    for (const Korvid::VersionInfo& version : VersionUtility::GetVersionInfo(providers))
        versions_.append(
            QVariantMap{{u"Id"_s, version.Id}, {u"Name"_s, version.Name}, {u"Version"_s, version.Version}});
}

} // namespace Korvid
