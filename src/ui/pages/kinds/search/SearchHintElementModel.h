#pragma once

#include "ui/elements/base/ElementModelBase.h"

namespace Korvid {

/// A text that the search page shows in a tab in place of results: the page hint, "nothing found" or the rule for
/// short terms. Code makes it; scripts never do. UI thread.
class SearchHintElementModel : public ElementModelBase {
    STORED_VALUE(QString, Description)

public:
    explicit SearchHintElementModel(QString description);

    /// Throws NotSupportedException: the page sets the description itself.
    void Update(const IJsObject& props, const IJsObject& children) override;
};

} // namespace Korvid
