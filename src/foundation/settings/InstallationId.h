#pragma once

#include <QString>
#include <QUuid>

namespace Korvid {

/// The identifier of this installation: made at the first start and kept in the data folder's settings, so that it
/// stays the same across restarts, sign-ins and users. Diagnostic reports name the installation by it.
class InstallationId {
public:
    static constexpr auto SettingsName = "Korvid.Components.Installation.InstallationId";

    /// The stored identifier, or a new one that is stored from now on. A file that cannot be read as an identifier
    /// is replaced; if storing fails, the identifier still serves this run and the failure is logged.
    static QUuid LoadOrCreate(const QString& dataFolder);
};

} // namespace Korvid
