#pragma once

#include "devhub/hub/DataModel.h"

namespace DevHub {

/// The content of each file, by its path in the package.
using PackageFiles = QMap<QString, QByteArray>;

/// Leaves out hidden files and "node_modules". Throws if the folder cannot be read.
PackageFiles ReadPackageFolder(const QString& folder);

/// A customization package, ready to be served. Immutable.
struct Package {
    explicit Package(const PackageFiles& files);

    /// Follows from the content. In quotes it is the entity tag; without, the data-model version of a query.
    QString Version;
    QByteArray Archive;
    DataModel Model;
};

} // namespace DevHub
