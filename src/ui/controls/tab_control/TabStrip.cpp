/*
 * Turns the children's implicit widths into tab widths, keeps a scroll and line position, and
 * places the tabs and the line from these. Selection, layout, wheel and pans all lead to
 * `SetPosition`, either directly or through `MoveTo`, whose animation feeds it interpolated steps;
 * it announces the position and places the children again. Hits and steps work on the widths of
 * the last layout, so before the first one there is no tab to select by them.
 */
#include "ui/controls/tab_control/TabStrip.h"

#include "framework/support/Prelude.h"

#include <QQmlContext>
#include <QQmlProperty>

#include <algorithm>
#include <numeric>
#include <utility>

namespace Korvid {

using namespace TabStripGeometry;

TabStrip::TabStrip(QQuickItem* parent) : ChildLayout(parent) {
    move_.setStartValue(0.0);
    move_.setEndValue(1.0);
    // The offset and the line's start and width share one progress, so they arrive together: on
    // the way from 0 to -100, the offset is -25 at a progress of 0.25.
    connect(&move_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const qreal progress = value.toReal();
        const auto between = [progress](qreal from, qreal to) { return from + (to - from) * progress; };
        SetPosition({.Offset = between(moveStart_.Offset, moveTarget_.Offset),
                     .SelectorOffset = between(moveStart_.SelectorOffset, moveTarget_.SelectorOffset),
                     .SelectorWidth = between(moveStart_.SelectorWidth, moveTarget_.SelectorWidth)});
    });
    for (const auto signal : {&TabStrip::isTabBrandHeaderChanged, &TabStrip::selectorChanged})
        connect(this, signal, this, &QQuickItem::polish);
    connect(this, &TabStrip::linePaddingChanged, this, [this] { CentreSelectedTab(false); });
    // Centring is skipped while the strip is hidden, so it is made up for here once the strip
    // shows.
    connect(this, &QQuickItem::visibleChanged, this, [this] { CentreSelectedTab(false); });
}

// Takes any index. One that is no tab's yet is kept, and the layout that brings the tab selects
// and centres it.
void TabStrip::SetSelectedIndex(int index) {
    thread_.Check();
    if (index == selectedIndex_)
        return;
    selectedIndex_ = index;
    Q_EMIT selectedIndexChanged();
    ApplyStates();
    CentreSelectedTab(true);
}

QList<qreal> TabStrip::ChildrenWidths() const {
    return hasLaidOut_ ? widths_ : QList<qreal>(Tabs().size(), 0.0);
}

void TabStrip::SelectAtImpl(qreal x) {
    thread_.Check();
    const auto boxes = TabBoxes(widths_, position_.Offset, tabHeight_);
    for (qsizetype index = 0; index < boxes.size(); ++index) {
        // The right edge is excluded, so the border between two tabs belongs to the right-hand
        // one. An `x` beyond the tabs changes nothing.
        if (x >= boxes[index].left() && x < boxes[index].right())
            return SetSelectedIndex(int(index));
    }
}

void TabStrip::SelectByImpl(int step) {
    thread_.Check();
    // Without tabs the upper bound below would be -1, under the lower one, which std::clamp does
    // not allow.
    if (widths_.isEmpty())
        return;
    SetSelectedIndex(std::clamp(selectedIndex_ + step, 0, int(widths_.size()) - 1));
}

void TabStrip::NotifyPanStartedImpl() {
    thread_.Check();
    panOffset_ = position_.Offset;
}

void TabStrip::NotifyPanChangedImpl(qreal totalX) {
    thread_.Check();
    if (!panOffset_)
        return;
    // A running move would overwrite the panned position at its next step.
    move_.stop();
    // The total is added to the offset where the pan began, not to the current one, so that
    // successive events do not add up: from -50, totals of -10 and then -30 give -60 and then -80,
    // if the strip is long enough.
    SetPosition({SanitizeOffset(*panOffset_ + totalX, StripWidth(), width()), position_.SelectorOffset,
                 position_.SelectorWidth});
}

void TabStrip::NotifyPanCompletedImpl() {
    thread_.Check();
    panOffset_.reset();
}

void TabStrip::NotifyWheelChangedImpl(qreal delta) {
    thread_.Check();
    MoveTo({position_.Offset - delta, position_.SelectorOffset, position_.SelectorWidth});
}

