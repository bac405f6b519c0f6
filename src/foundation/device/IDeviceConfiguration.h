#pragma once

#include "foundation/device/DisplayInfo.h"
#include "framework/events/Event.h"

#include <QList>
#include <QMarginsF>
#include <QSizeF>

namespace Korvid {

enum class Theme { Light, Dark };

/// The kind of device that the installation is set up for.
enum class FormFactor { Desktop, Tablet, Phone };

/// What device and window the application runs in, and how large its texts and icons are. It belongs to the UI thread,
/// and every answer is observable. Views use the `Device` singleton.
class IDeviceConfiguration {
public:
    static constexpr double QuickActionBarMinimizedSize = 56;
    static constexpr double QuickActionBarMaximizedSize = 256;
    static constexpr double WindowSizeBreakpoint = 676;
    static constexpr double ContentMinSize = 420;
    static constexpr double DesktopMenuWidth = 68;
    static constexpr double DefaultMenuWidth = 160;

    virtual ~IDeviceConfiguration() = default;

    // The device. These never change, so any thread may read them.

    virtual FormFactor Idiom() const = 0;
    bool IsDesktop() const { return Idiom() == FormFactor::Desktop; }
    /// Whether the large layouts apply.
    virtual bool ScreenSizeIsMoreThan600DpOrDeviceIsDesktop() const = 0;
    virtual bool IsQuickActionBarAvailableForCurrentScreenSize() const = 0;
    virtual DisplayInfo MainDisplayInfo() const = 0;
    double GetDisplayWidth() const { return MainDisplayInfo().Width / MainDisplayInfo().Density; }
    double GetDisplayHeight() const { return MainDisplayInfo().Height / MainDisplayInfo().Density; }
    /// The main display's facts for diagnostics, in a fixed order.
    virtual QList<std::pair<QString, QString>> DeviceScreenInfo() const = 0;

    // The window

    virtual QSizeF Size() const = 0;
    virtual bool IsVerticalCompact() const = 0;
    virtual bool IsVerticalWide() const = 0;
    bool IsVerticalRegular() const { return !IsVerticalCompact() && !IsVerticalWide(); }
    bool IsVerticalRegularOrLarger() const { return !IsVerticalCompact(); }
    bool IsVerticalRegularOrSmaller() const { return !IsVerticalWide(); }
    virtual bool IsHorizontalCompact() const = 0;
    virtual bool IsHorizontalWide() const = 0;
    bool IsHorizontalRegular() const { return !IsHorizontalCompact() && !IsHorizontalWide(); }
    bool IsHorizontalRegularOrLarger() const { return !IsHorizontalCompact(); }
    bool IsHorizontalRegularOrSmaller() const { return !IsHorizontalWide(); }
    /// The orientation follows from the width alone.
    bool IsOrientationPortrait() const { return IsHorizontalCompact(); }
    bool IsOrientationLandscape() const { return !IsHorizontalCompact(); }
    /// A window has no edges to keep free.
    QMarginsF SafeInsets() const { return {}; }

    /// The height of the strip at the top in which the shell shows its logo; 0 while there is none.
    virtual double TitleBarHeight() const = 0;
    virtual void SetTitleBarHeight(double height) = 0;
    virtual void ResetTitleBarHeight() = 0;

    // Texts and icons, in device-independent units

    /// The user's text scale.
    virtual double FontScalingFactor() const = 0;
    double Headline1() const { return Scaled(32 * 0.8125); }
    double Headline2() const { return Scaled(24 * 0.8333); }
    double Headline3() const { return Scaled(22 * 0.8125); }
    double Headline4() const { return Scaled(20 * 0.8); }
    double Body2() const { return Scaled(18 * 0.8333); }
    double Body1() const { return Scaled(16 * 0.875); }
    double Caption() const { return Scaled(14 * 0.8571); }
    double ButtonText() const { return Scaled(14 * 0.8571); }
    double ButtonTextLarge() const { return Scaled(16 * 0.8125); }
    double TabText() const { return Scaled(13 * 0.9231); }
    double SmallText() const { return Scaled(13 * 0.9231); }
    double Label() const { return Scaled(13 * 0.9231); }
    double MicroLabel() const { return Scaled(10); }
    QSizeF LoginIcon() const { return {Scaled(64), Scaled(48)}; }
    QSizeF Icon120() const { return ScaledSquare(120); }
    QSizeF Icon64() const { return ScaledSquare(64); }
    QSizeF Icon48() const { return ScaledSquare(48); }
    QSizeF Icon40() const { return ScaledSquare(40); }
    QSizeF Icon30() const { return ScaledSquare(30); }
    QSizeF Icon24() const { return ScaledSquare(24); }
    QSizeF Icon20() const { return ScaledSquare(20); }
    QSizeF Icon16() const { return ScaledSquare(16); }

    // The theme

    /// The one that the desktop asks for.
    virtual Korvid::Theme Theme() const = 0;
    /// Has the theme applied again, as a package's own theme may have come or gone.
    void NotifyToReloadTheme() const { ThemeAnnounced.Raise(); }
    /// The desktop's theme changed, or someone asked to reload it.
    Event<> ThemeAnnounced;

private:
    double Scaled(double size) const { return size * FontScalingFactor(); }
    QSizeF ScaledSquare(double side) const { return {Scaled(side), Scaled(side)}; }
};

} // namespace Korvid
