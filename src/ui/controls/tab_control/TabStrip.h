#pragma once

#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "ui/controls/tab_control/TabStripGeometry.h"
#include "ui/theme/layouts/ChildLayout.h"

#include <QPointer>
#include <QVariantAnimation>

namespace Korvid {

/// Places its children side by side as tabs, each at most 200 wide, shifted by a scroll position, with `selector`
/// under the selected one. A change of selection moves both with a short animation. Each tab is put into the state
/// "Selected" or "Deselected", or "BrandSelected" and "BrandDeselected" in a brand header. TabControl is its view.
/// Belongs to the UI thread.
class TabStrip : public ChildLayout {
    Q_OBJECT
    QML_ELEMENT
    VIEW_WRITABLE_PROPERTY(int, selectedIndex, SelectedIndex, SetSelectedIndex, NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool isTabBrandHeader MEMBER isTabBrandHeader_ NOTIFY isTabBrandHeaderChanged)
    /// How far the line stays inside the selected tab at each end.
    Q_PROPERTY(qreal linePadding MEMBER linePadding_ NOTIFY linePaddingChanged)
    /// The line, which is a child too but no tab.
    Q_PROPERTY(QQuickItem* selector MEMBER selector_ NOTIFY selectorChanged)
    VIEW_PROPERTY(qreal, offset, Offset, NOTIFY positionChanged)
    VIEW_PROPERTY(qreal, selectorOffset, SelectorOffset, NOTIFY positionChanged)
    VIEW_PROPERTY(qreal, selectorWidth, SelectorWidth, NOTIFY positionChanged)
    /// The tabs' widths of the last layout, each at most 200; a 0 for each tab before the first. The line has none.
    VIEW_PROPERTY(QList<qreal>, childrenWidths, ChildrenWidths, NOTIFY childrenWidthsChanged)

public:
    explicit TabStrip(QQuickItem* parent = nullptr);

    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);
    qreal Offset() const { return position_.Offset; }
    qreal SelectorOffset() const { return position_.SelectorOffset; }
    qreal SelectorWidth() const { return position_.SelectorWidth; }
    QList<qreal> ChildrenWidths() const;

    /// Selects the tab at `x`, in the strip's coordinates.
    VIEW_INVOKABLE(void, selectAt, (qreal x), SelectAtImpl(x))
    void SelectAtImpl(qreal x);
    /// Selects the tab `step` places after the selected one (before it, for a negative step), stopping at the ends.
    VIEW_INVOKABLE(void, selectBy, (int step), SelectByImpl(step))
    void SelectByImpl(int step);
    /// A drag or a pan moves the strip with the pointer, `totalX` being the distance from where it began.
    VIEW_INVOKABLE(void, notifyPanStarted, (), NotifyPanStartedImpl())
    void NotifyPanStartedImpl();
    VIEW_INVOKABLE(void, notifyPanChanged, (qreal totalX), NotifyPanChangedImpl(totalX))
    void NotifyPanChangedImpl(qreal totalX);
    VIEW_INVOKABLE(void, notifyPanCompleted, (), NotifyPanCompletedImpl())
    void NotifyPanCompletedImpl();
    /// `delta` is 120 for a notch away from the user, which moves the strip to the left.
    VIEW_INVOKABLE(void, notifyWheelChanged, (qreal delta), NotifyWheelChangedImpl(delta))
    void NotifyWheelChangedImpl(qreal delta);

Q_SIGNALS:
    void selectedIndexChanged();
    void isTabBrandHeaderChanged();
    void linePaddingChanged();
    void selectorChanged();
    void positionChanged();
    void childrenWidthsChanged();

protected:
    void LayOut() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QList<QQuickItem*> Tabs() const;
    void ApplyStates();
    void CentreSelectedTab(bool animate);
    void MoveTo(TabStripGeometry::Position target);
    void SetPosition(TabStripGeometry::Position position);
    void PlaceChildren();
    qreal StripWidth() const;

    int selectedIndex_ = 0;
    bool isTabBrandHeader_ = false;
    qreal linePadding_ = 0;
    QPointer<QQuickItem> selector_;
    QList<qreal> widths_;
    qreal tabHeight_ = 0;
    bool hasLaidOut_ = false;
    bool widthChanged_ = false;
    TabStripGeometry::Position position_;
    /// The offset where the running pan began.
    std::optional<qreal> panOffset_;
    QVariantAnimation move_;
    TabStripGeometry::Position moveStart_, moveTarget_;
};

} // namespace Korvid
