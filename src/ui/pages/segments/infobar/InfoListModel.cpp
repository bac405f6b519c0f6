#include "ui/pages/segments/infobar/InfoListModel.h"

#include "scripting/objects/IJsObject.h"

namespace Korvid {

void InfoListModel::Update(const IJsObject& props) {
    // Rows that stay as they were are kept, so an unchanged info bar announces nothing.
    auto rows = PropertiesModel::RowsOf(props.GetProperty("list"), u"infoBar.list"_s, 1, PropertyList());
    if (rows.size() > 2)
        rows.resize(2);
    if (rows != PropertyList())
        SetPropertyList(std::move(rows));
}

void InfoListModel::Update(const IJsObject& props, const IJsObject& /*children*/) {
    Update(props);
}

} // namespace Korvid
