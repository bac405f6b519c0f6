#pragma once

#include "navigation/INavigationManager.h"

namespace Korvid {

/// Records what would have happened to the stack of pages.
class FakeNavigation : public INavigationManager {
public:
    Subscription BlockInput() override {
        ++InputBlocks;
        return Subscription([this] { --InputBlocks; });
    }

    int InputBlocks = 0;
};

} // namespace Korvid
