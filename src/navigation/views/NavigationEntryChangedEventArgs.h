#pragma once

#include "navigation/uris/NavigationUri.h"

namespace Korvid {

/// How the stack of pages changed.
struct NavigationEntryChangedEventArgs {
    enum class ChangeType {
        /// A page was pushed; `Uri` is its target.
        Navigate = 0,
        /// A page was removed; `Uri` is its target.
        GoBack = 1,
        /// A page's target was replaced by `NewUri`.
        Update = 2,
    };

    ChangeType Change;
    NavigationUri Uri;
    std::optional<NavigationUri> NewUri;
};

} // namespace Korvid
