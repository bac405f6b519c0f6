#pragma once

#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QString>

#include <functional>
#include <memory>

class QQuickItem;

namespace Korvid {

class IListControllerBase;

/// Brings the element that a page is opened for into view, once: as soon as a list reports the element's view, or
/// else by its id once the first list is shown. Belongs to the UI thread.
class TargetElementScroll : public Quillmark::LifetimeBound {
public:
    /// `current` gives the list that the page shows.
    explicit TargetElementScroll(std::function<std::shared_ptr<IListControllerBase>()> current)
        : current_(std::move(current)) {}

    /// Empty once the element has been brought into view, or for none.
    const QString& Id() const { return id_; }
    void SetId(QString id) {
        thread_.Check();
        id_ = std::move(id);
    }

    /// A list has become the current one.
    void NotifyListShown();
    /// `list` has made the view of an element.
    void NotifyChildAdded(IListControllerBase& list, QQuickItem* view);

private:
    Task<> ScrollByIdAsync();

    const std::function<std::shared_ptr<IListControllerBase>()> current_;
    QString id_;
    bool hasShownList_ = false;
    const ThreadAffinity thread_;
};

} // namespace Korvid
