#pragma once

#include <QString>

namespace Korvid {

/// One row of the database's key/value table. A value that may cross threads.
struct MetadataRecord {
    QString Key;
    QString Value;
};

namespace MetadataKey {
inline const QString CustomizingPackageVersion = QStringLiteral("datamodelVersion");
inline const QString MetaDataVersion = QStringLiteral("metaDataVersion");
inline const QString BusinessObjectDefinitions = QStringLiteral("businessObjectDefinitions");
inline const QString BaseObjectFlatDefinitions = QStringLiteral("baseObjectFlatDefinitions");
inline const QString BusinessObjectViewDefinitions = QStringLiteral("businessObjectViewDefinitions");
inline const QString UserProperties = QStringLiteral("userProperties");
/// Present from the start of a full download until its adoption.
inline const QString FullSyncPending = QStringLiteral("fullSyncPending");
/// Present while the pending full download writes its rows as adopted ones at once.
inline const QString FullDownloadWritesOnce = QStringLiteral("fullDownloadWritesOnce");
} // namespace MetadataKey

} // namespace Korvid
