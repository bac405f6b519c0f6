/*
 * Measures the visible buttons, arranges them and publishes the result to the view. Each pass
 * reads the children's sizes, lets ContactGeometry decide, sets captions and bounds, and emits
 * `arranged` last, once both results are in place. A width asked for between passes rests on the
 * measure of the last one.
 */
#include "ui/elements/contact/ContactActionsLayout.h"

#include <QMetaMethod>

namespace Korvid {

ContactActionsLayout::ContactActionsLayout(QQuickItem* parent) : ChildLayout(parent) {}

qreal ContactActionsLayout::WidthWithinImpl(qreal contactWidth) const {
    thread_.Check();
    return ContactGeometry::ActionsWidth(contactWidth, measure_);
}

// Runs for each visible button on every pass, so UniqueConnection is needed to keep the
// connections from piling up. A size that the child lacks is not watched and reads as 0.
void ContactActionsLayout::Watch(QQuickItem& button) {
    static const QMetaMethod relayout = staticMetaObject.method(staticMetaObject.indexOfSlot("Relayout()"));
    const QMetaObject& type = *button.metaObject();
    for (const char* name : {"largeWidth", "smallWidth", "largeHeight"}) {
        const QMetaProperty property = type.property(type.indexOfProperty(name));
        if (property.hasNotifySignal())
            connect(&button, property.notifySignal(), this, relayout, Qt::UniqueConnection);
    }
}

void ContactActionsLayout::LayOut() {
    const QList<QQuickItem*> buttons = VisibleChildren();
    QList<ContactGeometry::ButtonSize> sizes;
    for (QQuickItem* button : buttons) {
        Watch(*button);
        sizes.append({.LargeWidth = button->property("largeWidth").toReal(),
                      .SmallWidth = button->property("smallWidth").toReal(),
                      .LargeHeight = button->property("largeHeight").toReal()});
    }
    measure_ = ContactGeometry::Measure(sizes);
    arrangement_ = ContactGeometry::Arrange(sizes, QSizeF(width(), heightValid() ? height() : measure_.Height));
    for (qsizetype index = 0; index < buttons.size(); ++index) {
        buttons[index]->setProperty("showsCaption", arrangement_.Buttons[index].IsLarge);
        Place(*buttons[index], arrangement_.Buttons[index].Bounds);
    }
    // The implicit width stays that of the full row even when the buttons stand in pairs.
    setImplicitSize(measure_.OneRowWidth, measure_.Height);
    Q_EMIT arranged();
}

} // namespace Korvid
