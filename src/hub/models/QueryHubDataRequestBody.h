#pragma once

#include "hub/models/WireModel.h"

namespace Korvid {

/// One business-object type that a query asks for.
struct BusinessObjectQuery : WireModel<BusinessObjectQuery> {
    static constexpr auto ModelName = "BusinessObjectQuery";

    /// Throws ArgumentException for a null type.
    explicit BusinessObjectQuery(QString type);

    ValueMap ToValue() const { return {{"type", Type}}; }
    friend bool operator==(const BusinessObjectQuery&, const BusinessObjectQuery&) = default;

    QString Type;
};

/// The body of the hub-data query.
struct QueryHubDataRequestBody : WireModel<QueryHubDataRequestBody> {
    static constexpr auto ModelName = "QueryHubDataRequestBody";

    /// Throws ArgumentException for a null version.
    QueryHubDataRequestBody(QList<BusinessObjectQuery> businessObjects, QString dataModelVersion,
                            QString timestamp = {}, std::optional<QStringList> statusUpdateRequests = {});

    ValueMap ToValue() const;
    friend bool operator==(const QueryHubDataRequestBody&, const QueryHubDataRequestBody&) = default;

    QList<BusinessObjectQuery> BusinessObjects;
    QString DataModelVersion;
    /// The high-water mark of the last answer. Without one the hub server sends everything.
    QString Timestamp;
    /// The ids of the modification blocks whose status is wanted.
    std::optional<QStringList> StatusUpdateRequests;
};

} // namespace Korvid
