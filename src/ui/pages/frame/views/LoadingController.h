#pragma once

#include "framework/events/Subscription.h"
#include "framework/tasks/ThreadAffinity.h"
#include "ui/pages/frame/views/ListControllers.h"

#include <QList>

#include <functional>
#include <memory>

namespace Korvid {

/// Loads the list of the selected tab and of its two neighbours, and more element views of a list while less than
/// two and a half screens of content lie ahead of its scroll position. Belongs to the UI thread.
///
/// The neighbours and every further step load after the present event, so that showing a tab does not wait for them.
class LoadingController {
public:
    /// How many visible heights of content must exist below the scroll position.
    static constexpr qreal BufferBelowTheScreen = 2.5;

    /// `post` runs work after the present event; the view services' queue when absent.
    explicit LoadingController(std::function<void(std::function<void()>)> post = {});

    /// Appends when `index` is not below the count.
    void InsertOrAddTab(std::shared_ptr<IListControllerBase> controller, int index);
    void RemoveTab(int index);
    /// Kept within the tabs.
    void SetSelectedIndex(int index);
    int SelectedIndex() const { return selectedIndex_; }
    void ResetToInitial(std::optional<int> count = std::nullopt);
    qsizetype Count() const { return tabs_.size(); }

private:
    struct Tab {
        std::shared_ptr<IListControllerBase> Controller;
        Quillmark::Subscriptions Subscriptions;
    };

    void LoadViews();
    void LoadView(const std::shared_ptr<IListControllerBase>& controller);
    void LoadMoreElements(const std::shared_ptr<IListControllerBase>& controller, qreal y);
    void Post(std::function<void()> work);

    std::function<void(std::function<void()>)> post_;
    QList<std::shared_ptr<Tab>> tabs_;
    int selectedIndex_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    const ThreadAffinity thread_;
};

} // namespace Korvid
