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

    /// An update that changes a row gives a new list of rows.
    void Update(const IJsObject& props);
    void Update(const IJsObject& props, const IJsObject& children) override;
};

} // namespace Korvid
