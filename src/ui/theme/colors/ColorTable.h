#pragma once

#include "foundation/colors/ColorStyle.h"

#include <QColor>
#include <QList>

namespace Korvid {

/// A colour for some or all of the application styles. Cheap to copy.
class ColorTable {
public:
    /// Invalid where the table has none.
    QColor operator[](ApplicationStyle style) const { return colors_.value(int(style)); }
    void Set(ApplicationStyle style, const QColor& color) { colors_[int(style)] = color; }

    /// This table, with the colours of `base` where it has none.
    ColorTable Over(const ColorTable& base) const;
    /// The colours at `progress` (0 to 1) of the way to `target`. One that only either table has stays as it is.
    ColorTable MixedWith(const ColorTable& target, double progress) const;

    bool operator==(const ColorTable&) const = default;

private:
    QList<QColor> colors_ = QList<QColor>(ApplicationStyleCount);
};

/// Reads 3, 4, 6 or 8 hexadecimal digits, alpha first, with or without '#'. Anything else gives an invalid colour.
QColor ParseHexColor(const QString& text);

/// "#61A3D3", or "rgba(255,255,255,0.5)" for a colour that is not opaque.
QString ToHtmlString(const QColor& color);

} // namespace Korvid
