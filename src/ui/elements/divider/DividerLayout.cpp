/*
 * Measures the visible parts, asks for the height they need, and moves each to the place
 * DividerGeometry computes. The rule then gets the segments left between them, so every pass works
 * from sizes read afresh.
 */
#include "ui/elements/divider/DividerLayout.h"

#include "ui/elements/divider/DividerRule.h"

namespace Korvid {
DividerLayout::DividerLayout(QQuickItem* parent) : ChildLayout(parent) {
    // Qt merges repeated polish requests, so setting several parts in a row does not cost a pass
    // for each.
    connect(this, &DividerLayout::partsChanged, this, &QQuickItem::polish);
}

void DividerLayout::LayOut() {
    const DividerGeometry::Parts parts{.Icon = ImplicitSizeIfShown(icon_),
                                       .Caption1 = ImplicitSizeIfShown(caption1_),
                                       .Caption2 = ImplicitSizeIfShown(caption2_),
                                       .Highlight = ImplicitSizeIfShown(highlight_),
                                       .Button = ImplicitSizeIfShown(button_)};
    // This comes before height() is read: an item without an explicit height takes its implicit
    // one, so the placement below already uses the new value. A need of 22.4 becomes 23.
    setImplicitHeight(std::ceil(DividerGeometry::Height(parts)));
    const auto placement = DividerGeometry::Place(parts, width(), height());
    const std::pair<QQuickItem*, QRectF> placed[] = {{icon_, placement.Icon},
                                                     {caption1_, placement.Caption1},
                                                     {caption2_, placement.Caption2},
                                                     {highlight_, placement.Highlight},
                                                     {button_, placement.Button}};
    for (const auto& [part, bounds] : placed) {
        // A hidden part keeps its old bounds, and a deleted one reads as null through its
        // QPointer.
        if (part && part->isVisible())
            Place(*part, bounds);
    }
    if (rule_) {
        // Segments are in the layout's coordinates, so the rule must share its origin and size.
        rule_->setPosition({0, 0});
        rule_->setSize(size());
        rule_->SetSegments(placement.Segments);
    }
}

} // namespace Korvid
