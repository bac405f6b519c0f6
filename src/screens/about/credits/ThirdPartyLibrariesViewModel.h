#pragma once

#include "screens/about/credits/IThirdPartyLibrariesProvider.h"
#include "screens/about/items/InfoItemAdapters.h"
#include "screens/about/items/InfoItemOwner.h"

namespace Korvid {

/// The page of the credited libraries: a card for each, whose project page and licence it opens. UI thread.
class ThirdPartyLibrariesViewModel final : public ObservableObject, public InfoItemOwner {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The groups of every provider, in their order.
    DERIVED_LIST(ApplicationInfoItemGroupAdapter, InfoItemGroups, groups_)
    COMMAND(CloseCommand, CloseAsync())

public:
    explicit ThirdPartyLibrariesViewModel(std::vector<std::shared_ptr<IThirdPartyLibrariesProvider>> providers);

private:
    static Task<> CloseAsync();

    ObjectList<ApplicationInfoItemGroupAdapter> groups_;
};

} // namespace Korvid
