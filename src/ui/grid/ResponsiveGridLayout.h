#pragma once

#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/grid/GridGeometry.h"
#include "ui/theme/layouts/SpacedLayout.h"

#include <QHash>
#include <QPointer>

class QVariantAnimation;

namespace Korvid {

/// What a child of a ResponsiveGridLayout says about its place: `ResponsiveGridLayout.layoutData:
/// viewModel.LayoutData`. A child without it spans the full width with sorting index 0.
///
/// The panel tells a child whether it lies near the part of the panel that its scroll view shows: a child far
/// from it hides its content (`visible: parent.ResponsiveGridLayout.isNearViewport`), so that a long list draws
/// only what can be seen, while the child keeps its size and its place.
class ResponsiveGridLayoutAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    VIEW_WRITABLE_PROPERTY(Korvid::ResponsiveGridLayoutData, layoutData, LayoutData, SetLayoutData,
                           NOTIFY layoutDataChanged)
    VIEW_PROPERTY(bool, isNearViewport, IsNearViewport, NOTIFY isNearViewportChanged)

public:
    explicit ResponsiveGridLayoutAttached(QObject* child) : QObject(child) {}

    const ResponsiveGridLayoutData& LayoutData() const { return layoutData_; }
    void SetLayoutData(const ResponsiveGridLayoutData& layoutData);
    bool IsNearViewport() const { return isNearViewport_; }
    void SetIsNearViewport(bool isNear);

Q_SIGNALS:
    void layoutDataChanged();
    void isNearViewportChanged();

private:
    ResponsiveGridLayoutData layoutData_;
    bool isNearViewport_ = true;
    const ThreadAffinity thread_;
};

/// A tab's section headers and cards in 4, 8 or 12 equal columns by width class, each below whatever already
/// occupies its columns. The geometry is GridGeometry's; this item measures, places and animates. Belongs to the
/// UI thread.
///
/// A layout is computed once per width until something changes. While `isUpdatingLayoutData` is set the panel
/// keeps its children where they are, and lays them out once when it is cleared.
class ResponsiveGridLayout : public SpacedLayout {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(Korvid::ResponsiveGridLayoutAttached)
    Q_PROPERTY(int xsWidthNumberOfColumns MEMBER xsWidthNumberOfColumns_ NOTIFY settingsChanged)
    Q_PROPERTY(qreal sWidthStart MEMBER sWidthStart_ NOTIFY settingsChanged)
    Q_PROPERTY(int sWidthNumberOfColumns MEMBER sWidthNumberOfColumns_ NOTIFY settingsChanged)
    Q_PROPERTY(qreal lWidthStart MEMBER lWidthStart_ NOTIFY settingsChanged)
    Q_PROPERTY(int lWidthNumberOfColumns MEMBER lWidthNumberOfColumns_ NOTIFY settingsChanged)
    Q_PROPERTY(qreal maxContentWidth MEMBER maxContentWidth_ NOTIFY settingsChanged)
    Q_PROPERTY(Korvid::PageLayout pageLayout MEMBER pageLayout_ NOTIFY settingsChanged)
    VIEW_WRITABLE_PROPERTY(bool, isUpdatingLayoutData, IsUpdatingLayoutData, SetIsUpdatingLayoutData,
                           NOTIFY isUpdatingLayoutDataChanged)
    /// The class of the present width.
    VIEW_PROPERTY(Korvid::WidthSizeType, widthSizeType, GetWidthSizeType, NOTIFY widthSizeTypeChanged)
    /// The columns that the children use in that class: 1 in S.
    VIEW_PROPERTY(int, numberOfColumns, NumberOfColumns, NOTIFY numberOfColumnsChanged)

public:
    explicit ResponsiveGridLayout(QQuickItem* parent = nullptr);

    static ResponsiveGridLayoutAttached* qmlAttachedProperties(QObject* child);
    static ResponsiveGridLayoutData GetResponsiveGridLayoutData(const QQuickItem& child);
    static void SetResponsiveGridLayoutData(QQuickItem& child, const ResponsiveGridLayoutData& layoutData);

    bool IsUpdatingLayoutData() const { return isUpdatingLayoutData_; }
    void SetIsUpdatingLayoutData(bool isUpdating);
    WidthSizeType GetWidthSizeType() const { return widthSizeType_; }
    int NumberOfColumns() const { return numberOfColumns_; }

    /// Forgets the computed layouts and lays out again, unless an update is under way.
    void InvalidateLayout();

Q_SIGNALS:
    void settingsChanged();
    void isUpdatingLayoutDataChanged();
    void widthSizeTypeChanged();
    void numberOfColumnsChanged();

protected:
    void componentComplete() override;
    void LayOut() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    /// The places follow from the width alone; a height that follows them changes only what lies near the viewport.
    bool PlacesByHeight() const override { return false; }
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    /// What a child says of itself, found once: looking it up for every child at every step would take a
    /// frame's time in a long list.
    ResponsiveGridLayoutAttached* AttachedOf(QQuickItem& child);
    void FollowViewport();
    /// Tells each child whether it lies within half a screen of what the viewport shows.
    void MarkChildrenNearViewport();
    GridSettings Settings() const;
    void LayOutChildren();
    LayoutData Compute(const QList<QQuickItem*>& children, const QList<ResponsiveGridLayoutData>& layouts);
    void MoveTo(QQuickItem& child, const QRectF& frame, bool glides);

    int xsWidthNumberOfColumns_ = 4;
    qreal sWidthStart_ = 600;
    int sWidthNumberOfColumns_ = 8;
    qreal lWidthStart_ = 1240;
    int lWidthNumberOfColumns_ = 12;
    qreal maxContentWidth_ = 1600;
    PageLayout pageLayout_ = PageLayout::Boxed;
    bool isUpdatingLayoutData_ = false;
    WidthSizeType widthSizeType_ = WidthSizeType::S;
    int numberOfColumns_ = 1;

    /// By width; the height follows from it.
    QHash<qreal, LayoutData> layoutDataCache_;
    /// Measuring a child changes its implicit height, which must not count as a change of the child.
    bool isMeasuring_ = false;
    bool measuredChangedChild_ = false;
    // What the last layout was made for, which tells a rearrangement from a change of heights alone.
    qreal laidOutWidth_ = -1;
    QList<ResponsiveGridLayoutData> laidOutLayouts_;
    QList<QQuickItem*> laidOutChildren_;
    QList<qreal> laidOutHeights_;
    QHash<QQuickItem*, QPointer<QVariantAnimation>> moves_;
    QHash<QQuickItem*, QPointer<ResponsiveGridLayoutAttached>> attached_;
    /// The moves of the items between the panel and its viewport, and the viewport's size.
    QList<QMetaObject::Connection> viewportConnections_;
};

} // namespace Korvid
