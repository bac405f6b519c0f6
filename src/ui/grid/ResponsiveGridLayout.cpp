#include "ui/grid/ResponsiveGridLayout.h"

#include "foundation/logging/Log.h"
#include "ui/theme/focus/WindowFocus.h"

#include <QEasingCurve>
#include <QQuickWindow>
#include <QVariantAnimation>

namespace Korvid {
namespace {

constexpr int MoveDurationMs = 200;

} // namespace

void ResponsiveGridLayoutAttached::SetLayoutData(const ResponsiveGridLayoutData& layoutData) {
    thread_.Check();
    if (layoutData == layoutData_)
        return;
    layoutData_ = layoutData;
    Q_EMIT layoutDataChanged();
    const auto* child = qobject_cast<QQuickItem*>(parent());
    if (auto* grid = child ? qobject_cast<ResponsiveGridLayout*>(child->parentItem()) : nullptr)
        grid->InvalidateLayout();
}

void ResponsiveGridLayoutAttached::SetIsNearViewport(bool isNear) {
    thread_.Check();
    if (isNear == isNearViewport_)
        return;
    isNearViewport_ = isNear;
    Q_EMIT isNearViewportChanged();
}

ResponsiveGridLayout::ResponsiveGridLayout(QQuickItem* parent) : SpacedLayout(parent) {
    // The viewport is the nearest clipping ancestor, such as the scroll view around the panel.
    setFlag(ItemObservesViewport);
    columnSpacing_ = 0;
    rowSpacing_ = 0;
    connect(this, &ResponsiveGridLayout::settingsChanged, this, &ResponsiveGridLayout::InvalidateLayout);
    connect(this, &SpacedLayout::spacingChanged, this, &ResponsiveGridLayout::InvalidateLayout);
}

ResponsiveGridLayoutAttached* ResponsiveGridLayout::qmlAttachedProperties(QObject* child) {
    return new ResponsiveGridLayoutAttached(child);
}

ResponsiveGridLayoutData ResponsiveGridLayout::GetResponsiveGridLayoutData(const QQuickItem& child) {
    const auto* attached =
        qobject_cast<ResponsiveGridLayoutAttached*>(qmlAttachedPropertiesObject<ResponsiveGridLayout>(&child, false));
    return attached ? attached->LayoutData() : ResponsiveGridLayoutData::Default();
}

void ResponsiveGridLayout::SetResponsiveGridLayoutData(QQuickItem& child, const ResponsiveGridLayoutData& layoutData) {
    qobject_cast<ResponsiveGridLayoutAttached*>(qmlAttachedPropertiesObject<ResponsiveGridLayout>(&child, true))
        ->SetLayoutData(layoutData);
}

void ResponsiveGridLayout::SetIsUpdatingLayoutData(bool isUpdating) {
    thread_.Check();
    if (isUpdating == isUpdatingLayoutData_)
        return;
    isUpdatingLayoutData_ = isUpdating;
    Q_EMIT isUpdatingLayoutDataChanged();
    if (!isUpdating)
        InvalidateLayout();
}

void ResponsiveGridLayout::InvalidateLayout() {
    thread_.Check();
    if (isUpdatingLayoutData_)
        return;
    layoutDataCache_.clear();
    polish();
}

void ResponsiveGridLayout::componentComplete() {
    SpacedLayout::componentComplete();
    FollowViewport();
}

void ResponsiveGridLayout::itemChange(ItemChange change, const ItemChangeData& data) {
    SpacedLayout::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemParentHasChanged) {
        FollowViewport();
    } else if (change == ItemChildAddedChange) {
        const auto childChanged = [this] {
            // A change while the panel measures may come from another child than the one measured: the result of
            // that pass is not kept, and the next pass measures again.
            if (isMeasuring_)
                measuredChangedChild_ = true;
            else
                InvalidateLayout();
        };
        connect(data.item, &QQuickItem::implicitHeightChanged, this, childChanged);
        connect(data.item, &QQuickItem::visibleChanged, this, childChanged);
        InvalidateLayout();
    } else if (change == ItemChildRemovedChange) {
        moves_.remove(data.item);
        attached_.remove(data.item);
        InvalidateLayout();
    }
}

