#pragma once

#include "ui/shell/containers/master/SmoothAnimationContentView.h"
#include "ui/shell/containers/split/PageContainer.h"

#include <QUrl>

#include <optional>
#include <vector>

namespace Korvid {

/// The pages of the current main-menu entry, beside the menu: one split-view container, which a new root view
/// replaces with a cross-fade. Belongs to the UI thread.
class PageContainerMaster : public SmoothAnimationContentView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The frame binds it to the main menu's side-bar state; each change switches the container's split view.
    STORED_PROPERTY(bool, IsSideBarActive)
    /// Null until the first root view.
    STORED_VALUE(std::shared_ptr<PageContainer>, Container)
    STORED_VALUE(QuickActionsType, QuickActions, QuickActionsType::MainContentActionsOnly)
    /// What the footers of its pages leave free below them, from the next root view on.
    STORED_VALUE(double, FooterMarginBottom)
    /// The container's top page (its side bar while no page is open), or null before the first root view.
    DERIVED_OBJECT(ShellPage, CurrentPage, Container() ? Container()->CurrentPage() : nullptr)
    /// The view whose quick actions come first and the one beside it, or null; none before the first root view.
    DERIVED_VALUE(std::optional<ObjectList<ShellPage>>, CurrentActiveViews, ActiveViews())

public:
    PageContainerMaster();

    /// Throws InvalidOperationException before the first root view.
    Task<> PushPageAsync(std::shared_ptr<ShellPage> page, int numberOfPagesToReplace, PagesPlaced placed = {});
    Task<> PopPageAsync(bool doNotifyShown, PagesPlaced placed = {});
    /// Closes the pages of the old container, and lets the new one, which holds only `rootView`, fade in.
    Task<> ClearPagesAndSetRootViewAsync(std::shared_ptr<ShellPage> rootView);
    /// Closes, without animation, up to `count` pages above the root view.
    Task<> RemovePagesAboveRootAsync(int count);

    void NotifyGetVisible();
    Task<> NotifyGetHiddenAsync();

    /// The views that a root view is made of whatever its page: the container, the page's frame and the view of each
    /// page kind. A main-menu entry opens a list more often than not, so that one comes first, with the view of its
    /// items: the first of those would otherwise be compiled on the UI thread as the page's cards are made.
    static std::vector<QUrl> RootViewParts();

private:
    std::optional<ObjectList<ShellPage>> ActiveViews() const;
    Task<> ToggleSideBarAsync(bool isActive);

    Subscription containerChanges_;
    Subscriptions subscriptions_;
};

} // namespace Korvid
