#include "ui/theme/menu_containers/PageLayoutInfoProvider.h"

namespace Korvid {

PageLayoutInfo PageLayoutInfoProvider::GetLayoutInfo() const {
    thread_.Check();
    const auto inWindow = [this](const QRectF& part) { return part.isEmpty() ? QRectF() : mapRectToScene(part); };
    return {.Header = inWindow(headerBounds_),
            .Footer = inWindow(footerBounds_),
            .Body = inWindow(bodyBounds_.isEmpty() ? boundingRect() : bodyBounds_)};
}

bool PageLayoutInfoProvider::ShouldCloseMenuOnPointClick(QPointF point) const {
    thread_.Check();
    const PageLayoutInfo info = GetLayoutInfo();
    const QRectF page = info.Header | info.Body | info.Footer;
    return point.y() >= page.top() && point.y() <= page.bottom() &&
           !(footerKeepsMenusOpen_ && info.Footer.contains(point));
}

} // namespace Korvid
