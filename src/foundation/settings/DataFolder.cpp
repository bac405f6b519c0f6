/*
 * Creates the data folder and restricts it to its owner before handing out its path.
 */
#include "foundation/settings/DataFolder.h"

#include "framework/errors/Exception.h"

#include <QDir>
#include <QStandardPaths>

namespace Korvid {

QString EnsureDataFolder() {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tambrel";
    if (!QDir().mkpath(path))
        throw IOException(Format("The data folder {} cannot be created.", path));
    // This runs on every call, since `mkpath` also succeeds for a folder that exists, whose
    // permissions may be wider.
    if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw IOException(Format("The data folder {} cannot be made private.", path));
    return path;
}

} // namespace Korvid
