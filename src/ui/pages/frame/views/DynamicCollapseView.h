#pragma once

#include "framework/observables/ViewProperty.h"
#include "ui/pages/frame/views/DynamicLayout.h"
#include "ui/theme/layouts/ChildLayout.h"

#include <QHash>
#include <QPointer>

namespace Korvid {

/// What a child of a DynamicCollapseView says about its two places. Belongs to the UI thread.
class DynamicCollapseViewAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Korvid::DynamicLayout* expandedLayout MEMBER expandedLayout_ NOTIFY changed)
    Q_PROPERTY(Korvid::DynamicLayout* collapsedLayout MEMBER collapsedLayout_ NOTIFY changed)
    /// Linear curves when unset.
    Q_PROPERTY(Korvid::DynamicEasing* easing MEMBER easing_ NOTIFY changed)

public:
    explicit DynamicCollapseViewAttached(QObject* child);

    DynamicLayout* ExpandedLayout() const { return expandedLayout_; }
    DynamicLayout* CollapsedLayout() const { return collapsedLayout_; }
    DynamicEasing* Easing() const { return easing_; }

Q_SIGNALS:
    void changed();

private:
    QPointer<DynamicLayout> expandedLayout_;
    QPointer<DynamicLayout> collapsedLayout_;
    QPointer<DynamicEasing> easing_;
};

/// A header whose children each have an expanded and a collapsed place in a grid, and move between the two as the
/// header's height goes from `expandedHeight` (its implicit height) to `collapsedHeight`: place, margin, opacity,
/// and font size as a scale. The geometry is DynamicCollapseGeometry's. Belongs to the UI thread.
///
///     DynamicCollapseView {
///         rows: 2; columns: 2; fillColumn: 1
///         AppLabel {
///             DynamicCollapseView.expandedLayout: DynamicLayout { row: 1; columnSpan: 2; fontSize: 28 }
///             DynamicCollapseView.collapsedLayout: DynamicLayout { column: 1; fontSize: 14 }
///         }
///     }
///
/// A child with one place keeps it in both states. A child's font size is its `fontSize` property if it has one,
/// else its `font.pixelSize`.
class DynamicCollapseView : public ChildLayout {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(Korvid::DynamicCollapseViewAttached)
    Q_PROPERTY(int rows MEMBER rows_ NOTIFY gridChanged)
    Q_PROPERTY(int columns MEMBER columns_ NOTIFY gridChanged)
    /// The column that takes the width that the others leave; -1 for none, when all columns are scaled.
    Q_PROPERTY(int fillColumn MEMBER fillColumn_ NOTIFY gridChanged)
    /// Kept at the expanded size and anchored to the bottom right, behind the children, so that it slides out of
    /// view as the header collapses. It takes no part in the grid.
    VIEW_WRITABLE_PROPERTY(QQuickItem*, headerBackgroundControl, HeaderBackgroundControl, SetHeaderBackgroundControl,
                           NOTIFY headerBackgroundControlChanged)
    VIEW_PROPERTY(qreal, expandedHeight, ExpandedHeight, NOTIFY sizesChanged)
    /// The height below which the header does not shrink.
    VIEW_PROPERTY(qreal, collapsedHeight, CollapsedHeight, NOTIFY sizesChanged)
    /// 0 collapsed, 1 expanded.
    VIEW_PROPERTY(qreal, grade, Grade, NOTIFY gradeChanged)

public:
    explicit DynamicCollapseView(QQuickItem* parent = nullptr);
    ~DynamicCollapseView() override;

    static DynamicCollapseViewAttached* qmlAttachedProperties(QObject* child);

    QQuickItem* HeaderBackgroundControl() const { return background_; }
    void SetHeaderBackgroundControl(QQuickItem* control);
    qreal ExpandedHeight() const { return expanded_.Size.height(); }
    qreal CollapsedHeight() const { return collapsed_.Size.height(); }
    qreal Grade() const { return grade_; }

Q_SIGNALS:
    void gridChanged();
    void headerBackgroundControlChanged();
    void sizesChanged();
    void gradeChanged();

protected:
    void LayOut() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    struct Measured {
        QSizeF Expanded, Collapsed;
        DynamicCollapseGeometry::Placement ExpandedPlace, CollapsedPlace;
        bool IsVisible = true;
    };

    QList<QQuickItem*> PlacedChildren() const;
    /// Both sizes of each child, which means changing its font for a moment.
    void Measure(const QList<QQuickItem*>& children);
    qreal OwnFontSize(QQuickItem& child);
    void ApplyFontSize(QQuickItem& child, qreal size);
    DynamicCollapseGeometry::Grid GridOf() const;
    void RequestMeasure();

    int rows_ = 1;
    int columns_ = 1;
    int fillColumn_ = -1;
    QPointer<QQuickItem> background_;
    /// What the children were, before this view changed their fonts.
    QHash<QQuickItem*, qreal> ownFontSizes_;
    QHash<QQuickItem*, Measured> measured_;
    bool needsMeasure_ = true;
    bool isLayingOut_ = false;
    DynamicCollapseGeometry::StateLayout expanded_, collapsed_;
    qreal grade_ = 1;
};

} // namespace Korvid
