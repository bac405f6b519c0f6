#include "ui/elements/divider/DividerLayout.h"

#include "ui/elements/divider/DividerRule.h"

namespace Korvid {
namespace {

std::optional<QSizeF> SizeIfShown(const QQuickItem* item) {
    if (!item || !item->isVisible())
        return std::nullopt;
    return QSizeF(std::ceil(item->implicitWidth()), std::ceil(item->implicitHeight()));
}

} // namespace

DividerLayout::DividerLayout(QQuickItem* parent) : ChildLayout(parent) {
    connect(this, &DividerLayout::partsChanged, this, &QQuickItem::polish);
}

void DividerLayout::LayOut() {
    const DividerGeometry::Parts parts{.Icon = SizeIfShown(icon_),
                                       .Caption1 = SizeIfShown(caption1_),
                                       .Caption2 = SizeIfShown(caption2_),
                                       .Highlight = SizeIfShown(highlight_),
                                       .Button = SizeIfShown(button_)};
    setImplicitHeight(std::ceil(DividerGeometry::Height(parts)));
    const auto placement = DividerGeometry::Place(parts, width(), height());
    const std::pair<QQuickItem*, QRectF> placed[] = {{icon_, placement.Icon},
                                                     {caption1_, placement.Caption1},
                                                     {caption2_, placement.Caption2},
                                                     {highlight_, placement.Highlight},
                                                     {button_, placement.Button}};
    for (const auto& [part, bounds] : placed) {
        if (part && part->isVisible())
            Place(*part, bounds);
    }
    if (rule_) {
        rule_->setPosition({0, 0});
        rule_->setSize(size());
        rule_->SetSegments(placement.Segments);
    }
}

} // namespace Korvid
