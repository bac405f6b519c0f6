/*
 * Reads the form factor and the primary screen once at start, then answers questions about layout
 * from that snapshot. The two checks of screen size share one rule and differ only in the shorter
 * side that they ask of a tablet. Text scale and theme are different: once FollowDesktop has been
 * called they arrive through subscriptions, and a theme that really changes is also announced as
 * an event.
 */
#include "ui/theme/device/DeviceConfiguration.h"

#include "foundation/settings/InstallationSettings.h"
#include "framework/observables/Observe.h"
#include "platform/display/DesktopAppearance.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include <array>
#include <charconv>

namespace Korvid {
namespace {

constexpr double ContentWidthForLargeDevices = 600;
constexpr double BreakpointForQuickActionBarCapable = 724;

/// As few digits as give the number back, with a point: a density of 4/3 is told whole, not rounded to six digits.
QString Invariant(double number) {
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

/// The same for a refresh rate, which displays give in single precision: 59.94 rather than the digits of its double.
QString InvariantSingle(double number) {
    // `to_chars` writes no terminating zero, so the length has to come from the end pointer that
    // it returns. The shortest form of a float fits easily into 32 characters.
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), float(number)).ptr;
    return QString::fromLatin1(digits.data(), end - digits.data());
}

} // namespace

DeviceConfiguration::Options DeviceConfiguration::Options::Detect(const InstallationSettings& settings) {
    const QStringList idioms{"desktop", "tablet", "phone"};
    // The position in the list becomes the enum value, desktop 0, tablet 1 and phone 2, so the
    // list must keep the order of FormFactor's enumerators.
    Options options{.Idiom = FormFactor(idioms.indexOf(settings.Choice("formFactor", idioms)))};
    // Without a primary screen, Display keeps its default values.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Qt gives the size in device-independent pixels; the ratio turns it into physical ones.
        // 1280 by 720 at a ratio of 1.5 is stored as 1920 by 1080.
        const QSize pixels = screen->size() * screen->devicePixelRatio();
        const Qt::ScreenOrientation orientation = screen->orientation();
        const bool isPortrait =
            orientation == Qt::PortraitOrientation || orientation == Qt::InvertedPortraitOrientation;
        // The rotation counts quarter turns from the native orientation, starting at 1: an angle
        // of 0 gives 1, 90 gives 2 and 270 gives 4.
        options.Display = {
            .Width = double(pixels.width()),
            .Height = double(pixels.height()),
            .Density = screen->devicePixelRatio(),
            .RefreshRate = screen->refreshRate(),
            .Orientation = isPortrait ? DisplayOrientation::Portrait : DisplayOrientation::Landscape,
            .Rotation = DisplayRotation(1 + screen->angleBetween(screen->nativeOrientation(), orientation) / 90 % 4)};
    }
    return options;
}

DeviceConfiguration::DeviceConfiguration(Options options) : options_(options) {}

bool DeviceConfiguration::ScreenSizeIsMoreThan600DpOrDeviceIsDesktop() const {
    return IsDesktopOrTabletOfAtLeast(ContentWidthForLargeDevices);
}

bool DeviceConfiguration::IsQuickActionBarAvailableForCurrentScreenSize() const {
    return IsDesktopOrTabletOfAtLeast(BreakpointForQuickActionBarCapable);
}

// A phone keeps its layouts on any display, so that they can be tried on a desktop.
bool DeviceConfiguration::IsDesktopOrTabletOfAtLeast(double shorterSide) const {
    // The bound is inclusive and applies to tablets alone: with 724 asked for, a shorter side of
    // 723 fails and 724 passes.
    return IsDesktop() || (Idiom() == FormFactor::Tablet && options_.Display.GetShorterSide() >= shorterSide);
}

QList<std::pair<QString, QString>> DeviceConfiguration::DeviceScreenInfo() const {
    const DisplayInfo& display = options_.Display;
    return {{"ScreenDensity", Invariant(display.Density)},
            {"ScreenResolutionWidth", Invariant(display.Width)},
            {"ScreenResolutionHeight", Invariant(display.Height)},
            {"ScreenRefreshRate", InvariantSingle(display.RefreshRate)},
            {"ScreenSize", NameOf(display.GetScreenSizeType(IsDesktop()))}};
}

void DeviceConfiguration::FollowDesktop(const std::shared_ptr<DesktopAppearance>& desktop) {
    // The reading lambda holds its own reference to the desktop, which keeps it alive while
    // followed. Calling this again replaces both subscriptions.
    textScale_ =
        Follow([desktop] { return desktop->TextScale(); }, [this](double scale) { SetFontScalingFactor(scale); });
    colorScheme_ = Follow([desktop] { return desktop->PrefersDark(); },
                          [this](bool dark) { SetTheme(dark ? Korvid::Theme::Dark : Korvid::Theme::Light); });
}

void DeviceConfiguration::SetTheme(Korvid::Theme theme) {
    // Raised only if the stored value changed, so that setting the same theme twice announces it
    // once.
    if (theme_.Set(theme))
        ThemeAnnounced.Raise();
}

} // namespace Korvid
