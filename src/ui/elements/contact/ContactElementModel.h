#pragma once

#include "framework/commands/ICommand.h"
#include "ui/controls/title_with_icon/TitleWithIconModel.h"
#include "ui/elements/base/ElementModelBase.h"
#include "ui/elements/contact/ContactElementActionModel.h"
#include "ui/elements/contact/ContactLaunch.h"

namespace Korvid {

/// A person or place to contact, the script's "contactElement" and an overview's `contact`: a title, a caption, two
/// lines of text and up to three buttons, call, route and message, each with a menu of its targets. A script gives
/// `{title, icon, caption, text1, text2, actions: {call, route, message}, actionAsync}`, where a target is a text or
/// `{value: [{id, value}], content: {id, caption, icon, actionAsync}}`. Belongs to the UI thread.
class ContactElementModel : public ElementModelBase {
    /// Kept across updates; it never has a button.
    STORED_VALUE(std::shared_ptr<TitleWithIconModel>, Title)
    STORED_VALUE(QString, Caption)
    STORED_VALUE(QString, Text1)
    STORED_VALUE(QString, Text2)
    /// What a tap on an overview's contact runs; null without `actionAsync`. The contact's own views run nothing.
    STORED_VALUE(std::shared_ptr<ICommand>, ContactTapCommand)
    /// In the order call, route, message, made anew by each update.
    STORED_VALUE(ContactElementActionModels, Actions)

public:
    static constexpr QLatin1StringView CallActionId{"actions.call"};
    static constexpr QLatin1StringView RouteActionId{"actions.route"};
    static constexpr QLatin1StringView MessageActionId{"actions.message"};
    static constexpr QLatin1StringView CallMenuItemActionId{"menuItem.call"};
    static constexpr QLatin1StringView RouteMenuItemActionId{"menuItem.route"};
    static constexpr QLatin1StringView MessageMenuItemActionId{"menuItem.message"};

    /// Throws JsApiInvalidUsageException for a target object without `value`, a target without `id` or `value`, and
    /// an incomplete `content`; nothing has changed then.
    void Update(const IJsObject& props, const IJsObject& children) override;
    void Update(const IJsObject& props);

private:
    static std::shared_ptr<const ContactElementActionModel> ActionFor(ContactLaunch::Kind kind, const Value& value);
    static MenuItemList EntriesFor(ContactLaunch::Kind kind, const QString& entryId, const QString& icon,
                                   const Value& value);
};

} // namespace Korvid
