#pragma once

#include "framework/tasks/Cancellation.h"
#include "framework/tasks/Task.h"

#include <QMap>
#include <QStringList>

#include <vector>

namespace Korvid {

/// A record that contains the search text.
struct SearchHitDetail {
    QString ObjectType;
    QString ObjectUid;
    /// Always empty: the index does not tell which fields matched.
    QStringList Fields = {};

    friend bool operator==(const SearchHitDetail&, const SearchHitDetail&) = default;
};

/// A business object with the matching records anywhere in its tree.
struct SearchHit {
    QString BusinessObjectType;
    QString BusinessObjectUid;
    std::vector<SearchHitDetail> Hits = {};

    friend bool operator==(const SearchHit&, const SearchHit&) = default;
};

/// Unranked hits by business-object type. A type without hits has no entry.
using SearchHitsByType = QMap<QString, std::vector<SearchHit>>;

/// The full-text search over business objects. Any thread.
class ISearchCore {
public:
    virtual ~ISearchCore() = default;

    /// `businessDefinitionTypes` names any number of business objects, or one view.
    virtual Task<SearchHitsByType> SearchAsync(QString searchTerm, QStringList businessDefinitionTypes,
                                               CancellationToken token = {}) = 0;
};

} // namespace Korvid
