/*
 * Computes where the root view and its pages stand, from the width class and the two switches.
 * WidthSizeTypeOf picks the class, ChangePageContainerState makes the matching state and carries
 * the switches over, and RegionsOf asks that state for widths and positions. Nothing here touches
 * a page.
 */
#include "ui/shell/containers/split/PageContainerState.h"

#include "framework/errors/Exception.h"
#include "framework/support/Format.h"

namespace Korvid {

PageContainerState::PageContainerState(bool isSideBarActive, bool isSideBarMaximized) {
    SetIsSideBarActive(isSideBarActive);
    // Set last, because SetIsSideBarActive(false) clears this switch.
    SetIsSideBarMaximized(isSideBarMaximized);
}

void PageContainerState::SetIsSideBarActive(bool active) {
    isSideBarActive_ = active;
    if (!active)
        isSideBarMaximized_ = false;
}

PageContainerState::WidthSizeType PageContainerState::WidthSizeTypeOf(double width) {
    if (width < 600)
        return WidthSizeType::XS;
    if (width < 1240)
        return WidthSizeType::S;
    return WidthSizeType::M;
}

std::shared_ptr<PageContainerState> PageContainerState::Initial() {
    return std::make_shared<PageContainerStateS>(false, false);
}

std::shared_ptr<PageContainerState>
PageContainerState::ChangePageContainerState(std::shared_ptr<PageContainerState> old, WidthSizeType widthSizeType) {
    if (old->SizeType() == widthSizeType)
        return old;
    // The state classes are named one size above the width classes: S is served by
    // PageContainerStateM and M by PageContainerStateL.
    switch (widthSizeType) {
    case WidthSizeType::XS:
        return std::make_shared<PageContainerStateS>(*old);
    case WidthSizeType::S:
        return std::make_shared<PageContainerStateM>(*old);
    case WidthSizeType::M:
        return std::make_shared<PageContainerStateL>(*old);
    }
    throw ArgumentException(Format("WidthSizeType {} is not supported!", static_cast<int>(widthSizeType)));
}

// Split view survives narrowing, maximized does not: a maximized side bar at 800 that shrinks to
// 500 and widens again comes back in plain split view.
PageContainerStateS::PageContainerStateS(const PageContainerState& old)
    : PageContainerState(old.IsSideBarActive(),
                         old.SizeType() == WidthSizeType::XS ? old.IsSideBarMaximized() : false) {}

double PageContainerStateS::GetSideBarWidth(double width, bool) const {
    return width;
}

double PageContainerStateS::GetPageContentWidth(double width, bool isSubPageOpen) const {
    return isSubPageOpen ? width : 0;
}

double PageContainerStateS::GetPageContentX(double x, double, bool) const {
    return x;
}

ColumnPageContainerState::ColumnPageContainerState(const PageContainerState& old, int sideBarColumns)
    : PageContainerState(old.IsSideBarActive(), old.IsSideBarMaximized()), sideBarColumns_(sideBarColumns) {}

double ColumnPageContainerState::GetSideBarWidth(double width, bool isSubPageOpen) const {
    int columns = 12;
    if (!IsSideBarMaximized() && IsSideBarActive() && isSubPageOpen)
        columns = sideBarColumns_;
    return width / 12 * columns;
}

double ColumnPageContainerState::GetPageContentWidth(double width, bool) const {
    int columns = 12;
    if (IsSideBarActive())
        columns = IsSideBarMaximized() ? 0 : 12 - sideBarColumns_;
    return width / 12 * columns;
}

// Take a region at x 80, 1500 wide, in split view with a page open: one twelfth is 125, so the
// side bar takes 4 * 125 = 500 and the pages start at 580 with 8 * 125 = 1000. Maximized, they
// start at 1580 with width 0; with split view off, at 80 over the full 1500.
double ColumnPageContainerState::GetPageContentX(double x, double width, bool isSubPageOpen) const {
    return x + (IsSideBarActive() ? GetSideBarWidth(width, isSubPageOpen) : 0);
}

PageContainerRegions RegionsOf(const PageContainerState& state, const QRectF& region, bool isSubPageOpen) {
    const double x = region.x();
    const double width = region.width();
    return {
        .SideBar = QRectF(x, region.y(), state.GetSideBarWidth(width, isSubPageOpen), region.height()),
        .Pages = QRectF(state.GetPageContentX(x, width, isSubPageOpen), region.y(),
                        state.GetPageContentWidth(width, isSubPageOpen), region.height()),
        .ShowsSeparatorLine = isSubPageOpen && state.IsSideBarActive() && !state.IsSideBarMaximized(),
    };
}

} // namespace Korvid
