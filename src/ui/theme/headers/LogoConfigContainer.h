#pragma once

#include "framework/observables/ObservableObject.h"
#include "ui/theme/device/Thickness.h"

#include <QColor>

#include <qqmlregistration.h>

namespace Korvid {

/// A logo and its area as a header or menu shows them, within the limits of that place. Belongs to the UI thread.
class LogoConfigContainer : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_PROPERTY(bool, IsLogoConfigDefined)
    STORED_PROPERTY(QString, LogoSource)
    STORED_PROPERTY(Qt::Alignment, HorizontalAlignment)
    STORED_PROPERTY(Qt::Alignment, VerticalAlignment)
    STORED_PROPERTY(Korvid::Thickness, Margins)
    STORED_PROPERTY(int, LogoHeight)
    STORED_PROPERTY(int, LogoAreaHeight)
    STORED_PROPERTY(QColor, LogoAreaBackground, Qt::transparent)
};

} // namespace Korvid
