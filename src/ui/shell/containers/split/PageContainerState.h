#pragma once

#include <QRectF>

#include <memory>

namespace Korvid {

/// The width class of a page container, which decides how the pages stand beside its root view. Each class is one
/// state; the two switches travel from one state to the next. The geometry is a pure function of the state.
class PageContainerState {
public:
    /// The container's own classes; the grid inside the pages has classes of its own.
    enum class WidthSizeType { XS = 0, S = 1, M = 2 };

    virtual ~PageContainerState() = default;

    virtual WidthSizeType SizeType() const = 0;

    bool IsSideBarActive() const { return isSideBarActive_; }
    /// Switching split view off also ends maximized.
    void SetIsSideBarActive(bool active);
    bool IsSideBarMaximized() const { return isSideBarMaximized_; }
    void SetIsSideBarMaximized(bool maximized) { isSideBarMaximized_ = maximized; }

    virtual double GetSideBarWidth(double width, bool isSubPageOpen) const = 0;
    virtual double GetPageContentWidth(double width, bool isSubPageOpen) const = 0;
    virtual double GetPageContentX(double x, double width, bool isSubPageOpen) const = 0;

    /// Below 600 is XS, below 1240 S, and from there M.
    static WidthSizeType WidthSizeTypeOf(double width);
    /// `old` itself when it has the class; else a state of the class that takes over its switches. Throws
    /// ArgumentException for a value outside the enumeration.
    static std::shared_ptr<PageContainerState> ChangePageContainerState(std::shared_ptr<PageContainerState> old,
                                                                        WidthSizeType widthSizeType);
    static std::shared_ptr<PageContainerState> Initial();

protected:
    PageContainerState(bool isSideBarActive, bool isSideBarMaximized);

private:
    bool isSideBarActive_ = false;
    bool isSideBarMaximized_ = false;
};

/// Below 600: the pages always cover the root view.
class PageContainerStateS final : public PageContainerState {
public:
    PageContainerStateS(bool isSideBarActive, bool isSideBarMaximized)
        : PageContainerState(isSideBarActive, isSideBarMaximized) {}
    /// Coming from a wider class ends maximized.
    explicit PageContainerStateS(const PageContainerState& old);

    WidthSizeType SizeType() const override { return WidthSizeType::XS; }
    double GetSideBarWidth(double width, bool isSubPageOpen) const override;
    double GetPageContentWidth(double width, bool isSubPageOpen) const override;
    double GetPageContentX(double x, double width, bool isSubPageOpen) const override;
};

/// A split view in twelfths: the root view takes `sideBarColumns` of them beside an open page.
class ColumnPageContainerState : public PageContainerState {
public:
    double GetSideBarWidth(double width, bool isSubPageOpen) const override;
    double GetPageContentWidth(double width, bool isSubPageOpen) const override;
    double GetPageContentX(double x, double width, bool isSubPageOpen) const override;

protected:
    ColumnPageContainerState(const PageContainerState& old, int sideBarColumns);

private:
    int sideBarColumns_;
};

/// From 600: half the width for the root view in split view.
class PageContainerStateM final : public ColumnPageContainerState {
public:
    explicit PageContainerStateM(const PageContainerState& old) : ColumnPageContainerState(old, 6) {}
    WidthSizeType SizeType() const override { return WidthSizeType::S; }
};

/// From 1240: a third of the width for the root view in split view.
class PageContainerStateL final : public ColumnPageContainerState {
public:
    explicit PageContainerStateL(const PageContainerState& old) : ColumnPageContainerState(old, 4) {}
    WidthSizeType SizeType() const override { return WidthSizeType::M; }
};

/// Where the root view and the pages above it go in a region.
struct PageContainerRegions {
    QRectF SideBar;
    QRectF Pages;
    bool ShowsSeparatorLine = false;

    bool operator==(const PageContainerRegions&) const = default;
};
PageContainerRegions RegionsOf(const PageContainerState& state, const QRectF& region, bool isSubPageOpen);

} // namespace Korvid
