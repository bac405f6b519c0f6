#include "ui/menus/provider/MenuAnchor.h"

#include "ui/theme/geometry/FormsUtilities.h"

#include <QQuickItem>

namespace Korvid {

MenuAnchor MenuAnchor::Of(const QQuickItem* item) {
    if (!item)
        return {};
    const QVariant kind = item->property("menuAnchorKind");
    return {.Bounds = FormsUtilities::GetAbsoluteBounds(item),
            .Kind = kind.isValid() ? MenuAnchorKind(kind.toInt()) : MenuAnchorKind::View,
            .Id = item->objectName()};
}

} // namespace Korvid
