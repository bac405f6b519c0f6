#include "ui/theme/menu_containers/MenuContainerLayoutBase.h"

#include "ui/theme/geometry/FormsUtilities.h"
#include "ui/theme/menu_containers/PageLayoutInfoProvider.h"

#include <QQuickWindow>

namespace Korvid {
namespace {

/// Without the right and bottom edges, which belong to the neighbour.
bool Covers(const QQuickItem* item, QPointF point) {
    return item && item->isVisible() && point.x() >= item->x() && point.x() < item->x() + item->width() &&
           point.y() >= item->y() && point.y() < item->y() + item->height();
}

} // namespace

MenuContainerLayoutBase::MenuContainerLayoutBase(AnchorKind anchorKind, QQuickItem* parent)
    : ChildLayout(parent), anchorKind_(anchorKind), cover_(new QQuickItem) {
    cover_->setObjectName("closeButton");
    cover_->setVisible(false);
    // The QObject parent owns the item, while the parent item below puts it in the container's
    // coordinates.
    cover_->setParent(this);
    cover_->setParentItem(this);
    connect(this, &MenuContainerLayoutBase::settingsChanged, this, &QQuickItem::polish);
    WatchWindow(window());
}

void MenuContainerLayoutBase::SetAnchorView(QQuickItem* anchor) {
    thread_.Check();
    if (anchor == anchorView_)
        return;
    anchorView_ = anchor;
    // Otherwise a new anchor that is null or not yet in a window would leave the menu at the old
    // one.
    lastAnchorViewBounds_.reset();
    polish();
    Q_EMIT anchorViewChanged();
}

bool MenuContainerLayoutBase::IsInMenuImpl(QPointF point) const {
    thread_.Check();
    return Covers(Menu(), point);
}

PageLayoutInfoProvider* MenuContainerLayoutBase::PageView() const {
    for (QQuickItem* item = anchorView_; item; item = item->parentItem()) {
        if (auto* const page = qobject_cast<PageLayoutInfoProvider*>(item))
            return page;
        // The anchor of a sub-menu lies in another menu's container, so the search goes on from
        // that menu's own anchor. This container is passed over, since asking itself would never
        // end.
        if (const auto* const menu = qobject_cast<MenuContainerLayoutBase*>(item); menu && menu != this)
            return menu->PageView();
    }
    return nullptr;
}

void MenuContainerLayoutBase::LayOut() {
    // Done at each pass, so that the connections follow the ancestors that the anchor and the
    // container have now.
    WatchAnchor();
    QQuickItem* const menu = Menu();
    if (!menu)
        return;
    if (anchorView_ && anchorView_->window())
        lastAnchorViewBounds_ = FormsUtilities::GetAbsoluteBounds(anchorView_);
    // The bounds of an anchor view win over anchorBounds_, even after that view is gone. A default
    // rectangle in anchorBounds_ means that there is none.
    const bool hasAnchor = lastAnchorViewBounds_ || anchorBounds_ != QRectF();
    const QRectF anchor = mapRectFromScene(lastAnchorViewBounds_.value_or(anchorBounds_));
    // For example, an implicit width of 300 with a maximum of 200 and a minimum of 250 gives 250.
    const QSizeF wanted(std::max(std::min(menu->implicitWidth(), maxWidth_), minWidth_), menu->implicitHeight());

    QRectF centred({}, wanted);
    centred.moveCenter(boundingRect().center());
    Place(*menu, hasAnchor ? PlaceMenu(wanted, anchor) : centred);
    Place(*cover_, anchor);
    // Covers rejects a hidden item, so a press on a MenuItem anchor never counts as one on the
    // button and is not swallowed.
    cover_->setVisible(hasAnchor && anchorKind_ == AnchorKind::Button);
}

QQuickItem* MenuContainerLayoutBase::Menu() const {
    auto children = Children();
    // The cover is a child item too and would otherwise be taken for the menu.
    children.removeOne(cover_);
    return children.value(0);
}

/// The anchor moves with each of its ancestors, of which the content of a scroll view is one.
void MenuContainerLayoutBase::WatchAnchor() {
    for (const auto& connection : std::exchange(anchorChanges_, {}))
        disconnect(connection);
    // The anchor is mapped from the scene into this container, so a move in either chain of
    // ancestors changes the result. Shared ancestors are connected twice, which is harmless
    // because polish() only schedules one pass.
    for (QQuickItem* start : {anchorView_.data(), static_cast<QQuickItem*>(this)}) {
        for (QQuickItem* item = start; item; item = item->parentItem()) {
            for (const auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                                      &QQuickItem::heightChanged, &QQuickItem::scaleChanged})
                anchorChanges_ += connect(item, signal, this, &QQuickItem::polish);
        }
    }
    if (const auto* page = PageView())
        anchorChanges_ += connect(page, &PageLayoutInfoProvider::layoutInfoChanged, this, &QQuickItem::polish);
}

void MenuContainerLayoutBase::itemChange(ItemChange change, const ItemChangeData& data) {
    ChildLayout::itemChange(change, data);
    if (change == ItemSceneChange)
        WatchWindow(data.window);
}

void MenuContainerLayoutBase::WatchWindow(QQuickWindow* window) {
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    watchedWindow_ = window;
    if (window)
        window->installEventFilter(this);
}

bool MenuContainerLayoutBase::eventFilter(QObject*, QEvent* event) {
    thread_.Check();
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::TouchBegin)
        return false;
    const auto& points = static_cast<QPointerEvent*>(event)->points();
    // Returning true stops the event before the window delivers it to any item.
    return isVisible() && !points.isEmpty() && PreviewMousePress(points.first().scenePosition());
}

bool MenuContainerLayoutBase::PreviewMousePress(QPointF windowPoint) {
    const QPointF point = mapFromScene(windowPoint);
    if (!Menu() || IsInMenu(point))
        return false;
    const bool isOnButton = shouldAddAnchorButton_ && Covers(cover_, point);
    const auto* const page = PageView();
    // A page can keep the menu open for a press elsewhere, but it is not asked about a press on
    // the button. It gets the point in window coordinates, whereas the signal carries the
    // container's.
    if (isOnButton || !page || page->ShouldCloseMenuOnPointClick(windowPoint))
        Q_EMIT closeRequested(point);
    return isOnButton;
}

} // namespace Korvid
