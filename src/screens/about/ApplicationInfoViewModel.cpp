/*
 * Fills the information page once, in its constructor: the providers' items become adapters, then
 * their versions become maps for the view. Nothing is read from the providers later.
 */
#include "screens/about/ApplicationInfoViewModel.h"

#include "foundation/logging/Log.h"
#include "foundation/utilities/VersionUtility.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(ApplicationInfoViewModel, "Tambrel.Screens", "ApplicationInfoView");
// The page has templates for key-value and custom-view items only: a credited library's card belongs to the credits
// page, so here it shows nothing, as the constructor warns.
REGISTER_VIEW(ApplicationInfoLibraryItemAdapter, "Tambrel.Screens", "UnshownInfoItemView", "informationPage");

ApplicationInfoViewModel::ApplicationInfoViewModel(
    std::shared_ptr<IHtmlViewerDialogProvider> htmlViewer,
    std::vector<std::shared_ptr<IApplicationInfoDetailsProvider>> providers,
    std::shared_ptr<IThirdPartyLibrariesDialogProvider> libraries)
    : htmlViewer_(std::move(htmlViewer)), libraries_(std::move(libraries)) {
    // The adapters get this page as their owner while it is still being built. An item without an
    // adapter throws here, and no page comes about.
    for (const auto& provider : providers)
        groups_ += InfoItemAdapters::GetGroups(*this, provider->Groups());
    // Only warns: the library items stay in groups_ and get the empty view registered above.
    for (const auto& group : groups_) {
        for (const auto& item : group->InfoItems()) {
            if (!dynamic_cast<const ApplicationInfoLibraryItemAdapter*>(item.get()))
                continue;
            const QString type = QString::fromLatin1(item->metaObject()->className());
            Log::LogWarn("WARNING: Data Template not found for type {}. Trying default template", type);
            Log::LogWarn("WARNING: Default Data Template not found for type {}", type);
        }
    }
    // Within this class plain VersionInfo is the property, so the record type needs its namespace.
    for (const Korvid::VersionInfo& version : VersionUtility::GetVersionInfo(providers))
        versions_.append(
            QVariantMap{{u"Id"_s, version.Id}, {u"Name"_s, version.Name}, {u"Version"_s, version.Version}});
}

} // namespace Korvid
