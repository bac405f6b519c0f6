#pragma once

#include "foundation/values/Value.h"

#include <QList>

namespace Korvid {

/// The input of one wizard step: element id to the current and to the original value of each of its edits, in the
/// order of the edits. A skipped step has two empty maps.
struct WizardPageData {
    QString Id;
    ValueMap CurrentValues;
    ValueMap OriginalValues;

    /// `{id, currentValues, originalValues}`, as scripts receive it.
    Value ToValue() const;
    bool operator==(const WizardPageData&) const = default;
};

using WizardPageDataList = QList<WizardPageData>;

/// The records in step order, as the array that every script function of a wizard gets.
Value ToScriptArray(const WizardPageDataList& data);

} // namespace Korvid
