/*
 * Finds the nearest BasePage above the item it is attached to and relays that page's header colour
 * and change signal. The search runs at construction and again whenever the item's own parent
 * changes.
 */
#include "ui/pages/frame/views/BasePageAttached.h"

#include "ui/pages/frame/views/BasePage.h"

namespace Korvid {

BasePageAttached::BasePageAttached(QObject* owner) : QObject(owner) {
    if (auto* item = qobject_cast<QQuickItem*>(owner))
        connect(item, &QQuickItem::parentChanged, this, &BasePageAttached::FindPage);
    FindPage();
}

void BasePageAttached::FindPage() {
    thread_.Check();
    auto* item = qobject_cast<QQuickItem*>(parent());
    BasePage* page = nullptr;
    // The walk begins at the parent, so an item that is itself a page gets the page around it.
    for (QQuickItem* ancestor = item ? item->parentItem() : nullptr; ancestor && !page;
         ancestor = ancestor->parentItem())
        page = qobject_cast<BasePage*>(ancestor);
    if (page == page_)
        return;
    // Without this, a page left behind would still raise the signal here.
    if (page_)
        page_->disconnect(this);
    page_ = page;
    if (page)
        connect(page, &BasePage::headerBackgroundColorChanged, this, &BasePageAttached::headerBackgroundColorChanged);
    Q_EMIT headerBackgroundColorChanged();
}

QColor BasePageAttached::HeaderBackgroundColor() const {
    thread_.Check();
    return page_ ? page_->HeaderBackgroundColor() : QColor();
}

} // namespace Korvid
