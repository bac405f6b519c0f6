#include "ui/shell/containers/stack/PageContainerBase.h"

#include "foundation/logging/Log.h"
#include "framework/observables/Observe.h"
#include "ui/shell/containers/animations/ShellAnimations.h"

namespace Korvid {
namespace {

const QEasingCurve TransitionEasing{QEasingCurve::InOutCubic};

void ResetTransform(ShellPage& page) {
    page.SetTranslationY(0);
    page.SetTranslationX(0);
    page.SetRotation(0);
    page.SetScale(1);
}

/// Closes the pages in the order given, each once. One that fails to close is logged, and the others are still
/// closed: a page that is gone from the navigation must not keep, say, an editing session open.
Task<> CloseEachAsync(ObjectList<ShellPage> pages) {
    for (const std::shared_ptr<ShellPage>& page : pages) {
        try {
            co_await PageContainerBase::NotifyPageOfClosingAsync(page);
        } catch (...) {
            Log::LogErrorException(std::current_exception(), u"A page failed to close."_s);
        }
    }
}

/// Fades the page in and moves it from the start values into its place, or the reverse. The task holds no page.
Task<> MoveAsync(const std::shared_ptr<ShellPage>& page, PageTransitionStart start, bool entering,
                 std::chrono::milliseconds duration) {
    const std::weak_ptr<ShellPage> weak = page;
    const auto place = [weak, start, entering](double t) {
        const std::shared_ptr<ShellPage> moving = weak.lock();
        if (!moving)
            return;
        // 1 at the start values, 0 in place.
        const double away = entering ? 1 - t : t;
        moving->SetTranslationY(start.TranslationY * away);
        moving->SetTranslationX(start.TranslationX * away);
        moving->SetScale(1 - start.ScaleOffset * away);
        moving->SetRotation(start.Rotation * away);
    };
    return SimultaneousStoryBoard(
               {std::make_shared<FadeToAnimation>(entering ? 1.0 : 0.0, duration, TransitionEasing, page),
                std::make_shared<CustomAnimation>(page, u"PageTransition"_s, place, duration, TransitionEasing)})
        .BeginAsync();
}

/// The topmost `count` pages, the top first.
ObjectList<ShellPage> TopmostFirst(const ObjectList<ShellPage>& pages, qsizetype count) {
    ObjectList<ShellPage> taken;
    for (qsizetype index = pages.size() - 1; index >= 0 && taken.size() < count; --index)
        taken.append(pages[index]);
    return taken;
}

} // namespace

PageContainerBase::PageContainerBase() {
    subscriptions_ += Observe([this] { return Size(); }, [this] { InvalidateLayout(); });
    subscriptions_ += Observe([this] { return std::make_pair(ChildPages(), Coverings()); },
                              [](const std::pair<ObjectList<ShellPage>, QList<bool>>& pages) {
                                  for (qsizetype index = 0; index < pages.first.size(); ++index)
                                      pages.first[index]->SetIsCovered(pages.second[index]);
                              });
}

QList<bool> PageContainerBase::Coverings() const {
    // Only a page at rest covers: one that moves or fades lets the pages beneath show through.
    const auto covers = [](const ShellPage& above, const ShellPage& below) {
        return above.IsAtRest() && !above.Bounds().isEmpty() && above.Bounds().contains(below.Bounds());
    };
    const ObjectList<ShellPage> pages = ChildPages();
    QList<bool> covered(pages.size(), false);
    for (qsizetype below = 0; below < pages.size(); ++below) {
        for (qsizetype above = below + 1; above < pages.size() && !covered[below]; ++above)
            covered[below] = covers(*pages[above], *pages[below]);
    }
    return covered;
}

PageContainerBase::~PageContainerBase() {
    // A transition that runs holds its page until it ends; ended now, it lets the page go with this.
    for (const std::shared_ptr<ShellPage>& page : ChildPages())
        page->AbortAnimations();
}

PageTransitionStart PageContainerBase::GetPageAnimationStartByDevice() {
    // Every platform starts a page 250 below its place.
    return {.TranslationY = 250};
}

std::shared_ptr<ShellPage> PageContainerBase::CurrentPage() const {
    const ObjectList<ShellPage> pages = StandingPages();
    return pages.isEmpty() ? nullptr : pages.last();
}

bool PageContainerBase::IsLeaving(const ShellPage& page) const {
    return std::ranges::any_of(LeavingPages(), [&page](const auto& leaving) { return leaving.get() == &page; });
}

void PageContainerBase::Leave(const std::shared_ptr<ShellPage>& page) {
    ObjectList<ShellPage> leaving = LeavingPages();
    leaving.append(page);
    SetLeavingPages(std::move(leaving));
}

ObjectList<ShellPage> PageContainerBase::StandingPages() const {
    ObjectList<ShellPage> pages = ChildPages();
    pages.removeIf([this](const std::shared_ptr<ShellPage>& page) { return IsLeaving(*page); });
    return pages;
}

Task<> PageContainerBase::PushPageAsync(std::shared_ptr<ShellPage> page, int numberOfPagesToReplace,
                                        PagesPlaced placed) {
    if (numberOfPagesToReplace < 1)
        return PushAnimatedAsync(std::move(page), std::move(placed));
    return ReplacePagesAsync(std::move(page), numberOfPagesToReplace, std::move(placed));
}

Task<> PageContainerBase::PushAnimatedAsync(std::shared_ptr<ShellPage> page, PagesPlaced placed) {
    const PageTransitionStart start = GetPageAnimationStartByDevice();
    // A maximized side bar leaves the pages no width, and the page that comes must be seen.
    co_await ResetCurrentMaximizedStateAsync();
    page->SetOpacity(0);
    page->SetTranslationY(start.TranslationY);
    page->SetTranslationX(start.TranslationX);
    page->SetRotation(start.Rotation);
    page->SetScale(1 - start.ScaleOffset);

    co_await HandleNotifyGetHiddenAsync(CurrentPage());
    AddChild(page);
    page->NotifyGetVisible();
    placed.Tell();

    // Only the page holds its transition; holding the page across it would keep both alive if it never ended.
    const std::weak_ptr<ShellPage> weak = page;
    const Task<> transition = MoveAsync(page, start, true, InAnimationSpeed);
    page.reset();
    co_await transition;
    // One that was popped while it rose has its leave to end.
    if (const std::shared_ptr<ShellPage> shown = weak.lock(); shown && !IsLeaving(*shown))
        ResetTransform(*shown);
    UpdateDynamicResource();
}

Task<> PageContainerBase::ReplacePagesAsync(std::shared_ptr<ShellPage> page, int count, PagesPlaced placed) {
    co_await ResetCurrentMaximizedStateAsync();
    const ObjectList<ShellPage> taken = TopmostFirst(StandingPages(), count);
    for (const std::shared_ptr<ShellPage>& replaced : taken)
        co_await replaced->NotifyGetHiddenAsync(false);

    page->SetOpacity(0);
    AddChild(page);
    // They stay beneath the page that fades in, and close once it is there.
    for (const std::shared_ptr<ShellPage>& replaced : taken)
        Leave(replaced);
    placed.Tell();
    const Task<> fading = FadeToAnimation(1.0, InAnimationSpeed, TransitionEasing, page).BeginAsync();
    page.reset();
    co_await fading;

    co_await CloseEachAsync(taken);
    for (const std::shared_ptr<ShellPage>& replaced : taken)
        RemoveChild(replaced);
    UpdateDynamicResource();
}

Task<> PageContainerBase::PopPageAsync(bool doNotifyShown, PagesPlaced placed) {
    const PageTransitionStart start = GetPageAnimationStartByDevice();
    std::shared_ptr<ShellPage> top = CurrentPage();
    if (!top) {
        UpdateDynamicResource();
        co_return;
    }
    // The page hears that it is closed before it leaves the screen.
    co_await CloseEachAsync({top});
    Leave(top);
    const std::weak_ptr<ShellPage> uncovered = CurrentPage();
    placed.Tell();

    // Its leave takes the place of a rise that still runs.
    const std::weak_ptr<ShellPage> weak = top;
    const Task<> transition = MoveAsync(top, start, false, OutAnimationSpeed);
    top.reset();
    co_await transition;
    if (const std::shared_ptr<ShellPage> left = weak.lock())
        RemoveChild(left);
    // Unless another page has come over it meanwhile.
    if (const std::shared_ptr<ShellPage> shown = uncovered.lock(); doNotifyShown && shown && shown == CurrentPage())
        shown->NotifyGetVisible();
    UpdateDynamicResource();
}

Task<> PageContainerBase::RemovePagesAboveBottomAsync(int count) {
    const ObjectList<ShellPage> standing = StandingPages();
    const ObjectList<ShellPage> taken = TopmostFirst(standing, std::min<qsizetype>(count, standing.size() - 1));
    if (taken.isEmpty())
        co_return;
    co_await CloseEachAsync(taken);
    for (const std::shared_ptr<ShellPage>& removed : taken)
        RemoveChild(removed);
    UpdateDynamicResource();
}

Task<> PageContainerBase::DisposePageContainerAsync() {
    // The top first: a page above may have opened its editing session inside the one of a page beneath it.
    return CloseEachAsync(TopmostFirst(ChildPages(), ChildPages().size()));
}

void PageContainerBase::Dispose() {
    Detach(DisposePageContainerAsync());
}

Task<> PageContainerBase::NotifyPageOfClosingAsync(std::shared_ptr<ShellPage> page) {
    co_await page->CloseAsync();
}

Task<> PageContainerBase::HandleNotifyGetHiddenAsync(std::shared_ptr<ShellPage> current) {
    if (!current)
        return {};
    return current->NotifyGetHiddenAsync(false);
}

void PageContainerBase::LayoutChildren(const QRectF& region) {
    for (const std::shared_ptr<ShellPage>& page : ChildPages())
        page->SetBounds(QRectF(0, region.y(), region.width(), region.height()));
}

void PageContainerBase::AddChild(std::shared_ptr<ShellPage> page) {
    ObjectList<ShellPage> pages = ChildPages();
    pages.append(std::move(page));
    SetChildPages(std::move(pages));
    InvalidateLayout();
}

void PageContainerBase::RemoveChild(const std::shared_ptr<ShellPage>& page) {
    if (IsLeaving(*page)) {
        ObjectList<ShellPage> leaving = LeavingPages();
        leaving.removeOne(page);
        SetLeavingPages(std::move(leaving));
    }
    ObjectList<ShellPage> pages = ChildPages();
    if (pages.removeOne(page)) {
        SetChildPages(std::move(pages));
        InvalidateLayout();
    }
}

void PageContainerBase::InvalidateLayout() {
    LayoutChildren(QRectF(QPointF(), Size()));
}

qsizetype PageContainerBase::IndexOf(const ShellPage* page) const {
    const ObjectList<ShellPage> pages = ChildPages();
    for (qsizetype index = 0; index < pages.size(); ++index) {
        if (pages[index].get() == page)
            return index;
    }
    return -1;
}

} // namespace Korvid
