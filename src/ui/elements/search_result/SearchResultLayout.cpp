#include "ui/elements/search_result/SearchResultLayout.h"

#include "ui/elements/search_result/SearchResultGeometry.h"

namespace Korvid {
namespace {

std::optional<QSizeF> SizeIfShown(const QQuickItem* item) {
    if (!item || !item->isVisible())
        return std::nullopt;
    return QSizeF(std::ceil(item->implicitWidth()), std::ceil(item->implicitHeight()));
}

} // namespace

SearchResultLayout::SearchResultLayout(QQuickItem* parent) : ChildLayout(parent) {
    connect(this, &SearchResultLayout::partsChanged, this, &QQuickItem::polish);
}

void SearchResultLayout::LayOut() {
    QList<QQuickItem*> details = VisibleChildren();
    details.removeIf([this](const QQuickItem* child) {
        return child == cornerBox_ || child == icon_ || child == heading_ || child == description_;
    });
    const auto geometry = SearchResultGeometry::Compute({.Width = width(),
                                                         .CornerBox = SizeIfShown(cornerBox_),
                                                         .Icon = SizeIfShown(icon_),
                                                         .Heading = SizeIfShown(heading_).value_or(QSizeF()),
                                                         .Description = SizeIfShown(description_),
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
