/*
 * Places one child above the host's top edge while the host asks for no height. New content, a
 * size change that the content reports and a change of the host's geometry each request a polish.
 * Qt then calls updatePolish, which does the layout, so several changes before a polish share one
 * pass.
 */
#include "ui/pages/footers/base/SnackbarContainer.h"

namespace Korvid::PageFooters {

SnackbarContainer::SnackbarContainer(QQuickItem* parent) : QQuickItem(parent) {
    setImplicitHeight(0);
    setHeight(0);
}

void SnackbarContainer::SetContent(QQuickItem* content) {
    thread_.Check();
    if (content == content_)
        return;
    // A replaced item may live on, and its size changes would otherwise keep triggering
    // measurements here.
    for (const auto& watch : watches_)
        disconnect(watch);
    watches_.clear();
    // An item that has meanwhile been given another parent is left there.
    if (content_ && content_->parentItem() == this)
        content_->setParentItem(nullptr);
    content_ = content;
    // The kept size belongs to the previous content.
    sizeRequest_.reset();
    if (content_) {
        content_->setParentItem(this);
        watches_ = {
            connect(content_, &QQuickItem::implicitWidthChanged, this, &SnackbarContainer::OnChildMeasureInvalidated),
            connect(content_, &QQuickItem::implicitHeightChanged, this, &SnackbarContainer::OnChildMeasureInvalidated),
        };
    }
    polish();
    Q_EMIT contentChanged();
}

std::optional<QSizeF> SnackbarContainer::GetContentSizeRequest() const {
    if (!content_)
        return std::nullopt;
    return QSizeF(content_->implicitWidth(), content_->implicitHeight());
}

void SnackbarContainer::OnChildMeasureInvalidated() {
    sizeRequest_ = GetContentSizeRequest();
    polish();
}

void SnackbarContainer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    polish();
}

void SnackbarContainer::updatePolish() {
    LayoutChildren();
}

void SnackbarContainer::LayoutChildren() {
    thread_.Check();
    if (!content_)
        return;
    // Before the content's first reported change its size is measured afresh, and not kept.
    const qreal height = (sizeRequest_ ? sizeRequest_ : GetContentSizeRequest())->height();
    // Content 48 high in a host 360 wide goes to y = -48 with size 360 x 48, so its bottom edge
    // meets the host's top.
    content_->setPosition({0, -height});
    content_->setSize({width(), height});
}

} // namespace Korvid::PageFooters
