#pragma once

#include "ui/controls/tags/TagModel.h"
#include "ui/elements/base/ElementWithPropertiesModel.h"
#include "ui/elements/contact/ContactElementModel.h"
#include "ui/elements/overview/OverviewRemarkModel.h"
#include "ui/theme/label_models/LabelModel.h"

#include <optional>

namespace Korvid {

/// The summary card of one record, for the keywords "overviewElement" and "barcodeScanResultElement": a notification
/// label, two titles, a subtitle and a description, an indicator line in a colour style, tags, caption/value rows,
/// remarks, a contact, a status in place of the footer, a menu and a tap action. Belongs to the UI thread.
class OverviewElementModel : public ElementWithPropertiesModel {
    /// Null without `notificationLabel`; kept across updates while there is one.
    STORED_VALUE(std::shared_ptr<LabelModel>, Notification)
    STORED_VALUE(QString, Title1)
    STORED_VALUE(QString, Title2)
    STORED_VALUE(QString, SubTitle)
    STORED_VALUE(QString, Description)
    /// None hides the line; a name that is no colour style gives General.
    STORED_VALUE(std::optional<ColorStyle>, IndicatorLineColor)
    /// Those of an earlier update are kept by their ids.
    STORED_VALUE(std::vector<std::shared_ptr<TagModel>>, Tags)
    /// Null without `contact`; kept across updates while there is one.
    STORED_VALUE(std::shared_ptr<ContactElementModel>, Contact)
    STORED_VALUE(std::vector<std::shared_ptr<OverviewRemarkModel>>, Remarks)
    /// The script's entries, read when the menu opens.
    STORED_VALUE(ValueList, PopupMenuItems)

public:
    /// Throws JsApiInvalidUsageException for a footer of no known kind, for repeated ids where they are checked, and
    /// for a contact's wrong targets.
    void Update(const IJsObject& props, const IJsObject& children) override;

private:
    void SetNotificationLabel(const JsObjectPtr& label);
    void SetContactInformation(const JsObjectPtr& contact);
    /// A status is shown as the one tag of a tag footer, in place of `footer`.
    void SetFooterOrStatus(const IJsObject& props, const JsObjectPtr& status);
};

} // namespace Korvid
