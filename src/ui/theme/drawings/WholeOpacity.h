#pragma once

#include "framework/observables/ViewProperty.h"

#include <QPointer>
#include <QQuickItem>

namespace Korvid {

/// Whether an item is drawn at its full strength: it and every item that it lies in have an opacity of 1, so that
/// nothing that it covers shows through it. Follows the opacities and the parents on the way up. Belongs to the UI
/// thread.
class WholeOpacity : public QObject {
    Q_OBJECT
    QML_ELEMENT
    VIEW_WRITABLE_PROPERTY(QQuickItem*, item, Item, SetItem, NOTIFY itemChanged)
    VIEW_PROPERTY(bool, isWhole, IsWhole, NOTIFY isWholeChanged)

public:
    explicit WholeOpacity(QObject* parent = nullptr) : QObject(parent) {}

    QQuickItem* Item() const { return item_; }
    void SetItem(QQuickItem* item);
    bool IsWhole() const { return isWhole_; }

Q_SIGNALS:
    void itemChanged();
    void isWholeChanged();

private:
    void Follow();
    void Update();

    QPointer<QQuickItem> item_;
    bool isWhole_ = false;
    QList<QMetaObject::Connection> connections_;
};

} // namespace Korvid
