#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "navigation/uris/NavigationUri.h"

#include <functional>
#include <mutex>

namespace Korvid {

class INavigationView;
class IPageView;

/// One page on the stack of pages: its target and its view, which is produced on first reading. The navigation
/// manager changes it on the UI thread; the view may be read on any thread.
class NavigationStackEntry {
public:
    using ViewProducer = std::function<std::shared_ptr<INavigationView>()>;

    NavigationStackEntry(ViewProducer view, Korvid::NavigationUri uri);

    /// Runs the producer once, even when several threads ask at the same time; later readers get what it gave or
    /// threw.
    std::shared_ptr<INavigationView> View() const;

    bool IsViewCreated() const { return isViewCreated_; }
    /// Only true may be set: a view, once created, stays so. Throws InvalidOperationException.
    void SetIsViewCreated(bool created);

    const Korvid::NavigationUri& NavigationUri() const { return uri_; }
    void SetNavigationUri(Korvid::NavigationUri uri) {
        thread_.Check();
        uri_ = std::move(uri);
    }

    QString NavigationLevel() const;
    /// The view's content when it is a page, else null.
    std::shared_ptr<IPageView> Page() const;

    QString ToString() const;

private:
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
    mutable std::mutex mutex_;
    mutable ViewProducer producer_;
    mutable std::shared_ptr<INavigationView> view_;
    mutable std::exception_ptr failure_;
    bool isViewCreated_ = false;
    Korvid::NavigationUri uri_;
};

/// The pages, the root first. UI thread.
using NavigationStack = QList<std::shared_ptr<NavigationStackEntry>>;

} // namespace Korvid
