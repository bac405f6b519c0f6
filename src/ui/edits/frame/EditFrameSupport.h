#pragma once

#include "ui/theme/device/Thickness.h"

#include <QJSValue>
#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// What the edit frames share: the paddings of the input (`EditFrameSupport.InputViewPadding`) and the search for the
/// input among what a view declared inside a frame.
class EditFrameSupport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Around the input; the painted caption inside the frame keeps the same inset.
    Q_PROPERTY(Korvid::Thickness InputViewPadding READ InputViewPadding CONSTANT)

public:
    static Thickness InputViewPadding() { return {15, 18}; }
    /// Beside a trailing view, which brings its own space: the input gives up its right padding.
    Q_INVOKABLE static Korvid::Thickness WithoutRight(Korvid::Thickness padding) {
        padding.Right = 0;
        return padding;
    }
    /// The first item of a list of objects, or null.
    Q_INVOKABLE static QQuickItem* FirstItem(const QJSValue& objects) {
        const int count = objects.property(u"length"_s).toInt();
        for (int index = 0; index < count; ++index) {
            if (auto* item = qobject_cast<QQuickItem*>(objects.property(quint32(index)).toQObject()))
                return item;
        }
        return nullptr;
    }
};

} // namespace Korvid
