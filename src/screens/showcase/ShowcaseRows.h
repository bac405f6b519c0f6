#pragma once

#include "foundation/colors/ColorStyle.h"
#include "framework/observables/ObservableObject.h"

#include <qqmlregistration.h>

namespace Korvid {

/// One line of the font samples: a text size of the device and its name. Set once; it announces nothing. UI thread.
class SizeAndText : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(double, Size, size_)
    DERIVED_PROPERTY(QString, Text, text_)

public:
    SizeAndText(double size, QString text) : size_(size), text_(std::move(text)) {}

private:
    const double size_;
    const QString text_;
};

/// One line of the colour samples: a colour of the theme, its name as written, and as read ("Primary, Intensity500").
/// Set once; it announces nothing. UI thread.
class ColorAndText : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(Korvid::ApplicationStyle, Color, color_)
    DERIVED_PROPERTY(QString, Name, NameOf(color_))
    DERIVED_PROPERTY(QString, Text, text_)

public:
    ColorAndText(ApplicationStyle color, QString text) : color_(color), text_(std::move(text)) {}

private:
    const ApplicationStyle color_;
    const QString text_;
};

} // namespace Korvid
