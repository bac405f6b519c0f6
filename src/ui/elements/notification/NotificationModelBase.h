#pragma once

#include "foundation/colors/ColorStyle.h"
#include "foundation/values/Value.h"
#include "ui/controls/title_with_icon/TitleWithIconModel.h"
#include "ui/elements/base/ElementModelBase.h"
#include "ui/theme/text/FormattedText.h"

namespace Korvid {

/// What a notification card shows: a title with an icon, a description in one colour style, tinted or in full
/// colour. Scripts make one with NotificationElementModel, the client's own code with NotificationGeneralElementModel;
/// one view-model serves both. Belongs to the UI thread.
class NotificationModelBase : public ElementModelBase {
    STORED_VALUE(std::shared_ptr<TitleWithIconModel>, Title)
    STORED_VALUE(Korvid::ColorStyle, ColorStyle, Korvid::ColorStyle::Neutral)
    STORED_VALUE(bool, FullColor)
    /// The description's parts. One that cannot be read as parts is its plain text.
    STORED_VALUE(std::shared_ptr<FormattedText>, Description, Make<FormattedText>(QList<FormattedText::Part>()))

protected:
    /// A text, a formatted part or an array of texts and parts. Exactly one part with an action makes it the card's
    /// tap; with more, each underlined part runs its own.
    void SetDescriptionValue(const Value& description);
};

/// The script's "notificationElement": `{title, icon, colorStyle, fullColor, description}`; no key is required.
class NotificationElementModel : public NotificationModelBase {
public:
    /// Throws JsApiInvalidUsageException for a colour style that notifications do not have, such as "card"; the
    /// title then keeps its earlier values.
    void Update(const IJsObject& props, const IJsObject& children) override;
};

/// A notification that the client makes itself, such as the error box of a failed transfer of changes.
class NotificationGeneralElementModel : public NotificationModelBase {
public:
    NotificationGeneralElementModel(QString title, const QString& colorStyle, QString icon, Value description,
                                    bool fullColor);

    void Update(QString title, const QString& colorStyle, QString icon, Value description, bool fullColor);
    /// Throws NotSupportedException: scripts do not describe this one.
    void Update(const IJsObject& props, const IJsObject& children) override;
};

} // namespace Korvid
