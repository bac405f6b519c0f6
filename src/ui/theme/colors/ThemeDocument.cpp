/*
 * Reads a theme's JSON into colours and logos, section by section. Parse sorts the sections and
 * passes them to ReadLogo and ReadColors, which fill the same document. An unknown section or
 * intensity throws, so the caller gets no partial document. A known style and intensity that form
 * no application style are merely noted in StrayEntries, for the caller to report.
 */
#include "ui/theme/colors/ThemeDocument.h"

#include "foundation/logging/Log.h"
#include "foundation/values/Json.h"

namespace Korvid {
namespace {

constexpr auto LogoConfigName = "LogoConfig"_L1;

bool HoldsOnlyALogo(const QString& section) {
    return section == u"MoreMenuCompact" || section == u"MoreMenuSpacious";
}

void ReadLogo(ThemeDocument& document, const QString& section, const Value& json, const QString& folder) {
    try {
        // The key is the section's name with the suffix: "MoreMenuCompact" gives
        // "MoreMenuCompactLogoConfig", which must match the keys in LogoConfigConstants.
        document.Logos.insert(section + LogoConfigName, LogoConfig::Read(json, folder));
    } catch (const Exception&) {
        Log::LogErrorException(std::current_exception(),
                               Format("Wrong input for the logo configuration for {}.", section));
        // A bad logo in a more menu's section costs only that logo. In a colour section the error
        // goes on and rejects the whole document.
        if (!HoldsOnlyALogo(section))
            throw;
    }
}

void ReadColors(ThemeDocument& document, const QString& section, const ValueMap& entries) {
    const auto style = FindColorStyle(section);
    if (!style)
        throw FormatException(Format("'{}' is no color style.", section));
    for (const auto& [name, value] : entries) {
        // Parse has already dealt with the logo, and its name would fail as an intensity.
        if (name == LogoConfigName)
            continue;
        const auto intensity = FindColorIntensity(name);
        if (!intensity)
            throw FormatException(Format("'{}' in '{}' is no color intensity.", name, section));
        if (value.IsMap() || value.IsList())
            throw FormatException(Format("'{}' in '{}' is no color.", name, section));
        // A number, a null or text that is no hexadecimal colour is stored as an invalid colour,
        // which counts as missing, so Over can fill it from the default theme.
        if (const auto applicationStyle = FindApplicationStyle(*style, *intensity))
            document.Colors.Set(*applicationStyle, value.IsString() ? ParseHexColor(value.AsString()) : QColor());
        else
            document.StrayEntries += Format("({}, {})", NameOf(*style), NameOf(*intensity));
    }
}

} // namespace

ThemeDocument ThemeDocument::Parse(const QByteArray& json, const QString& folder) {
    ThemeDocument document;
    const Value root = ParseJson(json);
    for (const auto& [section, content] : root.AsMap()) {
        // Only an integer version is skipped. A version given as text goes on to the checks below
        // and is rejected there as a section that is not an object.
        if (section == u"Version" && content.Kind() == ValueKind::Int32)
            continue;
        // A more menu's section is there for its logo only, and goes with whatever else it holds.
        if (HoldsOnlyALogo(section) && !content.IsMap())
            continue;
        if (!content.IsMap())
            throw FormatException(Format("The section '{}' is not an object.", section));
        if (const Value& logo = content.AsMap()[LogoConfigName]; !logo.IsNullOrUndefined())
            ReadLogo(document, section, logo, folder);
        if (!HoldsOnlyALogo(section))
            ReadColors(document, section, content.AsMap());
    }
    return document;
}

} // namespace Korvid
