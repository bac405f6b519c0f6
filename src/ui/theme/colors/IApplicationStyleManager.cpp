/*
 * Looks colours up in the table that Colors() returns and supplies a fallback for each gap. A miss
 * goes through HandleProgrammingError, which logs it and then passes it to ReportError, and the
 * caller gets black or General_IntensityBlack.
 */
#include "ui/theme/colors/IApplicationStyleManager.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/telemetry/ITelemetryManager.h"
#include "framework/errors/Exception.h"

namespace Korvid {

QColor IApplicationStyleManager::GetColor(ApplicationStyle style) const {
    if (const QColor color = Colors()[style]; color.isValid())
        return color;
    HandleProgrammingError(
        Format("Either applicationStyle {} or corresponding color could not be found", NameOf(style)));
    return Qt::black;
}

QColor IApplicationStyleManager::GetColor(ColorStyle style, ColorIntensity intensity) const {
    const auto applicationStyle = FindApplicationStyle(style, intensity);
    // A pair without an application style is turned into an invalid colour, so it shares one
    // fallback with a style that the theme lacks.
    if (const QColor color = applicationStyle ? Colors()[*applicationStyle] : QColor(); color.isValid())
        return color;
    HandleProgrammingError(Format("{}_{} could not be found", NameOf(style), NameOf(intensity)));
    return Qt::black;
}

ApplicationStyle IApplicationStyleManager::GetApplicationStyle(ColorStyle style, ColorIntensity intensity) const {
    // Checks only that the pair exists. Whether the theme has a colour for it shows when the
    // colour is read.
    if (const auto applicationStyle = FindApplicationStyle(style, intensity))
        return *applicationStyle;
    HandleProgrammingError(Format("ApplicationStyle for {}_{} could not be found", NameOf(style), NameOf(intensity)));
    return ApplicationStyle::General_IntensityBlack;
}

void IApplicationStyleManager::HandleProgrammingError(const QString& message) const {
    Log::LogError(message);
    // The exception is created but not thrown, because the telemetry takes an exception pointer.
    ReportError(std::make_exception_ptr(InvalidOperationException(message)));
}

void IApplicationStyleManager::ReportError(const std::exception_ptr& error) {
    // Before the telemetry service is set, the error is in the log only.
    if (Service::Telemetry.IsSet())
        Service::Telemetry->TrackError(error);
}

} // namespace Korvid
