#pragma once

#include "framework/observables/ViewProperty.h"
#include "framework/tasks/ThreadAffinity.h"

#include <QObject>
#include <QPointer>

#include <qqml.h>

class QQuickItem;

namespace Korvid {

/// `FocusArea.isShown: ...` on a page's root: each time it becomes true, the window's `FocusKeeper` gives the
/// keyboard to the page, so that a screen reader announces the page that came. `FocusArea.isUpdating: ...` on an item
/// within it, as a script page's view while its update is due: the keyboard waits for the update to end, since what
/// the user did last may go with it. Belongs to the UI thread.
class FocusArea : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    QML_ATTACHED(Korvid::FocusArea)
    VIEW_WRITABLE_PROPERTY(bool, isShown, IsShown, SetIsShown, NOTIFY isShownChanged)
    VIEW_WRITABLE_PROPERTY(bool, isUpdating, IsUpdating, SetIsUpdating, NOTIFY isUpdatingChanged)

public:
    explicit FocusArea(QObject* item);
    static FocusArea* qmlAttachedProperties(QObject* item) { return new FocusArea(item); }

    /// Whether the item lies in an area that was shown and is not now: a page that is going, or one that another
    /// covers. What opens for such an item, as a menu that an answer brings late, would open for a page the user left.
    static bool IsInWithdrawnArea(const QQuickItem& item);

    QQuickItem* Item() const { return item_; }
    bool IsShown() const { return isShown_; }
    void SetIsShown(bool isShown);
    bool IsUpdating() const { return isUpdating_; }
    void SetIsUpdating(bool isUpdating);
    /// Whether an item within `area`, or the area itself, says that it is updating.
    static bool IsUpdatingWithin(const QQuickItem& area);
    /// When the area was shown last; the newest is where the keyboard goes when it has nowhere else to go.
    quint64 ShownOrder() const { return shownOrder_; }

Q_SIGNALS:
    void isShownChanged();
    void isUpdatingChanged();

private:
    void Announce();

    const QPointer<QQuickItem> item_;
    bool isShown_ = false;
    bool isUpdating_ = false;
    quint64 shownOrder_ = 0;
    const ThreadAffinity thread_;
};

} // namespace Korvid
