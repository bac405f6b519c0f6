#pragma once

#include "navigation/uris/NavigationUri.h"

namespace Korvid {

/// One preserved entry: a page's state or a module's page, and when it was stored. A plain value.
struct ViewState {
    /// The device's clock, in ticks of 100 ns since 0001-01-01.
    qint64 LastViewed = 0;
    std::optional<ValueMap> ActionSpecificState;
    std::optional<NavigationUri> NavigationUri;
};

} // namespace Korvid
