#pragma once

#include "framework/observables/ViewAccess.h"
#include "ui/menus/provider/MenuAnchor.h"
#include "ui/menus/views/MoreMenuSpaciousViewModel.h"
#include "ui/menus/views/PopupMenuContextViewModel.h"
#include "ui/menus/views/PopupMenuMobileViewModel.h"
#include "ui/theme/overlays/PopupViewModel.h"

namespace Korvid {

/// The base of every menu's view: a popup that shows one menu view-model, and closes when any navigation starts. A
/// caller may bring a view of its own through IPopupMenuCustomViewProvider. Belongs to the UI thread.
///
/// `OnClosing` is raised once a showing starts to close, before anything leaves the screen. A view is shown once.
class IPopupMenuView : public PopupViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_OBJECT(PopupMenuViewModelBase, BindingContext)

public:
    using PopupViewModel::ShowAsync;
    /// `source` is where the menu was opened; the views place themselves by their view-models.
    virtual Task<> ShowAsync(bool waitForClose, MenuAnchor source);
    /// Ends at once for a view that is not shown.
    Task<> CloseAsync() override;

protected:
    IPopupMenuView();

private:
    Subscription navigationStarted_;
};

/// A menu beside its anchor, for large screens, with a second level beside one of its rows. Presses beside the
/// menus close it; the page's own background does not.
class PopupMenuContextView : public IPopupMenuView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(PopupMenuContextViewModel, Menu,
                   std::dynamic_pointer_cast<PopupMenuContextViewModel>(BindingContext()))

public:
    void OnBackgroundClickedImpl() override {}
    /// A press beside the first level counts only while no second level is shown; one beside the second level
    /// counts unless it is on the first, whose rows open and replace the second.
    VIEW_INVOKABLE(void, OnMenuContainerCloseRequested, (bool isFirstLevel, bool isOnFirstLevelMenu),
                   OnMenuContainerCloseRequestedImpl(isFirstLevel, isOnFirstLevelMenu))
    void OnMenuContainerCloseRequestedImpl(bool isFirstLevel, bool isOnFirstLevelMenu);
};

/// The bottom sheet of small screens. A tap on the dimmed page closes it.
class PopupMenuMobileView : public IPopupMenuView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(PopupMenuMobileViewModel, Menu,
                   std::dynamic_pointer_cast<PopupMenuMobileViewModel>(BindingContext()))
};

/// The more menu of large screens, which slides in from the left. A tap on the dimmed page leaves it open.
class MoreMenuSpaciousView : public IPopupMenuView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(MoreMenuSpaciousViewModel, Menu,
                   std::dynamic_pointer_cast<MoreMenuSpaciousViewModel>(BindingContext()))

public:
    void OnBackgroundClickedImpl() override {}
};

} // namespace Korvid
