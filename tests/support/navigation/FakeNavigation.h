#pragma once

#include "navigation/INavigationManager.h"
#include "navigation/IOverlay.h"

namespace Korvid {

/// Records what would have happened to the stack of pages.
class FakeNavigation : public INavigationManager {
public:
    Subscription BlockInput() override {
        ++InputBlocks;
        return Subscription([this] { --InputBlocks; });
    }

    Task<GoBackResult> GoBackAsync(bool, bool) override {
        ++BackNavigations;
        co_return GoBackResult::Success;
    }

    Task<> ShowOverlayAsync(std::shared_ptr<IOverlay> overlay) override {
        Overlay = std::move(overlay);
        overlayClosed_ = Overlay->RequestClose.Subscribe([this] {
            OverlayChanged.Raise(nullptr);
            Overlay = nullptr;
        });
        OverlayChanged.Raise(Overlay->View());
        co_return;
    }

    int InputBlocks = 0;
    int BackNavigations = 0;
    std::shared_ptr<IOverlay> Overlay;
    /// Carries what the shell would show.
    Event<std::shared_ptr<ObservableObject>> OverlayChanged;

private:
    Subscription overlayClosed_;
};

} // namespace Korvid
