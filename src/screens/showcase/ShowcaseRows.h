#pragma once

#include "foundation/colors/ColorStyle.h"
#include "framework/observables/ObservableObject.h"
#include "framework/observables/ViewProperty.h"

#include <QVariant>

#include <qqmlregistration.h>

// The rows of the showcase's font and colour samples. Their values are plain fields that anyone may write and that
// announce nothing: the page reads each row once, after the view-model has filled it.

namespace Korvid {

/// One line of the font samples: a text size of the device and its name. A new one holds neither. UI thread.
class SizeAndText : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// A number, which the showcase gives.
    VIEW_PROPERTY(QVariant, Size, Size, CONSTANT)
    VIEW_PROPERTY(QString, Text, Text, CONSTANT)

public:
    SizeAndText() = default;
    SizeAndText(double size, QString text) : size_(size), text_(std::move(text)) {}

    QVariant Size() const { return size_; }
    void SetSize(QVariant size) { size_ = std::move(size); }
    QString Text() const { return text_; }
    void SetText(QString text) { text_ = std::move(text); }

private:
    QVariant size_;
    QString text_;
};

/// One line of the colour samples: a colour of the theme, its name as written, and as read ("Primary, Intensity500").
/// A new one holds the first colour, `Transparent`, and no text. UI thread.
class ColorAndText : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(Korvid::ApplicationStyle, Color, Color, CONSTANT)
    VIEW_PROPERTY(QString, Name, Name, CONSTANT)
    VIEW_PROPERTY(QString, Text, Text, CONSTANT)

public:
    ColorAndText() = default;
    ColorAndText(ApplicationStyle color, QString text) : color_(color), text_(std::move(text)) {}

    ApplicationStyle Color() const { return color_; }
    void SetColor(ApplicationStyle color) { color_ = color; }
    QString Name() const { return NameOf(color_); }
    QString Text() const { return text_; }
    void SetText(QString text) { text_ = std::move(text); }

private:
    ApplicationStyle color_ = ApplicationStyle::Transparent;
    QString text_;
};

} // namespace Korvid
