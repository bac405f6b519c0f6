#pragma once

#include "foundation/device/IDeviceConfiguration.h"
#include "ui/theme/colors/ThemeDocument.h"

namespace Korvid {

/// The "theme" folder of the installed customization package.
class CustomThemeFolder {
public:
    explicit CustomThemeFolder(const QString& applicationDataPath);

    /// The document for `theme`, or else the other one; nothing if there is neither. Throws if it cannot be read.
    std::optional<ThemeDocument> Load(Theme theme) const;
    void Delete() const;

private:
    std::optional<QString> ChooseFile(Theme theme) const;

    QString path_;
};

} // namespace Korvid