void ResponsiveGridLayout::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    SpacedLayout::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() == oldGeometry.width() && newGeometry.height() != oldGeometry.height())
        MarkChildrenNearViewport();
}

GridSettings ResponsiveGridLayout::Settings() const {
    return {.ColumnSpacing = columnSpacing_,
            .RowSpacing = rowSpacing_,
            .XSWidthNumberOfColumns = xsWidthNumberOfColumns_,
            .SWidthStart = sWidthStart_,
            .SWidthNumberOfColumns = sWidthNumberOfColumns_,
            .LWidthStart = lWidthStart_,
            .LWidthNumberOfColumns = lWidthNumberOfColumns_,
            .MaxContentWidth = maxContentWidth_,
            .PageLayout = pageLayout_};
}

LayoutData ResponsiveGridLayout::Compute(const QList<QQuickItem*>& children,
                                         const QList<ResponsiveGridLayoutData>& layouts) {
    const auto cached = layoutDataCache_.constFind(width());
    if (cached != layoutDataCache_.cend())
        return *cached;
    isMeasuring_ = true;
    measuredChangedChild_ = false;
    const auto restore = qScopeGuard([this] { isMeasuring_ = false; });
    auto data = GridGeometry::Compute(Settings(), layouts, width(), [&](qsizetype index, qreal childWidth) {
        // A view's height follows from the width it is given.
        children[index]->setWidth(childWidth);
        return std::ceil(children[index]->implicitHeight());
    });
    if (measuredChangedChild_)
        polish();
    else
        layoutDataCache_.insert(width(), data);
    return data;
}

void ResponsiveGridLayout::LayOut() {
    if (isUpdatingLayoutData_)
        return;
    // A grid that cannot be laid out leaves its cards where they are; the page goes on.
    try {
        LayOutChildren();
    } catch (...) {
        Log::LogFatalException(std::current_exception(), u"Layout issue, could be previous Android crash"_s);
    }
}

void ResponsiveGridLayout::LayOutChildren() {
    // A hidden card, such as one of a collapsed section, takes no room and no row spacing.
    const auto children = VisibleChildren();
    QList<ResponsiveGridLayoutData> layouts;
    QList<bool> hadSize;
    for (QQuickItem* child : children) {
        const auto* attached = AttachedOf(*child);
        layouts += attached ? attached->LayoutData() : ResponsiveGridLayoutData::Default();
        hadSize += child->width() > 0 && child->height() > 0;
    }
    const LayoutData data = Compute(children, layouts);
    // Cards glide when the grid rearranges them: another width, other data, a card shown or hidden. When only a
    // card's height changed, such as when its footer arrives, every card goes to its place at once, a gliding one
    // too: one that glided on, or glided from where it stood, would lie under the card above it. A pass that changes
    // nothing lets the glides go on.
    QList<qreal> heights;
    for (const QRectF& frame : data.ChildrenPositions)
        heights += frame.height();
    const bool rearranges = width() != laidOutWidth_ || layouts != laidOutLayouts_ || children != laidOutChildren_;
    const bool glides = rearranges || heights == laidOutHeights_;
    laidOutWidth_ = width();
    laidOutLayouts_ = layouts;
    laidOutChildren_ = children;
    laidOutHeights_ = heights;

    if (data.WidthSizeType != widthSizeType_) {
        widthSizeType_ = data.WidthSizeType;
        Q_EMIT widthSizeTypeChanged();
    }
    if (const int columns = GridGeometry::GetNumberOfColumns(layouts, widthSizeType_); columns != numberOfColumns_) {
        numberOfColumns_ = columns;
        Q_EMIT numberOfColumnsChanged();
    }
    for (qsizetype index = 0; index < children.size(); ++index)
        MoveTo(*children[index], data.ChildrenPositions[index], hadSize[index] && glides);
    setImplicitHeight(children.isEmpty() ? 0 : data.SizeRequest.height());
    MarkChildrenNearViewport();
}

