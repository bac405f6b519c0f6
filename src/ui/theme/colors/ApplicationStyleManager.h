#pragma once

#include "framework/observables/ObservableObject.h"
#include "ui/theme/colors/CustomThemeFolder.h"
#include "ui/theme/colors/IApplicationStyleManager.h"

#include <QVariantAnimation>

namespace Korvid {

/// Applies the default theme with the package's own on top, and fades from one theme to the next.
/// Belongs to the UI thread.
class ApplicationStyleManager : public ObservableObject, public IApplicationStyleManager {
public:
    struct Options {
        QString ApplicationDataPath;
        bool SupportDarkTheme = false;
        std::chrono::milliseconds TransitionDuration = 1s;
    };

    /// Applies the first theme at once, so there is no moment without colours.
    ApplicationStyleManager(Options options, std::shared_ptr<IDeviceConfiguration> device);

    Korvid::Theme Theme() const override { return theme_.Get(); }
    ColorTable Colors() const override { return colors_.Get(); }
    std::optional<LogoConfig> GetLogoConfig(const QString& key) const override;

    void NotifyLoggedOut() override;

    /// The colours of a default theme file. One that cannot be read is logged and reported, and gives none.
    static ColorTable ReadDefaultTheme(const QByteArray& json);

private:
    /// The package's theme; none when the package has none or it could not be read.
    struct CustomTheme {
        std::optional<ThemeDocument> Document;
        bool Failed = false;
    };

    /// Sets the theme and its logos, and returns its colours.
    ColorTable LoadTheme();
    CustomTheme LoadCustomColorTheme(Korvid::Theme theme) const;
    void AnimateColorTransition(ColorTable target);

    const Options options_;
    const std::shared_ptr<IDeviceConfiguration> device_;
    const CustomThemeFolder customTheme_;
    bool customThemeInUse_ = false;
    Observable<Korvid::Theme> theme_;
    Observable<ColorTable> colors_;
    Observable<LogoConfigs> logos_;
    ColorTable transitionStart_;
    ColorTable transitionEnd_;
    QVariantAnimation transition_;
    Subscription themeAnnounced_;
};

} // namespace Korvid
