/*
 * Tracks whether an attached item is shown or updating and passes this to the window's
 * FocusKeeper. Each showing takes a higher order number, which tells later areas from earlier ones
 * and areas once shown from those never shown.
 */
#include "ui/theme/focus/FocusArea.h"

#include "ui/theme/focus/FocusKeeper.h"

#include <QQuickItem>

#include <algorithm>

namespace Korvid {

FocusArea::FocusArea(QObject* item) : QObject(item), item_(qobject_cast<QQuickItem*>(item)) {
    // An area may be shown before its item has a window, so a new window announces it again.
    if (item_)
        connect(item_, &QQuickItem::windowChanged, this, &FocusArea::Announce);
}

bool FocusArea::IsInWithdrawnArea(const QQuickItem& item) {
    for (const QQuickItem* ancestor = &item; ancestor; ancestor = ancestor->parentItem()) {
        // Passing false looks the attached object up without creating one on each ancestor.
        const auto* const area =
            qobject_cast<const FocusArea*>(qmlAttachedPropertiesObject<FocusArea>(ancestor, false));
        // An area that was never shown has order 0 and does not count as withdrawn.
        if (area && area->ShownOrder() > 0 && !area->IsShown())
            return true;
    }
    return false;
}

void FocusArea::SetIsShown(bool isShown) {
    thread_.Check();
    if (isShown == isShown_)
        return;
    isShown_ = isShown;
    Q_EMIT isShownChanged();
    Announce();
}

void FocusArea::SetIsUpdating(bool isUpdating) {
    thread_.Check();
    if (isUpdating == isUpdating_)
        return;
    isUpdating_ = isUpdating;
    Q_EMIT isUpdatingChanged();
    // The keeper hears only of an update's end, not its start.
    if (FocusKeeper* const keeper = item_ && !isUpdating_ ? FocusKeeper::Of(item_->window()) : nullptr)
        keeper->Updated(*item_);
}

bool FocusArea::IsUpdatingWithin(const QQuickItem& area) {
    const auto* const own = qobject_cast<const FocusArea*>(qmlAttachedPropertiesObject<FocusArea>(&area, false));
    if (own && own->IsUpdating())
        return true;
    const QList<QQuickItem*> children = area.childItems();
    return std::ranges::any_of(children,
                               [](const QQuickItem* child) { return child->isVisible() && IsUpdatingWithin(*child); });
}

void FocusArea::Announce() {
    // Shared by all areas, so that their orders can be compared.
    static quint64 lastOrder = 0;
    if (!isShown_ || !item_)
        return;
    shownOrder_ = ++lastOrder;
    if (FocusKeeper* const keeper = FocusKeeper::Of(item_->window()))
        keeper->Shown(*this);
}

} // namespace Korvid
