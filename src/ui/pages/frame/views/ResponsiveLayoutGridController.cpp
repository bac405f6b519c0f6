/*
 * Drives a tab's scrolling grid from C++: it passes the markup's signals on as events, and finds
 * elements by id and scrolls to them. Scroll requests reach the scroll view by method name, and
 * each accepted one leaves a completion source in `pendingScrolls_` for the next scrollFinished to
 * complete. Header moves form a chain through `lastScrollToTask_`, and `ScrollToElementAsync`
 * waits for its current end. A search by id loads the view-model first, then waits in `viewWaits_`
 * for its view. `NotifyRemove` ends both kinds of wait, so that no coroutine hangs on a list that
 * is gone.
 */
#include "ui/pages/frame/views/ResponsiveLayoutGridController.h"

#include "foundation/logging/Log.h"
#include "framework/errors/Exception.h"
#include "framework/observables/Observe.h"
#include "framework/tasks/TaskCompletionSource.h"
#include "ui/elements/base/ElementViewModelBase.h"
#include "ui/pages/segments/tabs/ITabViewModel.h"

namespace Korvid {

namespace {

// The view itself is tried before its descendants, so it may be the named item. A null view gives
// null, which the constructor turns into its exception.
QQuickItem* Named(QQuickItem* view, const QString& name) {
    if (!view)
        return nullptr;
    return view->objectName() == name ? view : view->findChild<QQuickItem*>(name);
}

bool HasElementId(const ObservableObject& viewModel, const QString& id) {
    const auto* element = dynamic_cast<const ElementViewModelBase*>(&viewModel);
    return element && element->Id() == id;
}

ObservableObject* ViewModelOf(const QQuickItem& item) {
    return qobject_cast<ObservableObject*>(item.property("viewModel").value<QObject*>());
}

} // namespace

ResponsiveLayoutGridController::ResponsiveLayoutGridController(std::shared_ptr<ObservableObject> tab, int tabIndex,
                                                               QQuickItem* view)
    : ListControllerBase(std::move(tab), tabIndex, view),
      scrollView_(Named(view, u"ScrollView"_s)),
      grid_(Named(view, u"ListView"_s)) {
    if (!scrollView_ || !grid_)
        throw InvalidOperationException(u"A tab's list needs a \"ScrollView\" with a \"ListView\" in it."_s);
    // The scroll view is a Flickable, which has no public C++ class: its signals are reached by name.
    connect(scrollView_, SIGNAL(contentYChanged()), SLOT(OnScrolled()));
    connect(scrollView_, SIGNAL(scrollEnded()), SLOT(OnScrollEnded()));
    connect(scrollView_, SIGNAL(heightChanged()), SLOT(OnSizeChanged()));
    connect(scrollView_, SIGNAL(scrollFinished()), SLOT(OnScrollFinished()));
    connect(grid_, SIGNAL(heightChanged()), SLOT(OnSizeChanged()));
    // The repeater's C++ class is private to Qt, so it is recognised by class name. Its signal
    // tells of views made from now on; `LoadViewAsync` finds earlier ones among the grid's
    // children.
    for (QQuickItem* child : grid_->childItems()) {
        if (child->inherits("QQuickRepeater"))
            connect(child, SIGNAL(itemAdded(int, QQuickItem*)), SLOT(OnItemAdded(int, QQuickItem*)));
    }
}

ResponsiveLayoutGridController::~ResponsiveLayoutGridController() {
    NotifyRemove();
}

void ResponsiveLayoutGridController::OnScrolledImpl() {
    thread_.Check();
    const qreal y = scrollView_->property("contentY").toReal();
    // Listeners hear of the selected list alone, not of one that moves along with the header, but
    // the last position is stored for both.
    if (IsSelected())
        Scrolled.Raise(y);
    SetLastScrollY(y);
}

void ResponsiveLayoutGridController::OnScrollEndedImpl() {
    thread_.Check();
    if (IsSelected())
        ScrollEnded.Raise();
}

void ResponsiveLayoutGridController::OnSizeChangedImpl() {
    thread_.Check();
    SizeChanged.Raise();
}

void ResponsiveLayoutGridController::OnItemAddedImpl(int, QQuickItem* item) {
    thread_.Check();
    OnChildAdded.Raise(item);
}

qreal ResponsiveLayoutGridController::VisibleHeight() const {
    return scrollView_ ? scrollView_->height() : 0;
}

qreal ResponsiveLayoutGridController::ContentHeight() const {
    return scrollView_ ? scrollView_->property("contentHeight").toReal() : 0;
}

void ResponsiveLayoutGridController::NotifyRemove() {
    thread_.Check();
    if (scrollView_)
        scrollView_->disconnect(this);
    // What waits for a scroll or a view does not wait for ever.
    OnScrollFinished();
    for (const auto& wait : std::exchange(viewWaits_, {}))
        wait.TrySetResult(nullptr);
    if (grid_) {
        grid_->disconnect(this);
        for (QQuickItem* child : grid_->childItems())
            child->disconnect(this);
    }
}

void ResponsiveLayoutGridController::SetSpacerHeight(qreal top, qreal bottom) {
    thread_.Check();
    if (!scrollView_)
        return;
    // With 100 for the header and 50 for the footer, the paddings become 116 and 82.
    scrollView_->setProperty("topPadding", top + 16);
    scrollView_->setProperty("bottomPadding", bottom + 32);
}

void ResponsiveLayoutGridController::NotifySelected() {
    ListControllerBase::NotifySelected();
    // Moved with the header while another tab showed, and maybe not yet there: a move still on its way would land once
    // the list is the one that the user scrolls, and its position, an earlier one, would move the header back. The list
    // goes where the header left it instead, which ends that move; the moves queued behind it do nothing.
    if (!std::exchange(hasFollowedHeader_, false) || !scrollView_)
        return;
    // A list at rest at `scrollPosition_` needs no request. One that is still moving gets one even
    // if it is there at this instant, because its move would carry it on.
    if (scrollView_->property("isScrolling").toBool() || scrollView_->property("contentY").toReal() != scrollPosition_)
        Detach(RequestScrollAsync(scrollPosition_, false));
}

void ResponsiveLayoutGridController::ScrollWithDelta(qreal delta) {
    thread_.Check();
    // A positive delta lowers the position: from 200, a delta of 30 gives 170 and one of -30 gives
    // 230. The sum is kept before the list has moved, so that quick successive deltas add up.
    scrollPosition_ -= delta;
    if (!IsSelected())
        hasFollowedHeader_ = true;
    QueueScrollToPosition();
}

void ResponsiveLayoutGridController::QueueScrollToPosition() {
    // The position is read when the scroll runs, so that a later change still counts. A list that has been selected
    // meanwhile stands where the user scrolls it.
    lastScrollToTask_ = ScrollAfterAsync(std::move(lastScrollToTask_), [this] {
        // Two deltas of -30 from 200, both queued before either scroll runs, make both scrolls ask
        // for 260. For a selected list the empty task leaves nothing to wait for, and the chain
        // goes on.
        return IsSelected() ? Task<>() : RequestScrollAsync(scrollPosition_, false);
    });
}

void ResponsiveLayoutGridController::ScrollToElementAsync(QQuickItem* element, ScrollToPosition position,
                                                          bool animated) {
    thread_.Check();
    // Waits for the header moves queued so far but does not join their chain, so later ones do not
    // wait for it. If the element is deleted meanwhile, the QPointer is null and nothing is
    // requested.
    Detach(ScrollAfterAsync(lastScrollToTask_, [this, target = QPointer(element), position, animated] {
        return RequestScrollAsync(target.get(), position, animated);
    }));
}

Task<> ResponsiveLayoutGridController::ScrollToPositionAsync(qreal position, bool animated) {
    thread_.Check();
    // Does not wait for queued header moves: the request goes out at once.
    return RequestScrollAsync(position, animated);
}

// Both parameters are taken by value, so they and what the function captured live in the
// coroutine's frame while it is suspended. A failure of `previous` is swallowed; one of `scroll`
// reaches whoever awaits this task.
Task<> ResponsiveLayoutGridController::ScrollAfterAsync(Task<> previous, std::function<Task<>()> scroll) {
    try {
        co_await previous;
    } catch (...) {
        // A failed scroll is no reason to drop the next one.
    }
    co_await scroll();
}

Task<> ResponsiveLayoutGridController::ScrollToElementByIdAsync(QString id) {
    thread_.Check();
    const ElementView element = co_await FindElementViewAsync(id, [](const ObservableObject&) { return true; });
    if (!element.View) {
        Log::LogInfo("ListController -> RunScrollToElementAsync: View could not found with id {}", element.Id);
        co_return;
    }
    Log::LogInfo("ListController -> RunScrollToElementAsync: View found with id {}, ready to scroll", element.Id);
    // Over once the element stands in view: whoever asked may look at it then.
    co_await ScrollAfterAsync(lastScrollToTask_, [this, target = QPointer(element.View)] {
        return RequestScrollAsync(target.get(), ScrollToPosition::Center, true);
    });
}

Task<> ResponsiveLayoutGridController::ScrollTheElementByIdAsync(QString id, QString scrollToChild) {
    thread_.Check();
    // The filter admits just view-models that implement `IViewModelScrollTheElement`, which is
    // what lets the reference cast at the end succeed.
    const ElementView element = co_await FindElementViewAsync(id, [](const ObservableObject& candidate) {
        return dynamic_cast<const IViewModelScrollTheElement*>(&candidate) != nullptr;
    });
    if (!element.View) {
        Log::LogInfo("ListController -> RunScrollTheElementAsync: View could not found with id {}", element.Id);
        co_return;
    }
    Log::LogInfo("ListController -> RunScrollTheElementAsync: View found with id {}, ready to scroll", element.Id);
    // The element first, so that its content is in the scene when it brings its child into view.
    co_await RequestScrollAsync(element.View, ScrollToPosition::Center, false);
    dynamic_cast<IViewModelScrollTheElement&>(*element.ViewModel).OnScrollTheElementEvent(scrollToChild);
}

Task<ResponsiveLayoutGridController::ElementView>
ResponsiveLayoutGridController::FindElementViewAsync(QString id, std::function<bool(const ObservableObject&)> matches) {
    // The captured references are to this coroutine's own parameters, which stay in its frame
    // until the search is over.
    const auto viewModel = co_await LoadViewModelAsync([&id, &matches](const ObservableObject& candidate) {
        return HasElementId(candidate, id) && matches(candidate);
    });
    if (!viewModel) {
        Log::LogDebug("ListController -> RunScrollToElementAsync -> ViewModel could not be found!");
        throw InvalidOperationException(u"ViewModel for element with Id : '"_s + id + u"', could not be found!"_s);
    }
    QQuickItem* view = co_await LoadViewAsync(viewModel);
    co_return ElementView{.ViewModel = viewModel, .View = view, .Id = viewModel->property("Id").toString()};
}

Task<QQuickItem*> ResponsiveLayoutGridController::LoadViewAsync(std::shared_ptr<ObservableObject> viewModel) {
    const auto viewOf = [this](const ObservableObject& wanted) -> QQuickItem* {
        for (QQuickItem* child : grid_ ? grid_->childItems() : QList<QQuickItem*>()) {
            if (ViewModelOf(*child) == &wanted)
                return child;
        }
        return nullptr;
    };
    if (QQuickItem* view = viewOf(*viewModel))
        co_return view;
    if (!grid_ || !Tab())
        co_return nullptr;
    // The grid's repeater tells of each view it makes; the wait ends with the grid, or with the element's leave.
    const TaskCompletionSource<QQuickItem*> arrived;
    // Finished waits are dropped here, or the list would grow with each wait until the grid goes.
    // The copy added next shares its state with `arrived`, which lets `NotifyRemove` end this
    // wait.
    viewWaits_.removeIf([](const auto& wait) { return wait.IsCompleted(); });
    viewWaits_ += arrived;
    const Subscription added = OnChildAdded.Subscribe([&](QQuickItem* view) {
        if (view && ViewModelOf(*view) == viewModel.get())
            arrived.TrySetResult(view);
    });
    // The view's arrival, the element's leave and the list's removal can each end the wait; the
    // first decides the result, and a later `TrySetResult` changes nothing. Both subscriptions are
    // locals, so they end with this coroutine, whose variables they refer to.
    const Subscription left = Follow([tab = Tab(), &viewModel] { return tab->Elements().contains(viewModel); },
                                     [&](bool isThere) {
                                         if (!isThere)
                                             arrived.TrySetResult(viewOf(*viewModel));
                                     });
    QQuickItem* const view = co_await arrived.GetSoleTask();
    if (!view)
        Log::LogInfo("The view of the element '{}' did not come: it left the tab or the list went first",
                     viewModel->property("Id").toString());
    co_return view;
}

Task<> ResponsiveLayoutGridController::RequestScrollAsync(qreal y, bool animated) {
    // `invokeMethod` looks the method up by name and argument types and returns false when it
    // finds none. That, like a deleted scroll view, counts as not requested.
    return AwaitScrollAsync(scrollView_ && QMetaObject::invokeMethod(scrollView_, "scrollTo", Q_ARG(double, 0),
                                                                     Q_ARG(double, y), Q_ARG(bool, animated)));
}

Task<> ResponsiveLayoutGridController::RequestScrollAsync(QQuickItem* element, ScrollToPosition position,
                                                          bool animated) {
    return AwaitScrollAsync(scrollView_ && element &&
                            QMetaObject::invokeMethod(scrollView_, "scrollToItem", Q_ARG(QQuickItem*, element),
                                                      Q_ARG(int, int(position)), Q_ARG(bool, animated)));
}

Task<> ResponsiveLayoutGridController::AwaitScrollAsync(bool requested) {
    // A request that was not taken has no scrollFinished to wait for, so its task is over at once.
    if (!requested)
        return {};
    pendingScrolls_ += TaskCompletionSource<>();
    return pendingScrolls_.last().GetSoleTask();
}

void ResponsiveLayoutGridController::OnScrollFinishedImpl() {
    thread_.Check();
    // One report ends the waits of all requests pending at that moment: if a second scroll cut the
    // first short, both callers go on. The list is emptied first, so a request made by a resumed
    // caller waits for the next report.
    for (const auto& scroll : std::exchange(pendingScrolls_, {}))
        scroll.TrySetCompleted();
}

} // namespace Korvid
