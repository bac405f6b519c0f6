#pragma once

#include <QList>
#include <QString>
#include <QVersionNumber>

/// Versions of the form major.minor.build.revision.
namespace Korvid::VersionUtility {

/// A version with the text under which it is shown.
struct VersionInfo {
    QVersionNumber Version;
    QString VersionString;
};

/// Reads two to four numbers and fills up with zeros. Any other text gives 9999.999.0.0, which is newer than every
/// real version.
QVersionNumber GetVersion(const QString& text);

/// Always four numbers.
QString GetVersionString(const QVersionNumber& version);
QString GetDevBuildVersionString(const QVersionNumber& version);

/// The program's version from what its build names: `fileVersion` read as `GetVersion` reads it, and shown as
/// `informationalVersion`, or as the four parts followed by " [Dev Build]" where the build names none.
VersionInfo GetProgramVersion(const QString& fileVersion, const QString& informationalVersion);

/// The `VersionInformation()` lists of all providers, joined in their order.
template <class Providers>
auto GetVersionInfo(const Providers& providers) {
    decltype((*providers.begin())->VersionInformation()) items;
    for (const auto& provider : providers)
        items += provider->VersionInformation();
    return items;
}

} // namespace Korvid::VersionUtility
