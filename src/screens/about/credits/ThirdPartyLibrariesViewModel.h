#pragma once

#include "navigation/preserved/IPreserveViewService.h"
#include "screens/about/credits/IThirdPartyLibrariesProvider.h"
#include "screens/about/items/InfoItemAdapters.h"
#include "screens/about/items/InfoItemOwner.h"
#include "screens/html_viewer/IHtmlViewerDialogProvider.h"
#include "ui/controls/snackbar/SnackbarContainer.h"

namespace Korvid {

/// The page of the credited libraries: a card for each, whose project page and licence it opens. Its snackbar says
/// when no application opens a project page. Not final, as QML's registration derives from a class that has a default
/// constructor. UI thread.
class ThirdPartyLibrariesViewModel : public ObservableObject,
                                     public InfoItemOwner,
                                     public ISnackbarContainerView,
                                     public INotPreservedView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The groups of every provider, in their order.
    DERIVED_LIST(ApplicationInfoItemGroupAdapter, InfoItemGroups, groups_)
    COMMAND(CloseCommand, CloseAsync())
    STORED_OBJECT(SnackbarContainer, Snackbar, Make<SnackbarContainer>())

public:
    /// The groups of the one provider that `Service::ComponentProvider` has, which must have an HTML viewer too.
    ThirdPartyLibrariesViewModel();
    /// The groups of every provider, in their order. The viewer is not kept: an item's licence finds it itself.
    ThirdPartyLibrariesViewModel(std::vector<std::shared_ptr<IThirdPartyLibrariesProvider>> providers,
                                 std::shared_ptr<IHtmlViewerDialogProvider> htmlViewer);

    void PrepareSnackbar(std::shared_ptr<SnackbarViewModel> snackbar) override {
        Snackbar()->PrepareSnackbar(std::move(snackbar));
    }

private:
    static Task<> CloseAsync();

    ObjectList<ApplicationInfoItemGroupAdapter> groups_;
};

} // namespace Korvid
