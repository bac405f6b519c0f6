#pragma once

#include "foundation/records/IApplicationInfoDetailsProvider.h"
#include "foundation/texts/Texts.h"
#include "navigation/preserved/IPreserveViewService.h"
#include "screens/about/credits/IThirdPartyLibrariesProvider.h"
#include "screens/about/items/InfoItemAdapters.h"
#include "screens/about/items/InfoItemOwner.h"
#include "screens/html_viewer/IHtmlViewerDialogProvider.h"
#include "ui/controls/snackbar/SnackbarContainer.h"

namespace Korvid {

/// The information page: the product's copyright and version, the versions and items of every details provider as
/// they were when the page opened, and the ways to the privacy policy and the library credits. Its snackbar says when
/// no application opens a link. UI thread.
class ApplicationInfoViewModel final : public ObservableObject,
                                       public InfoItemOwner,
                                       public ISnackbarContainerView,
                                       public INotPreservedView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_PROPERTY(QString, ApplicationName)
    STORED_PROPERTY(QString, Logo)
    STORED_PROPERTY(QString, CopyrightInfo)
    STORED_PROPERTY(QString, VersionInfo)
    STORED_PROPERTY(QString, PrivacyPolicy)
    /// Maps of "Id", "Name" and "Version", such as the package's content version.
    DERIVED_PROPERTY(QVariantList, CombinedVersionInfo, versions_)
    DERIVED_LIST(ApplicationInfoItemGroupAdapter, InfoItemGroups, groups_)
    COMMAND(OpenPrivacyPolicyCommand,
            htmlViewer_->ShowHtmlViewerDialogAsync(PrivacyPolicy(), Texts::General(u"PrivacyPolicy_Caption"_s)))
    COMMAND(OpenThirdPartyLibrariesCommand, libraries_->ShowThirdPartyLibrariesDialogAsync())
    STORED_OBJECT(SnackbarContainer, Snackbar, Make<SnackbarContainer>())

public:
    /// Reads every provider once. Throws ArgumentException for an item that no adapter shows.
    ApplicationInfoViewModel(std::shared_ptr<IHtmlViewerDialogProvider> htmlViewer,
                             std::vector<std::shared_ptr<IApplicationInfoDetailsProvider>> providers,
                             std::shared_ptr<IThirdPartyLibrariesDialogProvider> libraries);

    void PrepareSnackbar(std::shared_ptr<SnackbarViewModel> snackbar) override {
        Snackbar()->PrepareSnackbar(std::move(snackbar));
    }

private:
    const std::shared_ptr<IHtmlViewerDialogProvider> htmlViewer_;
    const std::shared_ptr<IThirdPartyLibrariesDialogProvider> libraries_;
    QVariantList versions_;
    ObjectList<ApplicationInfoItemGroupAdapter> groups_;
};

} // namespace Korvid
