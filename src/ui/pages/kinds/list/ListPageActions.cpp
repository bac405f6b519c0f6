#include "ui/pages/kinds/list/ListPageActions.h"

#include "ui/theme/hosting/ViewRegistry.h"

#include <QQuickItem>

namespace Korvid {

REGISTER_VIEW(ListPageActions, "Tambrel.Pages", "ListPageActionsView");

Thickness ListPageActions::GetSpacing(const QQuickItem* header) {
    if (!header || !header->window())
        return {};
    // The popup fills the window, so the header's place in the window is the panel's. On a desktop the header's left
    // edge is the main menu's bar, and a page in the side bar has its own; the header's bottom lies below the
    // window's safe insets already.
    const QPointF bottomLeft = header->mapToScene(QPointF(0, header->height()));
    return {bottomLeft.x(), bottomLeft.y(), 0, 0};
}

} // namespace Korvid
