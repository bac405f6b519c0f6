/*
 * Each link holds the context of the link above it, and making a link makes those of its ancestors
 * too. A new context then travels down from link to link through currentChanged, and stops at a
 * provider, which does not listen to its parent.
 */
#include "ui/theme/hosting/PageContextLink.h"

#include "ui/theme/hosting/PageContext.h"

#include <QQuickItem>

namespace Korvid {
namespace {

/// A handler, a timer or another object that is no item follows the item that it was declared in.
QQuickItem* ItemAbove(QObject* object) {
    if (const auto* item = qobject_cast<QQuickItem*>(object))
        return item->parentItem();
    // Ends with null if no item is among the object's parents.
    while (object && !qobject_cast<QQuickItem*>(object))
        object = object->parent();
    return static_cast<QQuickItem*>(object);
}

} // namespace

PageContextLink::PageContextLink(QObject* owner) : QObject(owner) {
    if (auto* item = qobject_cast<QQuickItem*>(owner))
        connect(item, &QQuickItem::parentChanged, this, &PageContextLink::FollowParent);
    FollowParent();
}

PageContextLink& PageContextLink::Of(QQuickItem& item) {
    return *static_cast<PageContextLink*>(qmlAttachedPropertiesObject<PageContext>(&item));
}

void PageContextLink::SetProvided(PageContext* context) {
    thread_.Check();
    // Set before FollowParent, which leaves a provider disconnected; null makes the link follow
    // its parent again.
    isProvider_ = context;
    FollowParent();
    if (context)
        SetCurrent(Shared(context));
}

void PageContextLink::FollowParent() {
    disconnect(parentChanges_);
    if (isProvider_)
        return;
    if (QQuickItem* const above = ItemAbove(parent())) {
        const PageContextLink* const link = &Of(*above);
        // The captured pointer cannot outlive its link, because the connection ends with the
        // sender.
        parentChanges_ =
            connect(link, &PageContextLink::currentChanged, this, [this, link] { SetCurrent(link->current_); });
        SetCurrent(link->current_);
    } else if (!current_) {
        // A link made at the top of the tree starts with a default context, which the links below
        // it share.
        current_ = Make<PageContext>();
    }
}

void PageContextLink::SetCurrent(std::shared_ptr<PageContext> context) {
    if (context == current_)
        return;
    // The new context is in place before the signal, since the links below read current_ as they
    // hear it.
    ReleaseAfterViews(std::exchange(current_, std::move(context)));
    Q_EMIT currentChanged();
}

} // namespace Korvid
