#pragma once

#include <QColor>
#include <QString>

namespace Korvid {

// A colour as hexadecimal text, two upper-case digits a channel. Each channel is its fraction times 255, truncated: a
// channel of 0.5 is 7F. Any thread.

namespace ColorConverterExtension {
/// "#AARRGGBB": opaque red is "#FFFF0000".
QString ToHexString(const QColor& color);
/// "0xRRGGBBAA": opaque red is "0xFF0000FF".
QString ToHexStringRgba(const QColor& color);
} // namespace ColorConverterExtension

namespace SvgExtensionMethods {
/// The text of `ColorConverterExtension::ToHexString`.
inline QString GetHexString(const QColor& color) {
    return ColorConverterExtension::ToHexString(color);
}
} // namespace SvgExtensionMethods

} // namespace Korvid
