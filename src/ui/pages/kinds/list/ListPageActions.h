#pragma once

#include "ui/menus/views/IPopupMenuView.h"
#include "ui/theme/device/Thickness.h"

class QQuickItem;

namespace Korvid {

/// The list page's filter menu on large screens: a panel that hangs from the bottom of the list header, right of the
/// main menu's bar, with one row per option and the current option on a tinted ground. UI thread.
class ListPageActions : public IPopupMenuView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Where the panel starts in the window: `left` and `top` are the header's left edge and its bottom.
    STORED_PROPERTY(Korvid::Thickness, Spacing)
    DERIVED_OBJECT(PopupMenuViewModelBase, Menu, BindingContext())

public:
    /// The panel's place below `header` as it lies in the window now; none without a header in a window.
    static Thickness GetSpacing(const QQuickItem* header);
};

} // namespace Korvid
