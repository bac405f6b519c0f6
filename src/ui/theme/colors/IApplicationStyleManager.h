#pragma once

#include "foundation/colors/ColorStyle.h"
#include "foundation/device/IDeviceConfiguration.h"
#include "ui/theme/colors/ColorTable.h"
#include "ui/theme/colors/LogoConfig.h"

namespace Korvid {

/// The colours of the whole interface, and a package's logos. It belongs to the UI thread, and every answer is
/// observable. Views use the `Theme` singleton.
class IApplicationStyleManager {
public:
    virtual ~IApplicationStyleManager() = default;

    /// The theme that is applied.
    virtual Korvid::Theme Theme() const = 0;
    /// During a change of theme, the colours of the moment.
    virtual ColorTable Colors() const = 0;
    /// `key` is one of LogoConfigConstants.
    virtual std::optional<LogoConfig> GetLogoConfig(const QString& key) const = 0;
    /// Deletes the package's theme and returns to the default colours at once. Call it once a logout is confirmed,
    /// not when it is requested: the user may still cancel.
    virtual void NotifyLoggedOut() = 0;

    /// A colour that the theme lacks is reported and is black.
    QColor GetColor(ApplicationStyle style) const;
    QColor GetColor(ColorStyle style, ColorIntensity intensity) const;
    /// A pair that is no application style is reported and gives General_IntensityBlack.
    ApplicationStyle GetApplicationStyle(ColorStyle style, ColorIntensity intensity) const;

    QString SelectionBackgroundColorAsHtml() const { return AsHtml(ApplicationStyle::Primary_Intensity100); }
    QString AccentColorAsHtml() const { return AsHtml(ApplicationStyle::Accent2_Intensity400); }
    QString TextColorAsHtml() const { return AsHtml(ApplicationStyle::General_IntensityBlack); }
    QString BackgroundColorAsHtml() const { return AsHtml(ApplicationStyle::General_IntensityWhiteX1); }
    QString Neutral400ColorAsAsHtml() const { return AsHtml(ApplicationStyle::Neutral_Intensity400); }
    QString Neutral600ColorAsAsHtml() const { return AsHtml(ApplicationStyle::Neutral_Intensity600); }

protected:
    /// Logs a missing colour, and reports it as ReportError does.
    void HandleProgrammingError(const QString& message) const;
    /// Hands a missing colour or a broken theme to the telemetry as a handled error, once it has been logged.
    static void ReportError(const std::exception_ptr& error);

private:
    QString AsHtml(ApplicationStyle style) const { return ToHtmlString(GetColor(style)); }
};

} // namespace Korvid