ResponsiveGridLayoutAttached* ResponsiveGridLayout::AttachedOf(QQuickItem& child) {
    auto& attached = attached_[&child];
    // Until the child has one, it is looked for again: markup may give it one later.
    if (!attached)
        attached = qobject_cast<ResponsiveGridLayoutAttached*>(
            qmlAttachedPropertiesObject<ResponsiveGridLayout>(&child, false));
    return attached;
}

void ResponsiveGridLayout::FollowViewport() {
    for (const QMetaObject::Connection& connection : std::exchange(viewportConnections_, {}))
        disconnect(connection);
    if (!isComponentComplete())
        return;
    QQuickItem* viewport = viewportItem();
    // A scroll moves the content item between the panel and its viewport.
    for (QQuickItem* item = this; item && item != viewport; item = item->parentItem()) {
        viewportConnections_ += connect(item, &QQuickItem::xChanged, this, [this] { MarkChildrenNearViewport(); });
        viewportConnections_ += connect(item, &QQuickItem::yChanged, this, [this] { MarkChildrenNearViewport(); });
    }
    if (viewport) {
        viewportConnections_ +=
            connect(viewport, &QQuickItem::widthChanged, this, [this] { MarkChildrenNearViewport(); });
        viewportConnections_ +=
            connect(viewport, &QQuickItem::heightChanged, this, [this] { MarkChildrenNearViewport(); });
    }
    MarkChildrenNearViewport();
}

void ResponsiveGridLayout::MarkChildrenNearViewport() {
    // Outside a window nothing is drawn, and nothing is known of a viewport.
    const QQuickItem* viewport = window() ? viewportItem() : nullptr;
    const qreal margin = viewport ? viewport->height() / 2 : 0;
    const QRectF near = clipRect().adjusted(-margin, -margin, margin, margin);
    // The item with the focus keeps its content, and with it the focus.
    const QQuickItem* focused = WindowFocus::ItemOf(window());
    for (QQuickItem* child : Children()) {
        auto* attached = AttachedOf(*child);
        if (!attached)
            continue;
        // A card that glides counts where it is and where it goes.
        QRectF frame(child->position(), child->size());
        if (const auto move = moves_.value(child))
            frame = frame.united(QRectF(move->endValue().toPointF(), child->size()));
        // A card without a size yet may be waiting for the very content that gives it one, and a viewport without
        // one tells nothing: neither is far.
        attached->SetIsNearViewport(!viewport || near.isEmpty() || frame.isEmpty() || frame.intersects(near) ||
                                    child == focused || child->isAncestorOf(focused));
    }
}

/// A child that was shown already glides to its new place; a new one appears there at once. Without `glides`, the
/// child goes there at once, ending a glide on the way.
void ResponsiveGridLayout::MoveTo(QQuickItem& child, const QRectF& frame, bool glides) {
    const QPoint target = frame.topLeft().toPoint();
    // The size first: a card that glides on to the same place may have grown on the way.
    child.setSize(QSizeF(std::round(frame.right()) - target.x(), std::round(frame.bottom()) - target.y()));
    auto& move = moves_[&child];
    if (glides && move && move->endValue().toPointF() == target)
        return;
    delete move;
    if (!glides || child.position() == target) {
        child.setPosition(target);
        return;
    }
    move = new QVariantAnimation(&child);
    move->setDuration(MoveDurationMs);
    move->setEasingCurve(QEasingCurve::InOutCubic);
    move->setStartValue(child.position());
    move->setEndValue(QPointF(target));
    connect(move, &QVariantAnimation::valueChanged, &child,
            [&child](const QVariant& position) { child.setPosition(position.toPointF()); });
    move->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace Korvid
