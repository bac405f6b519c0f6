#pragma once

#include "ui/shell/containers/master/PageContainerFullScreen.h"
#include "ui/shell/containers/master/SmoothAnimationContentView.h"

namespace Korvid {

/// The pages that cover the whole frame. It is hidden while it holds none. Belongs to the UI thread.
class PageContainerMasterFullScreen : public SmoothAnimationContentView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_PROPERTY(bool, IsVisible)
    DERIVED_OBJECT(ShellPage, CurrentPage, Stack() ? Stack()->CurrentPage() : nullptr)
    /// One of its pages lies at rest over everything that it covers, which is then neither drawn nor reached by the
    /// keyboard. A page that moves in above another, or leaves it, keeps the frame covered: uncovered meanwhile, the
    /// frame's page would show for the length of the move and draw the keyboard to itself.
    DERIVED_PROPERTY(bool, CoversFrame, IsVisible() && Content()->IsAtRest() && HasPageAtRest())

public:
    PageContainerMasterFullScreen();

    /// Hides it and starts an empty container; the pages of the old one are closed once it has faded out.
    void Init();
    void ClearPages() { Init(); }
    /// Closes its pages, the top first, and leaves them in place.
    Task<> ClosePagesAsync();

    /// Shows it first.
    Task<> PushPageAsync(std::shared_ptr<ShellPage> page, int numberOfPagesToReplace, PagesPlaced placed = {});
    /// Hides it when no page is left.
    Task<> PopPageAsync(bool doNotifyShown, PagesPlaced placed = {});
    int PageCount() const;

private:
    std::shared_ptr<PageContainerFullScreen> Stack() const;
    bool HasPageAtRest() const;
};

} // namespace Korvid
