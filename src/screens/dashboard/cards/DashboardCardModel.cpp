/*
 * Turns a card into a text of several lines, beginning with a line break and leaving out Id, icon
 * and colour.
 */
#include "screens/dashboard/cards/DashboardCardModel.h"

#include "framework/support/Format.h"

namespace Korvid {

QString DashboardCardModel::ToString() const {
    return Format("\r\nCaption: '{}'\r\nNumber: '{}'\r\nAdditionalTextLeft: '{}'\r\nAdditionalTextRight: '{}'", Caption,
                  Number, AdditionalTextLeft, AdditionalTextRight);
}

} // namespace Korvid
