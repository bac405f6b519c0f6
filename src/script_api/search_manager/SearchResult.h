#pragma once

#include "scripting/objects/IJsObject.h"

#include <vector>

namespace Korvid {

/// One result that a script search handler made of a hit. A value; any thread.
struct SearchResult {
    /// The element creators of the whole search, shared by all its results; an entry may be null.
    JsObjectPtr ElementCreatorArray;
    /// This result's creator in that array.
    qint32 ElementCreatorsIndex = 0;
    /// The handler failed for the hit.
    bool HasError = false;
    QString BusinessObjectType;
    QString BusinessObjectUid;
    /// The tab on the search page.
    QString Category;
    /// The sort value.
    double Relevance = 0;

    /// The records of the scripts' JSON array, each pointing at its entry of `creators`. A member that is missing
    /// keeps its zero; an empty text or a JSON null gives none. Throws FormatException for other JSON than an array of
    /// objects.
    static std::vector<SearchResult> FromJson(const QString& json, const JsObjectPtr& creators);
};

} // namespace Korvid
