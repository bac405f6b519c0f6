#pragma once

#include "framework/tasks/ThreadAffinity.h"

#include <QtGlobal>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace Korvid {

/// Shrinks a page's header from its expanded to its collapsed height while the current list scrolls into its
/// content, grows it back as the list returns, and says where the list should snap to when a scroll gesture ends
/// with the header half collapsed. Belongs to the UI thread.
///
/// By default the height follows the scroll position: full at the top, collapsed once the list has scrolled by the
/// collapse range. With `ExpandOnRelativeScroll`, every step moves the header by the step instead.
class HeaderCollapseController {
public:
    /// The spacer above every list (the expanded height) and the collapsed height.
    using SetHeaderSpacings = std::function<void(qreal spacerHeight, qreal collapsedHeight)>;
    /// The new share of the collapse range that the header keeps (1 expanded), and how much it grew.
    using UpdateHeaderSize = std::function<void(qreal expandedPercentage, qreal heightDelta)>;

    enum class ScrollDirection { None, Up, Down };

    static constexpr qreal None = std::numeric_limits<qreal>::quiet_NaN();

    HeaderCollapseController(SetHeaderSpacings setHeaderSpacings, UpdateHeaderSize updateHeaderSize);

    /// Adopts the header's measured height and its minimum height (0 for a header that never collapses). Answers the
    /// position that the current list should scroll to so that the header lies flat, or NaN.
    qreal NotifyHeaderSizeChanged(qreal requestedHeight, qreal minimumHeight);
    /// The current list is at `y`; `force` recomputes the header even where nothing moved.
    void NotifyScroll(bool force, qreal y);
    /// Another list became current at `y`; answers where it should snap to, or NaN.
    qreal UpdateScrollPosition(qreal y);
    /// The scroll gesture has ended; answers where the list should snap to, or NaN.
    qreal NotifyScrollEnded();

    qreal HeaderExpandedHeight() const { return expandedHeight_; }
    qreal HeaderCollapsedHeight() const { return collapsedHeight_; }
    qreal HeaderExpandDelta() const { return expandedHeight_ - collapsedHeight_; }
    /// 0 until the header has been measured.
    qreal HeaderCurrentHeight() const { return currentHeight_.value_or(0); }
    /// 1 for a header that never collapses.
    qreal ExpandedPercentage() const;
    bool HasHeaderSize() const { return !std::isnan(expandedHeight_); }

    bool ExpandOnRelativeScroll = false;

private:
    void AdoptHeaderSizes();
    void RecalculateHeaderSize(qreal y, qreal delta);

    SetHeaderSpacings setHeaderSpacings_;
    UpdateHeaderSize updateHeaderSize_;
    qreal collapsedHeight_ = None;
    qreal expandedHeight_ = None;
    std::optional<qreal> currentHeight_;
    qreal currentScrollPositionY_ = 0;
    ScrollDirection scrollDirection_ = ScrollDirection::None;
    const ThreadAffinity thread_;
};

} // namespace Korvid
