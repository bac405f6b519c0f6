/*
 * Maps the parts of a page into window coordinates and judges from them whether a click closes an
 * open menu.
 */
#include "ui/theme/menu_containers/PageLayoutInfoProvider.h"

namespace Korvid {

PageLayoutInfo PageLayoutInfoProvider::GetLayoutInfo() const {
    thread_.Check();
    // A part without an area becomes a null rectangle, which the union in
    // ShouldCloseMenuOnPointClick ignores.
    const auto inWindow = [this](const QRectF& part) { return part.isEmpty() ? QRectF() : mapRectToScene(part); };
    return {.Header = inWindow(headerBounds_),
            .Footer = inWindow(footerBounds_),
            .Body = inWindow(bodyBounds_.isEmpty() ? boundingRect() : bodyBounds_)};
}

bool PageLayoutInfoProvider::ShouldCloseMenuOnPointClick(QPointF point) const {
    thread_.Check();
    const PageLayoutInfo info = GetLayoutInfo();
    const QRectF page = info.Header | info.Body | info.Footer;
    // The footer's right and bottom edges belong to what lies beyond it.
    const QRectF& footer = info.Footer;
    const bool isOnFooter = point.x() >= footer.left() && point.x() < footer.right() && point.y() >= footer.top() &&
                            point.y() < footer.bottom();
    // Only the height is compared: on a page from y = 40 to 800, a click at 500 passes even beside
    // the page, one at 20 does not.
    return point.y() >= page.top() && point.y() <= page.bottom() && !(footerKeepsMenusOpen_ && isOnFooter);
}

} // namespace Korvid
