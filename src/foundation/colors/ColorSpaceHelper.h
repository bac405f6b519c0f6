#pragma once

#include "foundation/colors/ColorSpaces.h"

#include <QColor>
#include <QList>

/// Conversions between colour spaces. All go through RGB, so they chain: `RGBtoHSL(CMYKtoRGB(ink))`.
namespace Korvid::ColorSpaceHelper {

/// The colour at `amount` of the way from `first` to `second` as the eye sees it, which is in CIE L*a*b*.
QColor MixColors(const QColor& first, const QColor& second, double amount);

/// Qt's own 8-bit channels. A colour given in fractions is rounded there, not cut, and so may be one step higher.
RGB ColorToRGB(const QColor& color);
/// Opaque.
QColor RGBtoColor(RGB rgb);

CIEXYZ RGBtoXYZ(RGB rgb);
RGB XYZtoRGB(CIEXYZ xyz);
CIELab XYZtoLab(CIEXYZ xyz);
CIEXYZ LabtoXYZ(CIELab lab);
CIELab RGBtoLab(RGB rgb);
RGB LabtoRGB(CIELab lab);

HSB RGBtoHSB(RGB rgb);
RGB HSBtoRGB(HSB hsb);
HSL RGBtoHSL(RGB rgb);
RGB HSLtoRGB(HSL hsl);
CMYK RGBtoCMYK(RGB rgb);
RGB CMYKtoRGB(CMYK cmyk);
YUV RGBtoYUV(RGB rgb);
RGB YUVtoRGB(YUV yuv);

/// "#rrggbb".
QString RGBToHex(RGB rgb);
/// Reads six digits with or without "#". An empty text gives the invalid colour, any other a FormatException.
QColor HexToColor(const QString& hex);

/// Euclidean, with channels from 0 to 1.
double GetColorDistance(const QColor& first, const QColor& second);

/// 1536 colours once round the hue circle: from red through yellow, and from red through magenta.
QList<QColor> GetSpectrumColors();
QList<QColor> GetWheelColors();

} // namespace Korvid::ColorSpaceHelper
