/*
 * Makes a new choice when the view is complete, when a child comes or goes and when a child's
 * condition changes. Each choice sends the view's size down to the chosen child and takes that
 * child's implicit size up as the view's own. Between choices the two directions run apart: a
 * resize of the view only resizes the child, and a change of the child's implicit size only
 * updates the view's.
 */
#include "ui/theme/layouts/ConditionalContentView.h"

namespace Korvid {
namespace {

bool IsConditionMet(const QQuickItem* child) {
    // The attached object has the child as its QObject parent, so a search of direct children
    // finds it. A deeper search could pick up the condition of an item nested inside the child. A
    // child without the attached object counts as not met.
    const auto* condition = child->findChild<ContentCondition*>(QString(), Qt::FindDirectChildrenOnly);
    return condition && condition->IsMet;
}

} // namespace

ContentCondition* ConditionalContentView::qmlAttachedProperties(QObject* child) {
    auto* condition = new ContentCondition(child);
    // The view is looked up when the signal fires, since the child may get its parent item later
    // or move to another one. Under any other parent the change has no effect.
    connect(condition, &ContentCondition::conditionChanged, child, [item = qobject_cast<QQuickItem*>(child)] {
        if (auto* view = item ? qobject_cast<ConditionalContentView*>(item->parentItem()) : nullptr)
            view->ChooseChild();
    });
    return condition;
}

void ConditionalContentView::componentComplete() {
    thread_.Check();
    QQuickItem::componentComplete();
    ChooseChild();
}

void ConditionalContentView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    thread_.Check();
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    ResizeChild();
}

void ConditionalContentView::itemChange(ItemChange change, const ItemChangeData& data) {
    thread_.Check();
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange)
        ChooseChild();
}

void ConditionalContentView::ChooseChild() {
    if (!isComponentComplete())
        return;
    // Without this, each choice would add a second set of connections, and a child that is now
    // hidden would go on setting the implicit size.
    if (shown_)
        shown_->disconnect(this);
    const QList<QQuickItem*> children = childItems();
    const auto found = std::ranges::find_if(children, IsConditionMet);
    shown_ = found != children.end() ? *found : nullptr;
    for (QQuickItem* child : children)
        child->setVisible(child == shown_);
    if (shown_) {
        for (const auto signal : {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged})
            connect(shown_, signal, this, &ConditionalContentView::TakeImplicitSize);
    }
    ResizeChild();
    TakeImplicitSize();
}

void ConditionalContentView::ResizeChild() {
    if (!shown_)
        return;
    // One after the other: the child's new width may change our height.
    shown_->setWidth(width());
    shown_->setHeight(height());
}

void ConditionalContentView::TakeImplicitSize() {
    setImplicitSize(shown_ ? shown_->implicitWidth() : 0, shown_ ? shown_->implicitHeight() : 0);
}

} // namespace Korvid
