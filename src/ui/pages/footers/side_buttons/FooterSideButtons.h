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
    /// `Owner` names the footer in messages, `MenuKey` and `ActionKey` are its script keys, `ActionName` names the
    /// action button in messages ("rightButton").
    struct Keys {
        QString Owner;
        const char* MenuKey;
        const char* ActionKey;
        QString ActionName;
    };

    struct Action {
        QString Caption;
        QString Icon;
        JsFunctionPtr ActionAsync;
        std::shared_ptr<IJsObject> MenuItems;
    };

    /// What the footer's two keys say, read whole before any of it is applied.
    struct Definition {
        QString MenuCaption;
        std::shared_ptr<IJsObject> MenuItems;
        FooterSideButtons::Action Action;
    };

    explicit FooterSideButtons(Keys keys);

    /// Throws JsApiInvalidUsageException for a key that is missing, and for an action with both `actionAsync` and
    /// `menuItems`.
    static Definition Read(const Keys& keys, const IJsObject& footer);
    /// Without `actionAsync` or `menuItems` the action button does nothing, with a warning in the log.
    void Apply(const Definition& definition);

    const Keys& ScriptKeys() const { return keys_; }

    /// Null before the first update.
    const std::shared_ptr<ImageButtonExModel>& MenuButton() const { return menuButton_; }
    const std::shared_ptr<ImageButtonExModel>& ActionButton() const { return actionButton_; }

private:
    static Task<> RunAsync(Action action, QString failureMessage, QQuickItem* anchor);

    const Keys keys_;
    std::shared_ptr<ImageButtonExModel> menuButton_;
    std::shared_ptr<ImageButtonExModel> actionButton_;
    /// The latest menu and action, shared with the buttons' actions, which read them at the tap. The buttons keep
    /// one action each for life, so that an update that brings new functions for the same buttons changes nothing.
    std::shared_ptr<std::shared_ptr<IJsObject>> menuItems_ = std::make_shared<std::shared_ptr<IJsObject>>();
    std::shared_ptr<Action> action_ = std::make_shared<Action>();
    const ThreadAffinity thread_;
};

} // namespace Korvid
