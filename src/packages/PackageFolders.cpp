#include "packages/PackageFolders.h"

#include "framework/errors/Exception.h"
#include "platform/files/FileInfo.h"

namespace Korvid {

PackageFolders PackageFolders::UnderDataFolder(const QString& applicationDataPath) {
    PackageFolders folders;
    folders.Customizing = JoinPath(applicationDataPath, u"customizing"_s);
    folders.Package = JoinPath(folders.Customizing, u"package"_s);
    folders.Backup = JoinPath(applicationDataPath, u"customizingBackup"_s);
    folders.Incoming = JoinPath(applicationDataPath, u"customizingIncoming"_s);
    folders.StartupFile = JoinPath(folders.Package, u"index.js"_s);
    folders.ConfigurationFile = JoinPath(folders.Package, u"configuration.json"_s);
    return folders;
}

PackageFolders PackageFolders::OnDevelopmentServer(const QUrl& base) {
    if (!base.isValid() || base.isRelative())
        throw ArgumentException(Format("The development server's address '{}' is not absolute.", base.toString()));
    PackageFolders folders;
    folders.Package = base.toString();
    folders.StartupFile = base.resolved(QUrl(u"index.js"_s)).toString();
    folders.ConfigurationFile = base.resolved(QUrl(u"configuration.json"_s)).toString();
    return folders;
}

} // namespace Korvid
