/*
 * Two routes race to scroll to the target: a view reported by a list, and a search by id started
 * when the first list shows. Whichever takes `id_` empties it, so the other finds nothing to do.
 */
#include "ui/pages/frame/views/TargetElementScroll.h"

#include "foundation/logging/Log.h"
#include "framework/errors/Exception.h"
#include "framework/tasks/Timers.h"
#include "ui/pages/frame/views/ListControllers.h"

#include <QQuickItem>

namespace Korvid {

void TargetElementScroll::NotifyListShown() {
    thread_.Check();
    // The flag is set even without an id, so an id set later is served by `NotifyChildAdded`
    // alone.
    if (!std::exchange(hasShownList_, true) && !id_.isEmpty())
        Detach(ScrollByIdAsync());
}

void TargetElementScroll::NotifyChildAdded(IListControllerBase& list, QQuickItem* view) {
    thread_.Check();
    if (id_.isEmpty() || !view)
        return;
    const auto* viewModel = view->property("viewModel").value<QObject*>();
    if (!viewModel || viewModel->property("Id").toString() != id_)
        return;
    id_.clear();
    if (auto* scrollable = dynamic_cast<IScrollableListController*>(&list))
        scrollable->ScrollToElementAsync(view, ScrollToPosition::Start, true);
}

Task<> TargetElementScroll::ScrollByIdAsync() {
    // After the first layout, so that the list has its first elements.
    co_await Delay(std::chrono::milliseconds(0));
    // Taken after the delay, since a view reported in the meantime has already cleared it.
    const QString id = std::exchange(id_, {});
    const auto list = current_();
    auto* scrollable = dynamic_cast<IScrollableListController*>(list.get());
    if (id.isEmpty() || !scrollable)
        co_return;
    try {
        co_await scrollable->ScrollToElementByIdAsync(id);
    } catch (...) {
        // The search throws when the tab has no such element, and this task is detached, so the
        // failure ends in the log.
        Log::LogInfo("The page's target element '{}' is not on its tab: {}", id, MessageOf(std::current_exception()));
    }
}

} // namespace Korvid
