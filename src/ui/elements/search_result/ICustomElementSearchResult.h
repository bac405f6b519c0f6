#pragma once

#include "script_api/search_manager/SearchTerm.h"

namespace Korvid {

/// The slot of an element that shows one hit of a search: what the hit was found for, which its view emphasises. A
/// slot that takes another hit's content reports the new term. Belongs to the UI thread.
class ICustomElementSearchResult {
public:
    virtual ~ICustomElementSearchResult() = default;

    virtual Korvid::SearchTerm SearchTerm() const = 0;
};

} // namespace Korvid
