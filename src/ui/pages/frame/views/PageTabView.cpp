/*
 * Lays the tabs side by side, one view width apart, and lets a horizontal drag select a neighbour.
 * Mouse events meant for children come through childMouseEventFilter; once a drag counts as a
 * swipe, the view grabs the mouse and its own handlers get the rest. Both ways lead to Follow,
 * which keeps the press in pressedAt_ and the shift in swipe_ for LayOut to place the tabs by.
 */
#include "ui/pages/frame/views/PageTabView.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace Korvid {

PageTabView::PageTabView(QQuickItem* parent) : ChildLayout(parent) {
    setClip(true);
    setFiltersChildMouseEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

// The range is not checked here: LayOut shows the tab at this index, so callers pass an existing
// tab, or -1 for none.
void PageTabView::SetSelectedIndex(int index) {
    thread_.Check();
    if (index == selectedIndex_)
        return;
    selectedIndex_ = index;
    polish();
    Q_EMIT selectedIndexChanged();
}

void PageTabView::itemChange(ItemChange change, const ItemChangeData& data) {
    ChildLayout::itemChange(change, data);
    // The first tab is selected once there is one; a view without tabs selects none.
    if (change == ItemChildAddedChange && selectedIndex_ < 0)
        SetSelectedIndex(0);
    else if (change == ItemChildRemovedChange && Children().isEmpty())
        SetSelectedIndex(-1);
}

void PageTabView::LayOut() {
    const auto tabs = Children();
    const qreal shift = swipe_.value_or(0);
    for (qsizetype index = 0; index < tabs.size(); ++index) {
        // With a width of 400, tab 1 selected and a shift of -100, tab 1 stands at -100, tab 2
        // shows at 300, and tab 0 is hidden at -500.
        const qreal x = (index - selectedIndex_) * width() + shift;
        // Hidden tabs cost nothing to draw; a swipe shows the neighbour that it brings in.
        tabs[index]->setVisible(index == selectedIndex_ || (shift != 0 && std::abs(x) < width()));
        Place(*tabs[index], QRectF(x, 0, width(), height()));
    }
}

bool PageTabView::childMouseEventFilter(QQuickItem*, QEvent* event) {
    thread_.Check();
    return Follow(event);
}

void PageTabView::mouseMoveEvent(QMouseEvent* event) {
    thread_.Check();
    event->setAccepted(Follow(event));
}

void PageTabView::mouseReleaseEvent(QMouseEvent* event) {
    thread_.Check();
    event->setAccepted(Follow(event));
}

void PageTabView::mouseUngrabEvent() {
    thread_.Check();
    // A grab lost in mid-swipe selects nothing. After a release swipe_ is already empty, so the
    // swipe does not end twice.
    if (swipe_)
        EndSwipe(false);
}

bool PageTabView::Follow(QEvent* event) {
    if (!isSwipeable_)
        return false;
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;
    const QPointF position = mapFromScene(mouse->scenePosition());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        pressedAt_ = position;
        return false;
    case QEvent::MouseMove: {
        if (!pressedAt_)
            return false;
        const QPointF distance = position - *pressedAt_;
        // Past the drag distance, 30 across and 10 down is a swipe, while 30 across and 20 down is
        // left to the child, which may scroll vertically.
        if (!swipe_ && std::abs(distance.x()) > QGuiApplication::styleHints()->startDragDistance() &&
            std::abs(distance.x()) > 2 * std::abs(distance.y())) {
            swipe_ = 0;
            grabMouse();
            setKeepMouseGrab(true);
        }
        if (!swipe_)
            return false;
        // No tab beyond the first and the last.
        const bool hasNeighbour = distance.x() > 0 ? selectedIndex_ > 0 : selectedIndex_ < Children().size() - 1;
        // At either end the tab follows by a quarter: dragging the first one 80 to the right moves
        // it 20.
        swipe_ = hasNeighbour ? distance.x() : distance.x() / 4;
        polish();
        return true;
    }
    case QEvent::MouseButtonRelease:
        pressedAt_.reset();
        if (!swipe_)
            return false;
        EndSwipe(std::abs(*swipe_) > width() * SwipeShare);
        return true;
    default:
        return false;
    }
}

void PageTabView::EndSwipe(bool select) {
    const qreal distance = std::exchange(swipe_, std::nullopt).value_or(0);
    if (keepMouseGrab())
        setKeepMouseGrab(false);
    if (select)
        SetSelectedIndex(std::clamp(selectedIndex_ + (distance > 0 ? -1 : 1), 0, int(Children().size()) - 1));
    // Needed when the index stays the same: SetSelectedIndex then returns before its own polish,
    // and the tab would stay shifted.
    polish();
}

} // namespace Korvid
