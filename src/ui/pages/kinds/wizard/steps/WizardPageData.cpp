/*
 * Turns the records of wizard steps into the plain maps and arrays that scripts get.
 */
#include "ui/pages/kinds/wizard/steps/WizardPageData.h"

namespace Korvid {

Value WizardPageData::ToValue() const {
    return ValueMap{
        {u"id"_s, Id.isNull() ? u""_s : Id},
        {u"currentValues"_s, CurrentValues},
        {u"originalValues"_s, OriginalValues},
    };
}

Value ToScriptArray(const WizardPageDataList& data) {
    ValueList records;
    records.reserve(data.size());
    // Empty maps still make an entry, so index 2 is the third record.
    for (const WizardPageData& record : data)
        records.append(record.ToValue());
    return records;
}

} // namespace Korvid
