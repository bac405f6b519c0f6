#pragma once

#include "database/model/UserPropertiesForDatabase.h"
#include "sync/runs/SynchronizationAction.h"

#include <QHash>

#include <memory>

namespace Korvid {

class BusinessModel;

/// By business-object type, how far its download has come. A type without a mark is downloaded from its beginning.
using HighWaterMarks = QHash<QString, QString>;

/// What a run wants downloaded. A value that may cross threads.
struct DownloadRequest {
    /// Few enough that a save never waits long for the database.
    static constexpr int DefaultChunkSizeOfDownload = 1000;

    UserPropertiesForDatabase User;
    QString DataModelVersion;
    std::shared_ptr<const BusinessModel> Model;
    Korvid::HighWaterMarks HighWaterMarks = {};
    SynchronizationAction Action = SynchronizationAction::Delta;
    /// The records that one transaction writes.
    int ChunkSize = DefaultChunkSizeOfDownload;
};

} // namespace Korvid
