#pragma once

#include "sync/facades/ISyncNavigation.h"

namespace Korvid {

/// Stands in for the navigation until the application has pages: nothing navigates, so nothing interrupts a
/// synchronization. UI thread.
class NavigationNotAvailable final : public ISyncNavigation {
public:
    bool IsSearchPageShown() const override { return false; }
};

} // namespace Korvid
