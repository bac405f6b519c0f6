/*
 * Turns a shared device configuration into properties that QML can bind to, so that views read
 * idioms, size classes and font sizes from one singleton. The answers that depend on the device
 * are expressions over `device_`; the fixed limits come from constants of the interface, and
 * MenuBarWidth is the one value stored here. Some results change type on the way. Font sizes
 * become whole numbers, icon sizes pass through `toSize()`, which rounds each side, so that 47.6
 * by 47.6 becomes 48 by 48, and the safe insets become a Thickness, whose edges a view can read by
 * name.
 */
#pragma once

#include "foundation/device/IDeviceConfiguration.h"
#include "framework/observables/ObservableObject.h"
#include "ui/theme/device/Thickness.h"

#include <QQmlEngine>

namespace Korvid {

/// The device configuration as views see it: `font.pixelSize: Device.Caption`. Belongs to the UI thread.
class Device : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    DERIVED_PROPERTY(bool, IsDesktop, device_->IsDesktop())
    DERIVED_PROPERTY(bool, IsTablet, device_->Idiom() == FormFactor::Tablet)
    DERIVED_PROPERTY(bool, IsPhone, device_->Idiom() == FormFactor::Phone)
    DERIVED_PROPERTY(bool, ScreenSizeIsMoreThan600DpOrDeviceIsDesktop,
                     device_->ScreenSizeIsMoreThan600DpOrDeviceIsDesktop())
    DERIVED_PROPERTY(bool, IsQuickActionBarAvailableForCurrentScreenSize,
                     device_->IsQuickActionBarAvailableForCurrentScreenSize())

    DERIVED_PROPERTY(QSizeF, Size, device_->Size())
    DERIVED_PROPERTY(bool, IsVerticalCompact, device_->IsVerticalCompact())
    DERIVED_PROPERTY(bool, IsVerticalRegular, device_->IsVerticalRegular())
    DERIVED_PROPERTY(bool, IsVerticalRegularOrSmaller, device_->IsVerticalRegularOrSmaller())
    DERIVED_PROPERTY(bool, IsVerticalRegularOrLarger, device_->IsVerticalRegularOrLarger())
    DERIVED_PROPERTY(bool, IsVerticalWide, device_->IsVerticalWide())
    DERIVED_PROPERTY(bool, IsHorizontalCompact, device_->IsHorizontalCompact())
    DERIVED_PROPERTY(bool, IsHorizontalRegular, device_->IsHorizontalRegular())
    DERIVED_PROPERTY(bool, IsHorizontalRegularOrSmaller, device_->IsHorizontalRegularOrSmaller())
    DERIVED_PROPERTY(bool, IsHorizontalRegularOrLarger, device_->IsHorizontalRegularOrLarger())
    DERIVED_PROPERTY(bool, IsHorizontalWide, device_->IsHorizontalWide())
    DERIVED_PROPERTY(bool, IsOrientationPortrait, device_->IsOrientationPortrait())
    DERIVED_PROPERTY(bool, IsOrientationLandscape, device_->IsOrientationLandscape())
    DERIVED_PROPERTY(Korvid::Thickness, SafeInsets, Thickness(device_->SafeInsets()))
    DERIVED_PROPERTY(double, TitleBarHeight, device_->TitleBarHeight())

    DERIVED_PROPERTY(double, QuickActionBarMinimizedSize, IDeviceConfiguration::QuickActionBarMinimizedSize)
    DERIVED_PROPERTY(double, QuickActionBarMaximizedSize, IDeviceConfiguration::QuickActionBarMaximizedSize)
    DERIVED_PROPERTY(double, WindowSizeBreakpoint, IDeviceConfiguration::WindowSizeBreakpoint)
    DERIVED_PROPERTY(double, ContentMinSize, IDeviceConfiguration::ContentMinSize)
    DERIVED_PROPERTY(double, DesktopMenuWidth, IDeviceConfiguration::DesktopMenuWidth)
    DERIVED_PROPERTY(double, DefaultMenuWidth, IDeviceConfiguration::DefaultMenuWidth)
    /// The width that the shell's menu bar takes; the shell sets it.
    STORED_PROPERTY(double, MenuBarWidth)

    // Rounded here, because `font.pixelSize` would cut 11.9994 down to 11.
    DERIVED_PROPERTY(int, Headline1, qRound(device_->Headline1()))
    DERIVED_PROPERTY(int, Headline2, qRound(device_->Headline2()))
    DERIVED_PROPERTY(int, Headline3, qRound(device_->Headline3()))
    DERIVED_PROPERTY(int, Headline4, qRound(device_->Headline4()))
    DERIVED_PROPERTY(int, Body2, qRound(device_->Body2()))
    DERIVED_PROPERTY(int, Body1, qRound(device_->Body1()))
    DERIVED_PROPERTY(int, Caption, qRound(device_->Caption()))
    DERIVED_PROPERTY(int, ButtonText, qRound(device_->ButtonText()))
    DERIVED_PROPERTY(int, ButtonTextLarge, qRound(device_->ButtonTextLarge()))
    DERIVED_PROPERTY(int, TabText, qRound(device_->TabText()))
    DERIVED_PROPERTY(int, SmallText, qRound(device_->SmallText()))
    DERIVED_PROPERTY(int, Label, qRound(device_->Label()))
    DERIVED_PROPERTY(int, MicroLabel, qRound(device_->MicroLabel()))

    DERIVED_PROPERTY(QSizeF, LoginIcon, device_->LoginIcon().toSize())
    DERIVED_PROPERTY(QSizeF, Icon120, device_->Icon120().toSize())
    DERIVED_PROPERTY(QSizeF, Icon64, device_->Icon64().toSize())
    DERIVED_PROPERTY(QSizeF, Icon48, device_->Icon48().toSize())
    DERIVED_PROPERTY(QSizeF, Icon40, device_->Icon40().toSize())
    DERIVED_PROPERTY(QSizeF, Icon30, device_->Icon30().toSize())
    DERIVED_PROPERTY(QSizeF, Icon24, device_->Icon24().toSize())
    DERIVED_PROPERTY(QSizeF, Icon20, device_->Icon20().toSize())
    DERIVED_PROPERTY(QSizeF, Icon16, device_->Icon16().toSize())

public:
    // The pointer must not be null: the property expressions above dereference it without a check.
    // With no default constructor beside this one, QML cannot build the singleton itself and has
    // to go through `create`.
    explicit Device(std::shared_ptr<IDeviceConfiguration> device);

    // The QML engine finds this factory by its exact name and signature, which is why it starts in
    // lower case and takes a QJSEngine that it does not use. Renaming it or changing its
    // parameters would leave the engine without a way to obtain the singleton.
    static Device* create(QQmlEngine* engine, QJSEngine*);

private:
    // Shared, so that the configuration lives at least as long as this object and the property
    // expressions can read it at any time. It is set once, in the constructor, and not replaced by
    // the code here.
    std::shared_ptr<IDeviceConfiguration> device_;
};

} // namespace Korvid
