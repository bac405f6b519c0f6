#include "ui/menus/provider/MenuAnchor.h"

#include "ui/theme/geometry/FormsUtilities.h"

#include <QAccessible>
#include <QQuickItem>

namespace Korvid {

MenuAnchor MenuAnchor::Of(const QQuickItem* item) {
    if (!item)
        return {};
    const QVariant kind = item->property("menuAnchorKind");
    // A row of a menu stands aside for its button, and names what it opens in `menuName`.
    const QVariant declared = item->property("menuName");
    QAccessibleInterface* const accessible =
        declared.isValid() ? nullptr : QAccessible::queryAccessibleInterface(const_cast<QQuickItem*>(item));
    return {.Bounds = FormsUtilities::GetAbsoluteBounds(item),
            .Kind = kind.isValid() ? MenuAnchorKind(kind.toInt()) : MenuAnchorKind::View,
            .Id = item->objectName(),
            .Name = declared.isValid() ? declared.toString()
                    : accessible       ? accessible->text(QAccessible::Name)
                                       : QString()};
}

} // namespace Korvid
