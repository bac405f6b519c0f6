#pragma once

#include "ui/theme/colors/ColorTable.h"
#include "ui/theme/colors/LogoConfig.h"

#include <QMap>
#include <QStringList>

namespace Korvid {

using LogoConfigs = QMap<QString, LogoConfig>;

/// What a theme file says: a section per colour style, an entry per intensity, and perhaps a logo per section.
struct ThemeDocument {
    ColorTable Colors;
    /// By the section's name followed by "LogoConfig".
    LogoConfigs Logos;
    /// Entries whose intensity is not one of their colour style, as "(Card, Background)".
    QStringList StrayEntries;

    /// Logos are looked for in `folder`. Throws if any part of the document cannot be read.
    static ThemeDocument Parse(const QByteArray& json, const QString& folder = {});
};

} // namespace Korvid
