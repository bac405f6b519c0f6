/*
 * Builds the body of the query. A null type or version is refused at construction, which is why
 * ToValue writes these two without a check.
 */
#include "hub/models/QueryHubDataRequestBody.h"

namespace Korvid {

BusinessObjectQuery::BusinessObjectQuery(QString type) : Type(Wire::Required(std::move(type), "type", ModelName)) {}

QueryHubDataRequestBody::QueryHubDataRequestBody(QList<BusinessObjectQuery> businessObjects, QString dataModelVersion,
                                                 QString timestamp, std::optional<QStringList> statusUpdateRequests)
    : BusinessObjects(std::move(businessObjects)),
      DataModelVersion(Wire::Required(std::move(dataModelVersion), "dataModelVersion", ModelName)),
      Timestamp(std::move(timestamp)),
      StatusUpdateRequests(std::move(statusUpdateRequests)) {}

// A list of status requests that is present but empty is still written, as []. Only an unset one
// becomes undefined and stays out of the JSON.
ValueMap QueryHubDataRequestBody::ToValue() const {
    return {{"businessObjects", Wire::List(BusinessObjects)},
            {"dataModelVersion", DataModelVersion},
            {"timestamp", Wire::OmitNull(Timestamp)},
            {"statusUpdateRequests", StatusUpdateRequests ? Value(*StatusUpdateRequests) : Value()}};
}

} // namespace Korvid
