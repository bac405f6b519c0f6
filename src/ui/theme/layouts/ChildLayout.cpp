#include "ui/theme/layouts/ChildLayout.h"

#include "framework/errors/Exception.h"

#include <QAbstractItemModel>
#include <QQmlInfo>

namespace Korvid {
namespace {

bool IsRepeater(const QQuickItem* item) {
    return item->inherits("QQuickRepeater");
}

/// Rounded up, so that no text is elided for a fraction of a pixel.
QSizeF RoundedImplicitSize(const QQuickItem& item) {
    return {std::ceil(item.implicitWidth()), std::ceil(item.implicitHeight())};
}

} // namespace

ChildLayout::ChildLayout(QQuickItem* parent) : QQuickItem(parent) {}

// The children outlive this part of the item, and tell of their changes while the rest goes.
ChildLayout::~ChildLayout() {
    for (QQuickItem* child : childItems())
        child->disconnect(this);
}

QList<QQuickItem*> ChildLayout::Children() const {
    auto children = childItems();
    children.removeIf(IsRepeater);
    return children;
}

QList<QQuickItem*> ChildLayout::VisibleChildren() const {
    auto children = Children();
    children.removeIf([](const QQuickItem* child) { return !child->isVisible(); });
    return children;
}

QList<QSizeF> ChildLayout::ImplicitSizesOf(const QList<QQuickItem*>& items) {
    QList<QSizeF> sizes;
    for (const QQuickItem* item : items)
        sizes += RoundedImplicitSize(*item);
    return sizes;
}

std::optional<QSizeF> ChildLayout::ImplicitSizeIfShown(const QQuickItem* item) {
    if (!item || !item->isVisible())
        return std::nullopt;
    return RoundedImplicitSize(*item);
}

void ChildLayout::Place(QQuickItem& item, const QRectF& bounds) {
    const QRectF snapped(bounds.topLeft().toPoint().toPointF(), bounds.bottomRight().toPoint().toPointF());
    item.setPosition(snapped.topLeft());
    item.setSize(snapped.size());
}

void ChildLayout::componentComplete() {
    thread_.Check();
    QQuickItem::componentComplete();
    // At once, so that whatever holds the layout starts out with its true size.
    LayOutNow();
}

void ChildLayout::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    thread_.Check();
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width() ||
        (newGeometry.height() != oldGeometry.height() && PlacesByHeight()))
        Request();
}

void ChildLayout::itemChange(ItemChange change, const ItemChangeData& data) {
    thread_.Check();
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        for (const auto signal :
             {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged, &QQuickItem::visibleChanged})
            connect(data.item, signal, this, &ChildLayout::Request);
    } else if (change == ItemChildRemovedChange) {
        data.item->disconnect(this);
    } else if (change != ItemVisibleHasChanged) {
        return;
    }
    Request();
}

void ChildLayout::Request() {
    // A child that a child's own layout changes comes back here; that waits for the frame.
    if (isPolished_ || isLayingOut_ || !isComponentComplete() || !LaysOutAtOnceWhileBuilt())
        polish();
    else
        LayOutNow();
}

void ChildLayout::updatePolish() {
    thread_.Check();
    isPolished_ = true;
    LayOutNow();
}

void ChildLayout::LayOutNow() {
    if (!isVisible() || !isComponentComplete())
        return;
    WatchRepeaters();
    isLayingOut_ = true;
    try {
        LayOut();
    } catch (...) {
        qmlWarning(this) << MessageOf(std::current_exception());
    }
    isLayingOut_ = false;
}

/// No signal tells that siblings have changed places.
void ChildLayout::WatchRepeaters() {
    for (const QQuickItem* child : childItems()) {
        if (const auto* model = IsRepeater(child) ? child->property("model").value<QAbstractItemModel*>() : nullptr)
            connect(model, &QAbstractItemModel::rowsMoved, this, &QQuickItem::polish, Qt::UniqueConnection);
    }
}

} // namespace Korvid
