#pragma once

#include "ui/theme/device/Thickness.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// The paddings of an edit's input inside its frame: `EditFrameMetrics.InputViewPadding`.
class EditFrameMetrics : public QObject {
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
};

} // namespace Korvid
