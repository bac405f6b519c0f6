#pragma once

#include <QList>
#include <QRectF>

/// Where a contact's texts and buttons stand. Pure functions.
namespace Korvid::ContactGeometry {

/// From this width on, a full contact gives its buttons the room of one row with captions; below it they get the room
/// of their small form.
inline constexpr qreal WideContactWidth = 767;
/// The line before each column of buttons, and between the two buttons of a pair.
inline constexpr qreal SeparatorSize = 1;

struct ButtonSize {
    /// With its caption below the icon.
    qreal LargeWidth = 0;
    /// The icon alone.
    qreal SmallWidth = 0;
    qreal LargeHeight = 0;
};

struct ActionsMeasure {
    /// Of all buttons in one row with their captions.
    qreal OneRowWidth = 0;
    /// Of the small form: icon-only buttons stacked in pairs, an odd last one alone with its caption.
    qreal MinimumWidth = 0;
    qreal Height = 0;
};

ActionsMeasure Measure(const QList<ButtonSize>& buttons);

/// The width that a full contact of `contactWidth` leaves its buttons.
qreal ActionsWidth(qreal contactWidth, const ActionsMeasure& measure);

struct ButtonPlacement {
    QRectF Bounds;
    /// Whether it shows its caption.
    bool IsLarge = true;
};

struct ActionsArrangement {
    QList<ButtonPlacement> Buttons;
    QList<QRectF> Separators;
};

/// One row with captions where `size` is wide enough for it, otherwise the small form.
ActionsArrangement Arrange(const QList<ButtonSize>& buttons, QSizeF size);

} // namespace Korvid::ContactGeometry
