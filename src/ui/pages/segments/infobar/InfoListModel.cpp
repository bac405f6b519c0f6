#include "ui/pages/segments/infobar/InfoListModel.h"

#include "scripting/objects/IJsObject.h"

namespace Korvid {

QList<PropertiesModel::RowDefinition> InfoListModel::Read(const IJsObject& props) {
    auto rows = PropertiesModel::ReadRows(props.GetProperty("list"), u"infoBar.list"_s, 1);
    if (rows.size() > 2)
        rows.resize(2);
    return rows;
}

void InfoListModel::Apply(const QList<PropertiesModel::RowDefinition>& rows) {
    // Rows that stay as they were are kept, so an unchanged info bar announces nothing.
    auto shown = PropertiesModel::ApplyRows(rows, PropertyList());
    if (shown != PropertyList())
        SetPropertyList(std::move(shown));
}

void InfoListModel::Update(const IJsObject& props) {
    Apply(Read(props));
}

void InfoListModel::Update(const IJsObject& props, const IJsObject& /*children*/) {
    Update(props);
}

} // namespace Korvid
