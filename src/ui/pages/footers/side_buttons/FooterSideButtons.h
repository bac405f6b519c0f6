#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "scripting/objects/FromScript.h"
#include "ui/controls/image_button/ImageButtonExModel.h"

namespace Korvid {

class IJsObject;

/// The two side buttons that the action-menu and small-action footers share: a menu button over a script's menu
/// {caption, items}, and a button over an action {caption, icon, actionAsync | menuItems}. Both are made by a
/// footer's first update and then changed in place. For the UI thread.
class FooterSideButtons {
public:
    /// `owner` names the footer in messages, `menuKey` and `actionKey` are its script keys, `actionName` names the
    /// action button in messages ("rightButton").
    FooterSideButtons(QString owner, const char* menuKey, const char* actionKey, QString actionName);

    /// Reads and checks both keys before anything changes; throws JsApiInvalidUsageException for a key that is
    /// missing, and for an action with both `actionAsync` and `menuItems`. Without either, the action button does
    /// nothing, with a warning in the log.
    void Update(const IJsObject& footer);

    /// Null before the first update.
    const std::shared_ptr<ImageButtonExModel>& MenuButton() const { return menuButton_; }
    const std::shared_ptr<ImageButtonExModel>& ActionButton() const { return actionButton_; }

private:
    struct Action {
        QString Caption;
        QString Icon;
        JsFunctionPtr ActionAsync;
        std::shared_ptr<IJsObject> MenuItems;
    };

    std::shared_ptr<IJsObject> Required(const IJsObject& footer, const char* key) const;
    Action ReadAction(const IJsObject& action) const;
    static Task<> RunAsync(Action action, QString failureMessage, QQuickItem* anchor);

    const QString owner_;
    const char* const menuKey_;
    const char* const actionKey_;
    const QString actionName_;
    std::shared_ptr<ImageButtonExModel> menuButton_;
    std::shared_ptr<ImageButtonExModel> actionButton_;
    /// The latest menu and action, shared with the buttons' actions, which read them at the tap. The buttons keep
    /// one action each for life, so that an update that brings new functions for the same buttons changes nothing.
    std::shared_ptr<std::shared_ptr<IJsObject>> menuItems_ = std::make_shared<std::shared_ptr<IJsObject>>();
    std::shared_ptr<Action> action_ = std::make_shared<Action>();
    const ThreadAffinity thread_;
};

} // namespace Korvid
