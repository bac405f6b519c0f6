#pragma once

#include "framework/commands/ICommand.h"
#include "framework/observables/ViewAccess.h"
#include "framework/observables/ViewProperty.h"
#include "ui/theme/device/Thickness.h"

#include <QJSValue>
#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// What the edit frames share: the paddings of the input (`EditFrameSupport.InputViewPadding`), the search for the
/// input among what a view declared inside a frame, and where a dropdown of the edit hangs.
class EditFrameSupport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Around the input; the painted caption inside the frame keeps the same inset.
    VIEW_PROPERTY(Korvid::Thickness, InputViewPadding, InputViewPadding, CONSTANT)

public:
    static Thickness InputViewPadding() { return {15, 18}; }
    /// Beside a trailing view, which brings its own space: the input gives up its right padding.
    VIEW_INVOKABLE(static Korvid::Thickness, WithoutRight, (Korvid::Thickness padding), WithoutRightImpl(padding))
    static Korvid::Thickness WithoutRightImpl(Korvid::Thickness padding) {
        padding.Right = 0;
        return padding;
    }
    /// The first item of a list of objects, or null.
    VIEW_INVOKABLE(static QQuickItem*, FirstItem, (const QJSValue& objects), FirstItemImpl(objects))
    static QQuickItem* FirstItemImpl(const QJSValue& objects) {
        const int count = objects.property(u"length"_s).toInt();
        for (int index = 0; index < count; ++index) {
            if (auto* item = qobject_cast<QQuickItem*>(objects.property(quint32(index)).toQObject()))
                return item;
        }
        return nullptr;
    }

    /// The bordered box of an edit's frame, without the caption above it and the assistive line under it: a dropdown
    /// hangs under it. The edit itself while its frame has none.
    static QQuickItem* FrameBox(QQuickItem* edit) {
        QQuickItem* box = edit ? FindBox(edit) : nullptr;
        return box ? box : edit;
    }
    /// Whether a point of the window lies on the item; its right and bottom edges lie outside, as for any rectangle
    /// of pixels.
    static bool Covers(const QQuickItem* item, QPointF windowPoint) {
        if (!item)
            return false;
        const QRectF bounds = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return windowPoint.x() >= bounds.left() && windowPoint.x() < bounds.right() &&
               windowPoint.y() >= bounds.top() && windowPoint.y() < bounds.bottom();
    }

private:
    static QQuickItem* FindBox(QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == u"editBorder"_s)
                return child;
            if (QQuickItem* found = FindBox(child))
                return found;
        }
        return nullptr;
    }
};

/// The command of a frame that has no view-model behind it: running it, as a tap in the frame does, asks the frame for
/// the focus (`requested`). It can always run, and ignores its parameter.
class FocusRequestCommand : public ICommand {
    Q_OBJECT
    QML_ELEMENT

public:
    bool CanExecute(const QVariant& /*parameter*/ = {}) const override { return true; }
    Task<> ExecuteAsync(QVariant /*parameter*/ = {}) override {
        Q_EMIT requested();
        return Task<>();
    }

Q_SIGNALS:
    void requested();
};

} // namespace Korvid
