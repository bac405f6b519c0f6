/*
 * Feeds the children's implicit sizes to InfoBarGeometry and applies the boxes that come back. A
 * hidden child keeps its place among the four but counts with no width and no height, while the
 * gaps around it remain.
 */
#include "ui/theme/layouts/InfoBarLayout.h"

#include "framework/errors/Exception.h"
#include "ui/theme/layouts/InfoBarGeometry.h"

namespace Korvid {

void InfoBarLayout::LayOut() {
    const auto parts = Children();
    InfoBarGeometry::Parts<qreal> widths{};
    if (parts.size() != std::ssize(widths))
        throw InvalidOperationException("An info bar has exactly four children.");
    if (VisibleChildren().isEmpty())
        return setImplicitSize(0, 0);

    std::ranges::transform(parts, widths.begin(), [](const QQuickItem* part) {
        return part->isVisible() ? std::ceil(part->implicitWidth()) : 0;
    });
    const auto heightAt = [&](int part, qreal width) -> qreal {
        // The width must be set first, since the implicit height read next may depend on it, as
        // that of wrapped text does.
        parts[part]->setWidth(width);
        return parts[part]->isVisible() ? std::ceil(parts[part]->implicitHeight()) : 0;
    };
    const auto geometry = InfoBarGeometry::Compute(widths, heightAt, width());
    for (qsizetype part = 0; part < parts.size(); ++part)
        Place(*parts[part], geometry.Bounds[part]);
    setImplicitSize(geometry.LineWidth, geometry.Height);
}

} // namespace Korvid
