#pragma once

#include "framework/commands/ICommand.h"
#include "navigation/BackButtonType.h"
#include "ui/theme/application/QmlEnum.h"
#include "ui/theme/hosting/PageContextLink.h"

#include <functional>

namespace Korvid {

QML_ENUM(BackButtonType, None, Back, Minimize, Menu, Close)

/// Answers whether a page may be left; it may ask the user first.
using CloseGuard = std::function<Task<bool>()>;

/// What the items inside a page know about the page's place in the shell. Belongs to the UI thread.
///
///     ViewHost { viewModel: entry.Page; PageContext.provided: entry.Context }      // whoever shows the page
///     AssistantButton { visible: PageContext.current.IsOrbekVisible }              // any item inside it
///
/// Outside any page, `current` has the defaults.
class PageContext : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    QML_ATTACHED(Korvid::PageContextLink)

    STORED_PROPERTY(Korvid::BackButtonType, BackButtonType, Korvid::BackButtonType::None)
    STORED_VALUE(CloseGuard, ActionBeforeClose)

    STORED_PROPERTY(bool, IsEmbeddedInSideBar)
    STORED_PROPERTY(bool, IsMaximizeButtonActive)
    DERIVED_PROPERTY(bool, IsEmbeddedInNonMaximizedSideBar, IsEmbeddedInSideBar() && IsMaximizeButtonActive())
    DERIVED_PROPERTY(bool, IsOrbekVisible, !IsEmbeddedInNonMaximizedSideBar())
    /// Null outside the side bar.
    STORED_OBJECT(ICommand, ToggleMaximizeCallback)
    /// What the page's footer, or a page that has its own bar at its foot, leaves free below it.
    STORED_PROPERTY(double, FooterMarginBottom)

public:
    /// The context of the page that `item` is in; never null.
    static std::shared_ptr<PageContext> Of(QQuickItem& item);
    /// Makes this the context of `item` and everything inside it.
    void ProvideTo(QQuickItem& item);

    /// Asks `ActionBeforeClose`. A page without one may always be left.
    Task<bool> MayCloseAsync() const;

    static PageContextLink* qmlAttachedProperties(QObject* object);
};

} // namespace Korvid
