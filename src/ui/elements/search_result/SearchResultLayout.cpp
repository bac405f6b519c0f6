#include "ui/elements/search_result/SearchResultLayout.h"

#include "ui/elements/search_result/SearchResultGeometry.h"

namespace Korvid {
SearchResultLayout::SearchResultLayout(QQuickItem* parent) : ChildLayout(parent) {
    connect(this, &SearchResultLayout::partsChanged, this, &QQuickItem::polish);
}

void SearchResultLayout::LayOut() {
    QList<QQuickItem*> details = VisibleChildren();
    details.removeIf([this](const QQuickItem* child) {
        return child == cornerBox_ || child == icon_ || child == heading_ || child == description_;
    });
    const auto geometry = SearchResultGeometry::Compute({.Width = width(),
                                                         .CornerBox = ImplicitSizeIfShown(cornerBox_),
                                                         .Icon = ImplicitSizeIfShown(icon_),
                                                         .Heading = ImplicitSizeIfShown(heading_).value_or(QSizeF()),
                                                         .Description = ImplicitSizeIfShown(description_),
                                                         .Details = ImplicitSizesOf(details)});
    const std::pair<QQuickItem*, QRectF> parts[] = {{cornerBox_, geometry.CornerBox},
                                                    {icon_, geometry.Icon},
                                                    {heading_, geometry.Heading},
                                                    {description_, geometry.Description}};
    for (const auto& [part, bounds] : parts) {
        if (part && part->isVisible())
            Place(*part, bounds);
    }
    for (qsizetype index = 0; index < details.size(); ++index)
        Place(*details[index], geometry.Details[index]);
    setImplicitHeight(std::ceil(geometry.Height));
}

} // namespace Korvid
