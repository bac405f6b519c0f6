#include "ui/theme/layouts/KorvidFlexLayout.h"

#include "ui/theme/geometry/KorvidFlexLayoutUtility.h"

namespace Korvid {

void KorvidFlexLayout::LayOut() {
    // A child that its own view hides stays hidden and takes no room: showing every child would undo that view's
    // binding of `visible`.
    const auto children = VisibleChildren();
    const auto sizes = ImplicitSizesOf(children);
    qreal rowWidth = 0;
    for (const QSizeF& size : sizes)
        rowWidth += size.width() + columnSpacing_;
    setImplicitWidth(std::max(rowWidth - columnSpacing_, 0.0));

    const auto data = KorvidFlexLayoutUtility::GetLayoutData(sizes, width(), rowSpacing_, columnSpacing_);
    for (qsizetype index = 0; index < children.size(); ++index)
        Place(*children[index], data.Placements[index].Bounds);
    setImplicitHeight(data.Height);
}

} // namespace Korvid
