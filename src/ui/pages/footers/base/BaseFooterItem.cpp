#include "ui/pages/footers/base/BaseFooterItem.h"

namespace Korvid {

QRectF BaseFooterItem::GetBoundsImpl() const {
    thread_.Check();
    QQuickItem* shown = toolbar_ && toolbar_->isVisible() ? toolbar_.data() : footerContent_.data();
    if (!shown || !shown->window())
        return {};
    // Scene coordinates include every ancestor's translation, so a sliding toolbar is reported where it is drawn.
    return shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
}

} // namespace Korvid
