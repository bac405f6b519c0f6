/*
 * Combines fixed facts, the idiom and the display, with observable values that change while the
 * program runs, such as the window's size. Compactness, width classes and the title bar's height
 * are computed from these, so callers set the inputs and never the results.
 */
#pragma once

#include "foundation/device/IDeviceConfiguration.h"
#include "framework/observables/ObservableObject.h"

namespace Korvid {

class DesktopAppearance;
class InstallationSettings;

/// Derives the device's answers from what the window and the desktop report. Belongs to the UI thread.
class DeviceConfiguration : public ObservableObject, public IDeviceConfiguration {
    // Starts at 0 by 0, so both axes count as compact until a size is set. The bounds are
    // inclusive: a window of 720 by 720 is compact horizontally and wide vertically.
    STORED_VALUE(QSizeF, Size, QSizeF(0, 0))
    STORED_VALUE(double, FontScalingFactor, 1.0)
    STORED_VALUE(bool, IsFullScreen)
    DERIVED_VALUE(bool, IsVerticalCompact, Size().height() <= 480)
    DERIVED_VALUE(bool, IsVerticalWide, Size().height() >= 720)
    DERIVED_VALUE(bool, IsHorizontalCompact, Size().width() <= 720)
    DERIVED_VALUE(bool, IsHorizontalWide, Size().width() >= 1280)
    DERIVED_VALUE(double, TitleBarHeight,
                  IsFullScreen() || !IsDesktop() ? 0 : fixedTitleBarHeight_.Get().value_or(DefaultTitleBarHeight))

public:
    struct Options {
        FormFactor Idiom = FormFactor::Desktop;
        DisplayInfo Display;

        /// The installation's "formFactor" and the primary screen.
        static Options Detect(const InstallationSettings& settings);
    };

    explicit DeviceConfiguration(Options options);

    FormFactor Idiom() const override { return options_.Idiom; }
    bool ScreenSizeIsMoreThan600DpOrDeviceIsDesktop() const override;
    bool IsQuickActionBarAvailableForCurrentScreenSize() const override;
    DisplayInfo MainDisplayInfo() const override { return options_.Display; }
    QList<std::pair<QString, QString>> DeviceScreenInfo() const override;
    void SetTitleBarHeight(double height) override { fixedTitleBarHeight_.Set(height); }
    void ResetTitleBarHeight() override { fixedTitleBarHeight_.Set(std::nullopt); }
    Korvid::Theme Theme() const override { return theme_.Get(); }

    /// Takes the text scale and the theme from the desktop from now on.
    void FollowDesktop(const std::shared_ptr<DesktopAppearance>& desktop);
    // The type is written with its namespace because the member function Theme hides it inside the
    // class.
    void SetTheme(Korvid::Theme theme);

private:
    static constexpr double DefaultTitleBarHeight = 32;

    bool IsDesktopOrTabletOfAtLeast(double shorterSide) const;

    // Fixed for the object's life, so a later change of screen does not show in the display
    // answers.
    const Options options_;
    // Empty means the default of 32. A height of 0 is a real value and is kept; full screen and
    // devices other than desktops give 0 without clearing what is stored here.
    Observable<std::optional<double>> fixedTitleBarHeight_;
    Observable<Korvid::Theme> theme_;
    Subscription textScale_;
    Subscription colorScheme_;
};

} // namespace Korvid
