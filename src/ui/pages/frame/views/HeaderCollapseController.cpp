/*
 * Computes the header's height from the list's scroll position and reports changes through two
 * callbacks. NotifyHeaderSizeChanged sets the range; until then, scrolling only records the
 * position. NotifyScroll then moves the height within that range, and NotifyScrollEnded picks the
 * snap target from the last direction. NaN serves both as "not measured" and as "no need to
 * scroll".
 */
#include "ui/pages/frame/views/HeaderCollapseController.h"

#include <algorithm>
#include <cmath>

namespace Korvid {

HeaderCollapseController::HeaderCollapseController(SetHeaderSpacings setHeaderSpacings,
                                                   UpdateHeaderSize updateHeaderSize)
    : setHeaderSpacings_(std::move(setHeaderSpacings)), updateHeaderSize_(std::move(updateHeaderSize)) {}

qreal HeaderCollapseController::ExpandedPercentage() const {
    const qreal range = HeaderExpandDelta();
    // Heights of 200 and 50 with a current 125 give 75 / 150 = 0.5. Before measuring, the range is
    // NaN, fails the comparison and gives 1.
    return range > 0 ? (HeaderCurrentHeight() - collapsedHeight_) / range : 1;
}

qreal HeaderCollapseController::NotifyHeaderSizeChanged(qreal requestedHeight, qreal minimumHeight) {
    thread_.Check();
    const qreal expanded = requestedHeight;
    // A header without a minimum height never collapses.
    const qreal collapsed = minimumHeight > 0 ? minimumHeight : requestedHeight;
    // The first measurement always counts, as NaN equals nothing.
    if (expanded == expandedHeight_ && collapsed == collapsedHeight_)
        return None;
    // An empty height lets the unforced NotifyScroll in AdoptHeaderSizes through although the
    // position is the same, and marks the next result as a first one.
    currentHeight_.reset();
    expandedHeight_ = expanded;
    collapsedHeight_ = collapsed;
    AdoptHeaderSizes();
    if (HeaderCurrentHeight() == collapsed || HeaderCurrentHeight() == expanded)
        return None;
    // The position at which the header is just collapsed. With 200 and 50 and a list at 60, the
    // height is 140, and the answer is 150.
    return expanded - collapsed;
}

void HeaderCollapseController::AdoptHeaderSizes() {
    if (setHeaderSpacings_)
        setHeaderSpacings_(expandedHeight_, collapsedHeight_);
    NotifyScroll(false, currentScrollPositionY_);
}

void HeaderCollapseController::NotifyScroll(bool force, qreal y) {
    thread_.Check();
    // Once there is a height, an unforced call with an unchanged position has nothing to do.
    if (!force && currentHeight_ && !(*currentHeight_ > 0 && y != currentScrollPositionY_))
        return;
    const qreal delta = y - currentScrollPositionY_;
    scrollDirection_ = delta > 0 ? ScrollDirection::Up : delta < 0 ? ScrollDirection::Down : ScrollDirection::None;
    RecalculateHeaderSize(y, delta);
}

void HeaderCollapseController::RecalculateHeaderSize(qreal y, qreal delta) {
    if (!HasHeaderSize()) {
        currentScrollPositionY_ = y;
        return;
    }
    // The header is more expanded than the scroll position alone would make it.
    const bool relative = currentHeight_ && *currentHeight_ > collapsedHeight_ &&
                          currentScrollPositionY_ > expandedHeight_ - *currentHeight_;
    // With 200 and 50, a header at 150 over a list at 100 is taller than the 100 that the position
    // gives. A step of 20 then takes it to 130; following the position would make it jump to 80.
    const bool byDelta = ExpandOnRelativeScroll || relative;
    currentScrollPositionY_ = y;
    if (relative && delta <= 0)
        return;
    const bool isFirst = !currentHeight_;
    const qreal old = currentHeight_.value_or(0);
    const qreal wanted = byDelta ? old - delta : expandedHeight_ - y;
    // std::clamp needs its bounds in order, so the minimum height passed in must not exceed the
    // requested height.
    const qreal height = std::clamp(wanted, collapsedHeight_, expandedHeight_);
    currentHeight_ = height;
    if (height == old && !isFirst)
        return;
    // A first height has no predecessor to grow from, so its growth is reported as 0.
    if (updateHeaderSize_)
        updateHeaderSize_(ExpandedPercentage(), isFirst ? 0 : height - old);
}

qreal HeaderCollapseController::UpdateScrollPosition(qreal y) {
    thread_.Check();
    // Stored before recalculating, so that the header is compared with the new list's position and
    // not with the previous list's.
    currentScrollPositionY_ = y;
    scrollDirection_ = ScrollDirection::None;
    RecalculateHeaderSize(y, 0);
    return NotifyScrollEnded();
}

qreal HeaderCollapseController::NotifyScrollEnded() {
    thread_.Check();
    // Taking the direction resets it, so a gesture's direction counts for one snap only.
    const ScrollDirection direction = std::exchange(scrollDirection_, ScrollDirection::None);
    if (!currentHeight_ || *currentHeight_ <= collapsedHeight_ || *currentHeight_ >= expandedHeight_)
        return None;
    // Scrolling up goes on to collapsed, otherwise the header opens again. With 200 and 50, a list
    // at 40 and a height of 160, up answers 160 + 40 - 50 = 150, and the line below answers 40 -
    // 40 = 0.
    if (direction == ScrollDirection::Up)
        return *currentHeight_ + currentScrollPositionY_ - collapsedHeight_;
    return std::max(currentScrollPositionY_ - (expandedHeight_ - *currentHeight_), 0.0);
}

} // namespace Korvid
