#pragma once

#include "framework/collections/ObjectList.h"
#include "ui/elements/properties/PropertiesModel.h"
#include "ui/pages/segments/infobar/IInfoBarModel.h"

namespace Korvid {

/// An info bar of up to two caption/value pairs: `{type: "list", list: [{id, caption, value, highlighted}, ...]}`.
class InfoListModel : public IInfoBarModel {
    /// At most two rows of one line each.
    STORED_VALUE(ObjectList<PropertyModel>, PropertyList)

public:
    InfoListModel() = default;
    explicit InfoListModel(const IJsObject& props) { Update(props); }

    QString Type() const override { return u"List"_s; }

    /// The rows that `props` give, read whole; the errors of PropertiesModel::ReadRows.
    static QList<PropertiesModel::RowDefinition> Read(const IJsObject& props);
    /// An update that changes a row gives a new list of rows.
    void Apply(const QList<PropertiesModel::RowDefinition>& rows);
    void Update(const IJsObject& props);
    void Update(const IJsObject& props, const IJsObject& children) override;
};

} // namespace Korvid