void TabStrip::LayOut() {
    const auto tabs = Tabs();
    QList<qreal> requested;
    tabHeight_ = 0;
    for (const QSizeF& size : ImplicitSizesOf(tabs)) {
        requested += size.width();
        tabHeight_ = std::max(tabHeight_, size.height());
    }
    ApplyStates();
    const auto widths = TabWidths(requested);
    const bool widthsChanged = widths != widths_;
    if (widthsChanged) {
        // Stored before centring, which reads the widths from here.
        widths_ = widths;
        // A strip that appears stands still.
        CentreSelectedTab(hasLaidOut_);
    } else if (widthChanged_) {
        // Only new tab widths or a new control width centre the tab again; any other layout leaves
        // the strip where the user scrolled it.
        CentreSelectedTab(false);
    }
    const bool isFirst = !std::exchange(hasLaidOut_, true);
    if (isFirst || widthsChanged)
        Q_EMIT childrenWidthsChanged();
    widthChanged_ = false;
    setImplicitSize(StripWidth(), tabHeight_);
    // `SetPosition` places the children only when the position changes, so new tabs or a new
    // height at the same position need this call.
    PlaceChildren();
}

void TabStrip::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    // Gathers the changes of width until the next layout clears the flag, so that a later change
    // of height alone does not lose one.
    widthChanged_ |= newGeometry.width() != oldGeometry.width();
    ChildLayout::geometryChange(newGeometry, oldGeometry);
}

QList<QQuickItem*> TabStrip::Tabs() const {
    auto tabs = Children();
    tabs.removeOne(selector_.get());
    return tabs;
}

void TabStrip::ApplyStates() {
    // An index that is no tab's deselects every tab, so that none looks selected while none is.
    const auto tabs = Tabs();
    for (qsizetype index = 0; index < tabs.size(); ++index) {
        const bool isSelected = index == selectedIndex_;
        tabs[index]->setState(isTabBrandHeader_ ? isSelected ? u"BrandSelected"_s : u"BrandDeselected"_s
                              : isSelected      ? u"Selected"_s
                                                : u"Deselected"_s);
        // A screen reader hears which tab is selected, and the change when the arrows move the selection.
        QQmlProperty(tabs[index], u"Accessible.selectable"_s, qmlContext(tabs[index])).write(true);
        // Both writes name an attached property, so they pass the tab's own QML context, through
        // whose imports `Accessible` is found.
        QQmlProperty(tabs[index], u"Accessible.selected"_s, qmlContext(tabs[index])).write(isSelected);
    }
}

void TabStrip::CentreSelectedTab(bool animate) {
    if (!isVisible())
        return;
    const auto target = Centred(widths_, selectedIndex_, width(), linePadding_);
    if (!target)
        return;
    if (animate) {
        MoveTo(*target);
    } else {
        move_.stop();
        SetPosition(*target);
    }
}

void TabStrip::MoveTo(Position target) {
    target.Offset = SanitizeOffset(target.Offset, StripWidth(), width());
    const int duration = MoveDuration(position_, target);
    if (duration == 0)
        return;
    move_.stop();
    // Starts from where an interrupted move stands, so that a new target causes no jump.
    moveStart_ = position_;
    moveTarget_ = target;
    move_.setDuration(duration);
    move_.start();
}

void TabStrip::SetPosition(Position position) {
    if (position == position_)
        return;
    position_ = position;
    Q_EMIT positionChanged();
    PlaceChildren();
}

void TabStrip::PlaceChildren() {
    const auto tabs = Tabs();
    // A positive height set on the item wins over that of the tallest tab.
    const qreal height = heightValid() && this->height() > 0 ? this->height() : tabHeight_;
    const auto boxes = TabBoxes(widths_, position_.Offset, height);
    // A child added since the last layout has no width here yet and waits for the next one.
    for (qsizetype index = 0; index < std::min(tabs.size(), boxes.size()); ++index)
        Place(*tabs[index], boxes[index]);
    if (selector_) {
        // Drawn above the tabs, along their bottom edge: at a height of 40 the line covers 38 to
        // 40.
        selector_->setZ(1);
        Place(*selector_, {position_.Offset + position_.SelectorOffset, height - 2, position_.SelectorWidth, 2});
    }
}

qreal TabStrip::StripWidth() const {
    return std::accumulate(widths_.begin(), widths_.end(), 0.0);
}

} // namespace Korvid
