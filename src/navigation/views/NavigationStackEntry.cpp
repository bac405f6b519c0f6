#include "navigation/views/NavigationStackEntry.h"

#include "foundation/values/ValueExcerpt.h"
#include "framework/observables/ObservableObject.h"
#include "navigation/views/INavigationView.h"
#include "navigation/views/IPageView.h"

namespace Korvid {

NavigationStackEntry::NavigationStackEntry(ViewProducer view, Korvid::NavigationUri uri)
    : producer_(std::move(view)), uri_(std::move(uri)) {}

std::shared_ptr<INavigationView> NavigationStackEntry::View() const {
    const std::scoped_lock lock(mutex_);
    if (producer_) {
        const ViewProducer producer = std::exchange(producer_, nullptr);
        try {
            view_ = producer();
        } catch (...) {
            failure_ = std::current_exception();
        }
    }
    if (failure_)
        std::rethrow_exception(failure_);
    return view_;
}

void NavigationStackEntry::SetIsViewCreated(bool created) {
    thread_.Check();
    if (!created)
        throw InvalidOperationException(u"A navigation entry's view cannot be marked as not created."_s);
    isViewCreated_ = true;
}

QString NavigationStackEntry::NavigationLevel() const {
    const auto view = View();
    return view ? view->NavigationLevel() : QString();
}

std::shared_ptr<IPageView> NavigationStackEntry::Page() const {
    const auto view = View();
    return view ? std::dynamic_pointer_cast<IPageView>(view->Content()) : nullptr;
}

QString NavigationStackEntry::ToString() const {
    return u"NavigationParameter: "_s + Excerpt(uri_.ToString());
}

} // namespace Korvid
