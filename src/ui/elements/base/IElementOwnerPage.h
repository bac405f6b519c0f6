#pragma once

#include "navigation/uris/NavigationUri.h"

#include <optional>

namespace Korvid {

/// The page whose lists show an element's card: what a tap on the card leads from. Belongs to the UI thread.
class IElementOwnerPage {
public:
    virtual ~IElementOwnerPage() = default;

    /// The page's target as its place on the stack of pages holds it now, after every change of its props; null for
    /// a page that stands on no stack.
    virtual std::optional<NavigationUri> OwnerNavigationUri() const = 0;
};

} // namespace Korvid
