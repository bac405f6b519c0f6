#pragma once

#include "navigation/INavigationManager.h"
#include "navigation/IOverlay.h"

#include <memory>

namespace Korvid {

/// Records what would have happened to the stack of pages.
class FakeNavigation : public INavigationManager {
public:
    /// A block may outlive the navigation, as it may the real one: a commit that still runs when a test ends.
    Subscription BlockInput() override {
        ++InputBlocks;
        return Subscription([this, alive = std::weak_ptr(alive_)] {
            if (alive.lock())
                --InputBlocks;
        });
    }

    Task<> NavigateToRootAsync(NavigationUri uri, std::optional<QString>, bool) override {
        Navigations.clear();
        Navigations.append(std::move(uri));
        co_return;
    }

    Task<> NavigateToAsync(NavigationUri uri) override {
        if (!Failure.isNull())
            throw InvalidOperationException(Failure);
        Navigations.append(std::move(uri));
        co_return;
    }

    Task<> NavigateToAsync(NavigationUri, NavigationUri uri) override { return NavigateToAsync(std::move(uri)); }

    Task<> ReturnToAsync(NavigationUri target) override {
        Returns.append(std::move(target));
        co_return;
    }

    Task<GoBackResult> GoBackAsync(bool, bool) override {
        ++BackNavigations;
        if (BackAnswer != GoBackResult::Success)
            co_return BackAnswer;
        if (!Navigations.isEmpty())
            Navigations.removeLast();
        co_return GoBackResult::Success;
    }

    /// Knows no pages beneath the targets that it was given, so it goes back from any page.
    Task<GoBackResult> GoBackFromAsync(NavigationUri, bool doCloseMinimizableView, bool doNotifyShown) override {
        return GoBackAsync(doCloseMinimizableView, doNotifyShown);
    }

    Task<> GoBackAndForthAsync(NavigationUri source, bool doCloseMinimizableView) override {
        co_await GoBackAsync(doCloseMinimizableView, false);
        co_await NavigateToAsync(std::move(source));
    }

    Task<GoBackResult> HandleHardwareBackAsync() override { return GoBackAsync(false, true); }

    void RegisterMainViewContentProvider(std::shared_ptr<IMainViewContentProvider>) override {}
    void RegisterNavigationExtension(std::shared_ptr<INavigationMainComponent>) override {}
    void RegisterBackKeyHandler(std::shared_ptr<IBackKeyHandler>) override {}

    std::optional<NavigationUri> GetCurrentNavigationUri() const override {
        return Navigations.isEmpty() ? std::nullopt : std::optional(Navigations.last());
    }
    std::shared_ptr<NavigationStackEntry> GetCurrentNavigationStackEntry() const override { return nullptr; }
    QList<std::shared_ptr<NavigationStackEntry>> GetNavigationStackEntries() const override { return {}; }

    void UpdateNavigationUri(NavigationUri, NavigationUri newUri) override {
        if (!Navigations.isEmpty())
            Navigations.last() = std::move(newUri);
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
    /// What going back answers; anything but success leaves the stack as it is.
    GoBackResult BackAnswer = GoBackResult::Success;
    /// The targets navigated to, the root first.
    QList<NavigationUri> Navigations;
    /// When set, each forward navigation fails with it.
    QString Failure;
    QList<NavigationUri> Returns;
    std::shared_ptr<IOverlay> Overlay;
    /// Carries what the shell would show.
    Event<std::shared_ptr<ObservableObject>> OverlayChanged;

private:
    Subscription overlayClosed_;
    const std::shared_ptr<int> alive_ = std::make_shared<int>();
};

} // namespace Korvid
