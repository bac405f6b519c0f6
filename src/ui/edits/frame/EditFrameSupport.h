#pragma once

#include "ui/theme/device/Thickness.h"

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
    /// The object if it is an item, else null.
    Q_INVOKABLE static QQuickItem* AsItem(QObject* object) { return qobject_cast<QQuickItem*>(object); }
};

} // namespace Korvid
