#pragma once

#include <QString>
#include <QUrl>

namespace Korvid {

/// Where the customization package lives: the installed package, the backup of the previous one, and the folder into
/// which a new one is unpacked before it takes the installed one's place. From a development server only the two
/// script addresses are set. A plain value.
struct PackageFolders {
    static PackageFolders UnderDataFolder(const QString& applicationDataPath);
    /// `base` must be absolute; "index.js" and "configuration.json" are resolved against it.
    static PackageFolders OnDevelopmentServer(const QUrl& base);

    bool IsDevelopmentServer() const { return Backup.isEmpty(); }

    /// "customizing", which holds the installed package.
    QString Customizing;
    /// The installed package, or the address of the development server.
    QString Package;
    /// "customizingBackup": the previous "customizing" while an update has not been handed over.
    QString Backup;
    /// A new package while it is being unpacked.
    QString Incoming;
    QString StartupFile;
    QString ConfigurationFile;
};

} // namespace Korvid
