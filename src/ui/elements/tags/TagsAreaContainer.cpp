/*
 * Places visible tags in one row and shows the overlay while they overflow; a changed property
 * asks for a new layout through polish().
 */
#include "ui/elements/tags/TagsAreaContainer.h"

#include "ui/elements/tags/TagsAreaGeometry.h"

namespace Korvid {

TagsAreaContainer::TagsAreaContainer(QQuickItem* parent) : ChildLayout(parent) {
    setClip(true);
    connect(this, &TagsAreaContainer::overlayOffsetChanged, this, &QQuickItem::polish);
    connect(this, &TagsAreaContainer::spacingChanged, this, &QQuickItem::polish);
}

void TagsAreaContainer::SetOverlay(QQuickItem* overlay) {
    thread_.Check();
    if (overlay_ == overlay)
        return;
    overlay_ = overlay;
    polish();
    Q_EMIT overlayChanged();
}

void TagsAreaContainer::LayOut() {
    QList<QQuickItem*> tags = VisibleChildren();
    // The overlay may be a child too; left in, it would take a place in the row.
    tags.removeAll(overlay_.data());
    // Three tags 50 wide with spacing 10 in a width of 130: the third would end at 180, so a 30
    // wide overlay without offset starts at 100.
    const auto geometry = TagsAreaGeometry::Compute(ImplicitSizesOf(tags), spacing_, width(),
                                                    overlay_ ? overlay_->width() : 0, overlayOffset_);
    for (qsizetype index = 0; index < tags.size(); ++index)
        Place(*tags[index], geometry.Bounds[index]);
    if (overlay_) {
        overlay_->setVisible(geometry.Overlay.has_value());
        if (geometry.Overlay) {
            overlay_->setZ(1);
            Place(*overlay_, *geometry.Overlay);
        }
    }
    setImplicitSize(geometry.ImplicitSize.width(), geometry.ImplicitSize.height());
}

} // namespace Korvid
