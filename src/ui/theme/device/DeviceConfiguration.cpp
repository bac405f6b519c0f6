#include "ui/theme/device/DeviceConfiguration.h"

#include "foundation/settings/InstallationSettings.h"
#include "framework/observables/Observe.h"
#include "platform/display/DesktopAppearance.h"

#include <QGuiApplication>
#include <QScreen>

namespace Korvid {
namespace {

constexpr double ContentWidthForLargeDevices = 600;
constexpr double BreakpointForQuickActionBarCapable = 724;

} // namespace

DeviceConfiguration::Options DeviceConfiguration::Options::Detect(const InstallationSettings& settings) {
    const QStringList idioms{"desktop", "tablet", "phone"};
    Options options{.Idiom = FormFactor(idioms.indexOf(settings.Choice("formFactor", idioms)))};
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize pixels = screen->size() * screen->devicePixelRatio();
        options.Display = {double(pixels.width()), double(pixels.height()), screen->devicePixelRatio(),
                           screen->refreshRate()};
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
    return IsDesktop() || (Idiom() == FormFactor::Tablet && options_.Display.GetShorterSide() >= shorterSide);
}

QList<std::pair<QString, QString>> DeviceConfiguration::DeviceScreenInfo() const {
    const DisplayInfo& display = options_.Display;
    return {{"ScreenDensity", QString::number(display.Density)},
            {"ScreenResolutionWidth", QString::number(display.Width)},
            {"ScreenResolutionHeight", QString::number(display.Height)},
            {"ScreenRefreshRate", QString::number(display.RefreshRate)},
            {"ScreenSize", NameOf(display.GetScreenSizeType(IsDesktop()))}};
}

void DeviceConfiguration::FollowDesktop(const std::shared_ptr<DesktopAppearance>& desktop) {
    textScale_ =
        Follow([desktop] { return desktop->TextScale(); }, [this](double scale) { SetFontScalingFactor(scale); });
    colorScheme_ = Follow([desktop] { return desktop->PrefersDark(); },
                          [this](bool dark) { SetTheme(dark ? Korvid::Theme::Dark : Korvid::Theme::Light); });
}

void DeviceConfiguration::SetTheme(Korvid::Theme theme) {
    if (theme_.Set(theme))
        ThemeAnnounced.Raise();
}

} // namespace Korvid
