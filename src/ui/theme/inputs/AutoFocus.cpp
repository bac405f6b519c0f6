#include "ui/theme/inputs/AutoFocus.h"

#include <QQuickItem>

namespace Korvid {

AutoFocus::AutoFocus(QObject* item) : QObject(item), item_(qobject_cast<QQuickItem*>(item)) {
    if (!item_)
        return;
    // Queued, because whatever shows the item's page or popup moves the focus too.
    connect(item_, &QQuickItem::visibleChanged, this, &AutoFocus::FocusIfShown, Qt::QueuedConnection);
    connect(item_, &QQuickItem::windowChanged, this, &AutoFocus::FocusIfShown, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &AutoFocus::FocusIfShown, Qt::QueuedConnection);
}

void AutoFocus::FocusIfShown() {
    thread_.Check();
    if (isEnabled_ && item_->window() && item_->isVisible())
        item_->forceActiveFocus();
}

} // namespace Korvid
