#pragma once

#include "framework/observables/ViewProperty.h"
#include "ui/theme/layouts/ChildLayout.h"

namespace Korvid {

/// The content of a page's tabs: its children, one per tab, side by side with the selected one in view, and the
/// others hidden. With `isSwipeable` a horizontal drag moves to the neighbouring tab. The page shows its own tab
/// strip. Belongs to the UI thread.
class PageTabView : public ChildLayout {
    Q_OBJECT
    QML_ELEMENT
    VIEW_WRITABLE_PROPERTY(int, selectedIndex, SelectedIndex, SetSelectedIndex, NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool isSwipeable MEMBER isSwipeable_ NOTIFY isSwipeableChanged)

public:
    explicit PageTabView(QQuickItem* parent = nullptr);

    /// -1 without tabs.
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);
    QList<QQuickItem*> Tabs() const { return Children(); }

    /// How far a drag must go, as a share of the width, to change the tab.
    static constexpr qreal SwipeShare = 0.25;

Q_SIGNALS:
    void selectedIndexChanged();
    void isSwipeableChanged();

protected:
    void LayOut() override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    /// Whether the event belongs to a swipe.
    bool Follow(QEvent* event);
    void EndSwipe(bool select);

    int selectedIndex_ = -1;
    bool isSwipeable_ = false;
    std::optional<QPointF> pressedAt_;
    /// The horizontal distance of the running swipe.
    std::optional<qreal> swipe_;
};

} // namespace Korvid
