/*
 * Converts colours between RGB and the other spaces, and builds mixing, distance, hex text and hue
 * sweeps on top. Mixing runs from RGB through linear light and XYZ to Lab and back by the same
 * steps. The component types clamp on construction, so an out-of-range result is cut at each step
 * that stores one, and whatever returns to RGB is rounded to whole channels. A round trip can
 * therefore differ slightly from its input.
 */
#include "foundation/colors/ColorSpaceHelper.h"

#include "framework/errors/Exception.h"

#include <array>
#include <cmath>

namespace Korvid::ColorSpaceHelper {

namespace {

constexpr int SweepSize = 6 * 256;

std::array<double, 3> Fractions(RGB rgb) {
    return {rgb.Red / 255.0, rgb.Green / 255.0, rgb.Blue / 255.0};
}

/// Two decimal places first, so that a half that came out as 0.4999 is still treated as a tie.
int ToChannel(double fraction) {
    // In the default rounding mode nearbyint sends a tie to the even neighbour: 127.5 gives 128,
    // but 126.5 gives 126.
    return int(std::nearbyint(std::round(fraction * 255 * 100) / 100));
}

RGB FromFractions(double red, double green, double blue) {
    return {ToChannel(red), ToChannel(green), ToChannel(blue)};
}

double ToLinear(double channel) {
    // The sRGB curve: a straight line near black and a power above it. The threshold matches the
    // one in ToGamma, since 0.04045 / 12.92 is about 0.00313.
    return channel > 0.04045 ? std::pow((channel + 0.055) / 1.055, 2.4) : channel / 12.92;
}

double ToGamma(double linear) {
    return linear > 0.0031308 ? 1.055 * std::pow(linear, 1 / 2.4) - 0.055 : 12.92 * linear;
}

double Fxyz(double t) {
    return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116;
}

double InverseFxyz(double f) {
    constexpr double Delta = 6.0 / 29;
    // The switch lies where Fxyz has its own: 6/29 cubed is about 0.008856. The slope matches too,
    // as 3 * Delta * Delta is about 1 / 7.787.
    return f > Delta ? f * f * f : (f - 16.0 / 116) * 3 * Delta * Delta;
}

/// Qt has no hue for greys.
double Degrees(float hue) {
    // Qt reports -1 for a missing hue, which would come out as -360 degrees; it becomes 0 here.
    return std::max(0.0, hue * 360.0);
}

} // namespace

QColor MixColors(const QColor& first, const QColor& second, double amount) {
    // Returns the end colour exactly as given, without the rounding to 8-bit channels that the way
    // through Lab brings.
    if (amount >= 1)
        return second;
    const CIELab from = RGBtoLab(ColorToRGB(first));
    const CIELab to = RGBtoLab(ColorToRGB(second));
    QColor mixed = RGBtoColor(
        LabtoRGB({std::lerp(from.L, to.L, amount), std::lerp(from.A, to.A, amount), std::lerp(from.B, to.B, amount)}));
    // RGBtoColor gives an opaque colour, so alpha is blended separately and linearly: a quarter of
    // the way from 1 to 0 gives 0.75. The clamp matters for a negative amount, which extrapolates
    // past the first colour.
    mixed.setAlphaF(std::clamp(std::lerp(first.alphaF(), second.alphaF(), float(amount)), 0.0F, 1.0F));
    return mixed;
}

RGB ColorToRGB(const QColor& color) {
    return {color.red(), color.green(), color.blue()};
}

QColor RGBtoColor(RGB rgb) {
    return QColor::fromRgb(rgb.Red, rgb.Green, rgb.Blue);
}

CIEXYZ RGBtoXYZ(RGB rgb) {
    const double r = ToLinear(rgb.Red / 255.0);
    const double g = ToLinear(rgb.Green / 255.0);
    const double b = ToLinear(rgb.Blue / 255.0);
    // The rows add up to 0.9505, 1 and 1.089, so white lands on D65 and XYZtoLab gives it L = 100
    // with A and B at 0.
    return {0.4124 * r + 0.3576 * g + 0.1805 * b, 0.2126 * r + 0.7152 * g + 0.0722 * b,
            0.0193 * r + 0.1192 * g + 0.9505 * b};
}

RGB XYZtoRGB(CIEXYZ xyz) {
    const auto [x, y, z] = xyz;
    return FromFractions(ToGamma(3.241 * x - 1.5374 * y - 0.4986 * z), ToGamma(-0.9692 * x + 1.876 * y + 0.0416 * z),
                         ToGamma(0.0556 * x - 0.204 * y + 1.057 * z));
}

CIELab XYZtoLab(CIEXYZ xyz) {
    const double fy = Fxyz(xyz.Y / CIEXYZ::D65.Y);
    return {116 * fy - 16, 500 * (Fxyz(xyz.X / CIEXYZ::D65.X) - fy), 200 * (fy - Fxyz(xyz.Z / CIEXYZ::D65.Z))};
}

CIEXYZ LabtoXYZ(CIELab lab) {
    const double fy = (lab.L + 16) / 116;
    return {InverseFxyz(fy + lab.A / 500) * CIEXYZ::D65.X, InverseFxyz(fy) * CIEXYZ::D65.Y,
            InverseFxyz(fy - lab.B / 200) * CIEXYZ::D65.Z};
}

CIELab RGBtoLab(RGB rgb) {
    return XYZtoLab(RGBtoXYZ(rgb));
}

RGB LabtoRGB(CIELab lab) {
    return XYZtoRGB(LabtoXYZ(lab));
}

HSB RGBtoHSB(RGB rgb) {
    const QColor color = RGBtoColor(rgb).toHsv();
    return {Degrees(color.hsvHueF()), color.hsvSaturationF(), color.valueF()};
}

RGB HSBtoRGB(HSB hsb) {
    return ColorToRGB(QColor::fromHsvF(float(hsb.Hue / 360), float(hsb.Saturation), float(hsb.Brightness)));
}

HSL RGBtoHSL(RGB rgb) {
    const QColor color = RGBtoColor(rgb).toHsl();
    return {Degrees(color.hslHueF()), color.hslSaturationF(), color.lightnessF()};
}

RGB HSLtoRGB(HSL hsl) {
    return ColorToRGB(QColor::fromHslF(float(hsl.Hue / 360), float(hsl.Saturation), float(hsl.Luminance)));
}

CMYK RGBtoCMYK(RGB rgb) {
    const QColor color = RGBtoColor(rgb).toCmyk();
    return {color.cyanF(), color.magentaF(), color.yellowF(), color.blackF()};
}

RGB CMYKtoRGB(CMYK cmyk) {
    const double light = 1 - cmyk.Black;
    // Black scales down what each ink leaves: cyan 0.5 with black 0.5 gives 0.5 * 0.5 = 0.25,
    // which is red 64.
    return FromFractions((1 - cmyk.Cyan) * light, (1 - cmyk.Magenta) * light, (1 - cmyk.Yellow) * light);
}

YUV RGBtoYUV(RGB rgb) {
    const auto [r, g, b] = Fractions(rgb);
    return {0.299 * r + 0.587 * g + 0.114 * b, -0.14713 * r - 0.28886 * g + 0.436 * b,
            0.615 * r - 0.51499 * g - 0.10001 * b};
}

RGB YUVtoRGB(YUV yuv) {
    const auto [y, u, v] = yuv;
    return FromFractions(y + 1.13983 * v, y - 0.39465 * u - 0.5806 * v, y + 2.03211 * u);
}

QString RGBToHex(RGB rgb) {
    return RGBtoColor(rgb).name();
}

QColor HexToColor(const QString& hex) {
    if (hex.isEmpty())
        return {};
    // Only the first six characters after an optional "#" count, so "#11223344" reads as 112233.
    // Fewer leave the colour invalid, and text of spaces alone throws as well.
    const QString digits = hex.trimmed().sliced(hex.trimmed().startsWith(u'#') ? 1 : 0).left(6);
    const QColor color = digits.size() == 6 ? QColor::fromString(u'#' + digits) : QColor();
    if (!color.isValid())
        throw FormatException(Format("'{}' is not a hexadecimal colour.", hex));
    return color;
}

double GetColorDistance(const QColor& first, const QColor& second) {
    // Black and white are the furthest apart, at the square root of 3, about 1.73, not at 1.
    return std::hypot(first.red() - second.red(), first.green() - second.green(), first.blue() - second.blue()) / 255;
}

QList<QColor> GetSpectrumColors() {
    QList<QColor> colors;
    // The last step stops just short of 360 degrees, so red is not repeated at the end.
    for (int step = 0; step < SweepSize; ++step)
        colors.append(RGBtoColor(HSBtoRGB({step * 360.0 / SweepSize, 1, 1})));
    return colors;
}

QList<QColor> GetWheelColors() {
    QList<QColor> colors = GetSpectrumColors();
    // Red stays first and the rest turns round: the colour at index 1 changes places with the one
    // at 1535.
    std::reverse(colors.begin() + 1, colors.end());
    return colors;
}

} // namespace Korvid::ColorSpaceHelper
