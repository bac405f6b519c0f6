#pragma once

#include <algorithm>

namespace Korvid {

/// A colour component that clamps whatever it is given to the range from `Min` / `Divisor` to `Max` / `Divisor`.
template <class Number, int Min, int Max, int Divisor = 1>
class ColorComponent {
public:
    constexpr ColorComponent(Number value = 0)
        : value_(std::clamp(value, Number(Min) / Divisor, Number(Max) / Divisor)) {}
    constexpr operator Number() const { return value_; }

private:
    Number value_;
};

using ColorFraction = ColorComponent<double, 0, 1>;
using ColorHue = ColorComponent<double, 0, 360>;

struct RGB {
    ColorComponent<int, 0, 255> Red, Green, Blue;
    bool operator==(const RGB&) const = default;
};

struct HSB {
    ColorHue Hue;
    ColorFraction Saturation, Brightness;
    bool operator==(const HSB&) const = default;
};

struct HSL {
    ColorHue Hue;
    ColorFraction Saturation, Luminance;
    bool operator==(const HSL&) const = default;
};

struct CMYK {
    ColorFraction Cyan, Magenta, Yellow, Black;
    bool operator==(const CMYK&) const = default;
};

/// The analogue form of ITU-R BT.601.
struct YUV {
    ColorFraction Y;
    ColorComponent<double, -436, 436, 1000> U;
    ColorComponent<double, -615, 615, 1000> V;
    bool operator==(const YUV&) const = default;
};

/// Relative to the white D65, whose Y is 1.
struct CIEXYZ {
    ColorComponent<double, 0, 9505, 10000> X;
    ColorFraction Y;
    ColorComponent<double, 0, 1089, 1000> Z;
    bool operator==(const CIEXYZ&) const = default;

    static const CIEXYZ D65;
};

inline constexpr CIEXYZ CIEXYZ::D65{0.9505, 1.0, 1.089};

struct CIELab {
    double L = 0, A = 0, B = 0;
    bool operator==(const CIELab&) const = default;
};

} // namespace Korvid
