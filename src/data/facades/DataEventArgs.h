#pragma once

#include "framework/tasks/Cancellation.h"
#include "framework/tasks/Task.h"

#include <QMap>
#include <QStringList>

#include <optional>

namespace Korvid {

/// Root uids by the name of their business object or view. An empty list means any object of that type.
using BusinessObjectMap = QMap<QString, QStringList>;

/// What a save, a discarded editing session or a synchronization has changed. A value that may cross threads.
struct DataChangedEventArgs {
    Korvid::BusinessObjectMap BusinessObjectMap;
};

/// A query that is about to read. Valid while the event is being raised.
struct QueryStartingEventArgs {
    /// Cancelling `token` makes the query fail with a cancellation.
    void AddCancellationToken(const Quillmark::CancellationToken& token) {
        CancellationToken = CancellationSource::Linked({CancellationToken, token}).Token();
    }

    QString BusinessObjectType;
    /// Nothing for a query of the whole type.
    std::optional<QStringList> Uids;
    Quillmark::CancellationToken CancellationToken = {};
};

/// What a script's query has returned. A value that may cross threads.
struct QueryPerformedEventArgs {
    QString BusinessObjectType;
    /// Nothing when the result depends on the whole type, as that of a filter does.
    std::optional<QStringList> Uids;
};

/// An editing session that is about to take the database. Valid while the event is being raised.
struct TransientSessionStartedEventArgs {
    /// A handler may set this; the session opens when it has completed.
    Task<> AbortSyncTask;
};

} // namespace Korvid
