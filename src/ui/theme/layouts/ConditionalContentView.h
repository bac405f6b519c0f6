#pragma once

#include "framework/tasks/ThreadAffinity.h"

#include <QPointer>
#include <QQuickItem>

namespace Korvid {

/// What a child says of itself to its ConditionalContentView. Belongs to the UI thread.
class ContentCondition : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool condition MEMBER IsMet NOTIFY conditionChanged)

public:
    explicit ContentCondition(QObject* child) : QObject(child) {}

    bool IsMet = false;

Q_SIGNALS:
    void conditionChanged();
};

/// Shows only the first child whose `ConditionalContentView.condition` is true, gives it all of its area and asks for
/// that child's size. It owns its children's `visible`. Belongs to the UI thread.
class ConditionalContentView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(Korvid::ContentCondition)

public:
    explicit ConditionalContentView(QQuickItem* parent = nullptr) : QQuickItem(parent) {}
    static ContentCondition* qmlAttachedProperties(QObject* child);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void ChooseChild();
    void ResizeChild();
    void TakeImplicitSize();

    QPointer<QQuickItem> shown_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
