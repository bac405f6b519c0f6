#include "ui/theme/drawings/WholeOpacity.h"

namespace Korvid {

void WholeOpacity::SetItem(QQuickItem* item) {
    if (item == item_)
        return;
    item_ = item;
    Follow();
    Q_EMIT itemChanged();
}

void WholeOpacity::Follow() {
    for (const QMetaObject::Connection& connection : std::exchange(connections_, {}))
        disconnect(connection);
    for (QQuickItem* along = item_; along; along = along->parentItem()) {
        connections_ += connect(along, &QQuickItem::opacityChanged, this, &WholeOpacity::Update);
        // A new parent brings a new way up; an item that goes gives its children a null parent first.
        connections_ += connect(along, &QQuickItem::parentChanged, this, &WholeOpacity::Follow);
    }
    Update();
}

void WholeOpacity::Update() {
    bool isWhole = item_ != nullptr;
    for (const QQuickItem* along = item_; along && isWhole; along = along->parentItem())
        isWhole = along->opacity() >= 1;
    if (isWhole == isWhole_)
        return;
    isWhole_ = isWhole;
    Q_EMIT isWholeChanged();
}

} // namespace Korvid
