#pragma once

#include "data/facades/QueryEvent.h"
#include "data/queries/BusinessObjectReader.h"
#include "foundation/values/Value.h"
#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/AsyncReaderWriterLock.h"
#include "framework/tasks/ThreadAffinity.h"

namespace Korvid {

class QueryCache;

/// Answers queries from the cache where it can, and announces them. Owned by the script thread.
class BusinessObjectQueries : public LifetimeBound {
public:
    using Objects = std::vector<std::shared_ptr<IJsObject>>;

    BusinessObjectQueries(BusinessObjectReader& reader, QueryCache& cache, AsyncReaderWriterLock& dataApiGate)
        : reader_(reader), cache_(cache), dataApiGate_(dataApiGate) {}

    // The scripts' queries, which never see a write half done.

    Task<Objects> QueryBusinessObjectsByTypeAsync(QString businessObjectType);
    /// In the order of the uids, without those that do not exist.
    Task<Objects> QueryBusinessObjectsByTypeAndUidsAsync(QString businessObjectType,
                                                         std::optional<QStringList> rootUids);
    Task<Objects> QueryBusinessObjectByFilterAsync(QString businessName, QString dynamicFilter,
                                                   std::vector<ValueMap> additions);

    /// The cached objects, then those that had to be read.
    Task<LoadedBusinessObjects> LoadByUidsAsync(QString businessObjectType, QStringList rootUids,
                                                CancellationToken token = {});

    QueryEvent<QueryStartingEventArgs&> QueryStarting;
    QueryEvent<QueryPerformedEventArgs> QueryPerformed;

private:
    Task<LoadedBusinessObjects> LoadTypeAsync(QString businessObjectType);
    /// Gives the token with which the subscribers can cancel the query.
    CancellationToken OnQueryStarting(const QString& type, std::optional<QStringList> uids) const;
    void OnQueryPerformed(const QString& type, std::optional<QStringList> uids) const;

    BusinessObjectReader& reader_;
    QueryCache& cache_;
    AsyncReaderWriterLock& dataApiGate_;
    /// One load at a time, so that two of the same record give the same object.
    AsyncMutex loadLock_;
    ThreadAffinity thread_{ThreadAffinity::FirstUse{}};
};

} // namespace Korvid
