#pragma once

#include "framework/collections/ListProperties.h"
#include "ui/shell/containers/stack/IPageContainer.h"
#include "ui/shell/containers/stack/ShellPage.h"

#include <QSizeF>

namespace Korvid {

/// Where a pushed page starts its transition, and where a popped one ends it.
struct PageTransitionStart {
    double TranslationY = 0;
    double TranslationX = 0;
    double Rotation = 0;
    /// 0.1 would start the page at 90 % of its size.
    double ScaleOffset = 0;
};

/// The pages of one area of the shell as a stack, bottom first: the last is the current page. It pushes pages with a
/// slide and a fade, replaces them, pops them with the reverse, and tells them when they are shown, covered and
/// closed. A page stays in the stack through its closing transition, as one that leaves. Belongs to the UI thread.
///
/// Operations are not serialized: the navigation begins one once the one before has placed its pages, and the
/// containers rely on that. A transition may still run then: a page that is popped while it rises stops rising.
class PageContainerBase : public AnimatedElement, public IPageContainer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Bottom first.
    STORED_VALUE(ObjectList<ShellPage>, ChildPages)
    DERIVED_LIST(ShellPage, Children, ChildPages())
    DERIVED_OBJECT(ShellPage, Top, ChildPages().isEmpty() ? nullptr : ChildPages().last())
    /// Those in their closing transition, which the next change passes over.
    STORED_VALUE(ObjectList<ShellPage>, LeavingPages)
    /// The area that the view gives the pages; it sets this.
    STORED_PROPERTY(QSizeF, Size)

public:
    static constexpr std::chrono::milliseconds InAnimationSpeed{300};
    static constexpr std::chrono::milliseconds OutAnimationSpeed{250};

    PageContainerBase();
    ~PageContainerBase() override;

    std::shared_ptr<ShellPage> CurrentPage() const override;
    Task<> PushPageAsync(std::shared_ptr<ShellPage> page, int numberOfPagesToReplace, PagesPlaced placed = {}) override;
    Task<> PopPageAsync(bool doNotifyShown, PagesPlaced placed = {}) override;
    /// The pages, bottom first, but for those that leave.
    ObjectList<ShellPage> StandingPages() const;
    /// Closes, without animation, up to `count` pages from the top, but never the bottom one.
    Task<> RemovePagesAboveBottomAsync(int count);

    /// Closes every page, the top first and each once, and goes on past a page that fails to close; the pages stay.
    Task<> DisposePageContainerAsync();
    /// The same, without waiting.
    void Dispose();

    /// Tells the page that it is closed, once.
    static Task<> NotifyPageOfClosingAsync(std::shared_ptr<ShellPage> page);
    static PageTransitionStart GetPageAnimationStartByDevice();

protected:
    virtual Task<> ResetCurrentMaximizedStateAsync() = 0;
    /// Updates what the pages inherit from their place in the container.
    virtual void UpdateDynamicResource() = 0;
    /// Before a page is pushed over `current`, which may be null: by default it is told that it is covered.
    virtual Task<> HandleNotifyGetHiddenAsync(std::shared_ptr<ShellPage> current);
    /// Places the pages, each by setting its Bounds.
    virtual void LayoutChildren(const QRectF& region);

    void AddChild(std::shared_ptr<ShellPage> page);
    void RemoveChild(const std::shared_ptr<ShellPage>& page);
    /// Lays the pages out again.
    void InvalidateLayout();
    qsizetype IndexOf(const ShellPage* page) const;

private:
    /// For each page, bottom first, whether one above covers it.
    QList<bool> Coverings() const;
    Task<> PushAnimatedAsync(std::shared_ptr<ShellPage> page, PagesPlaced placed);
    Task<> ReplacePagesAsync(std::shared_ptr<ShellPage> page, int count, PagesPlaced placed);
    bool IsLeaving(const ShellPage& page) const;
    void Leave(const std::shared_ptr<ShellPage>& page);
    Subscriptions subscriptions_;
};

} // namespace Korvid
