#include "ui/pages/segments/infobar/InfoListModel.h"

#include "scripting/objects/IJsObject.h"

namespace Korvid {

void InfoListModel::Update(const IJsObject& props) {
    auto rows = PropertiesModel::RowsOf(AsJsObject(props.GetProperty("list")), 1, {});
    if (rows.size() > 2)
        rows.resize(2);
    SetPropertyList(std::move(rows));
}

void InfoListModel::Update(const IJsObject& props, const IJsObject& /*children*/) {
    Update(props);
}

} // namespace Korvid
