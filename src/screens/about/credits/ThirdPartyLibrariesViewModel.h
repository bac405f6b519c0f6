#pragma once

#include "navigation/preserved/IPreserveViewService.h"
#include "screens/about/credits/IThirdPartyLibrariesProvider.h"
#include "screens/about/items/InfoItemAdapters.h"
#include "screens/about/items/InfoItemOwner.h"
#include "ui/controls/snackbar/SnackbarContainer.h"

namespace Korvid {

/// The page of the credited libraries: a card for each, whose project page and licence it opens. Its snackbar says
/// when no application opens a project page. UI thread.
class ThirdPartyLibrariesViewModel final : public ObservableObject,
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
    explicit ThirdPartyLibrariesViewModel(std::vector<std::shared_ptr<IThirdPartyLibrariesProvider>> providers);

    void PrepareSnackbar(std::shared_ptr<SnackbarViewModel> snackbar) override {
        Snackbar()->PrepareSnackbar(std::move(snackbar));
    }

private:
    static Task<> CloseAsync();

    ObjectList<ApplicationInfoItemGroupAdapter> groups_;
};

} // namespace Korvid
