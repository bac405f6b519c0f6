#pragma once

#include <QString>

namespace Korvid {

enum class ScreenSize { ExtraSmall, Small, Medium, Large, ExtraLarge };

QString NameOf(ScreenSize size);

enum class DisplayOrientation { Unknown, Portrait, Landscape };
enum class DisplayRotation { Unknown, Rotation0, Rotation90, Rotation180, Rotation270 };

/// The facts of one display.
struct DisplayInfo {
    /// In physical pixels.
    double Width = 0;
    double Height = 0;
    /// Physical pixels per device-independent unit.
    double Density = 1;
    double RefreshRate = 0;
    DisplayOrientation Orientation = DisplayOrientation::Unknown;
    /// From the display's natural orientation.
    DisplayRotation Rotation = DisplayRotation::Unknown;

    /// In device-independent units.
    double GetShorterSide() const;
    double GetLongerSide() const;
    /// A desktop is classified by its longer side, any other device by its shorter one.
    ScreenSize GetScreenSizeType(bool isDesktop) const;
};

} // namespace Korvid
