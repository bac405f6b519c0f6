/*
 * Turns a script's footer properties into the texts, colours, visibility and commands of two
 * buttons. Update reads the properties and hands each side to its own method, which fills the side
 * only when there is something usable to show. The commands don't hold a script function
 * themselves: they share a holder with the model and read it when tapped. An update therefore
 * swaps the function in the holder and leaves the command object alone, unless the right side
 * changes between action and menu.
 */
#include "ui/pages/segments/footers/ActionFooterModel.h"

#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/commands/Commands.h"
#include "framework/observables/ChangeBatch.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/IJsObject.h"
#include "ui/pages/segments/footers/FooterAction.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/menu_containers/MenuPlacement.h"

namespace Korvid {

REGISTER_VIEW(ActionFooterViewModel, "Tambrel.Pages", "ActionFooterView");

namespace {

/// The caption, colour and function of a side, when it has a caption that is not blank and a function.
struct UsableAction {
    QString Caption;
    ColorStyle Color;
    JsObjectPtr Function;
};

// A null action gives no value, and so does a caption of spaces only. The trimming is just for
// that test: the caption is passed on with its spaces.
std::optional<UsableAction> ReadAction(const IJsObject* action) {
    if (!action)
        return std::nullopt;
    const auto caption = action->GetOr("caption", QString());
    const JsObjectPtr function = action->Get<JsFunctionPtr>("actionAsync");
    if (caption.trimmed().isEmpty() || !function)
        return std::nullopt;
    return UsableAction{caption, ParseColorStyle(action->GetOr("colorStyle", QString()), ColorStyle::Primary),
                        function};
}

// The holder is read at the tap and not here, so a command made for one function runs the one that
// a later update put there.
std::shared_ptr<ICommand> CommandOf(std::shared_ptr<JsObjectPtr> function, QString location) {
    return Quillmark::MakeCommand([function, location] { return RunFooterActionAsync(*function, location); });
}

std::shared_ptr<ICommand> MenuCommandOf(std::shared_ptr<JsObjectPtr> menuItems) {
    return Quillmark::MakeCommandOf<QQuickItem*>([menuItems](QQuickItem* anchor) {
        return Service::ViewServices->DisplayPopupMenuFromJsObjectAsync(
            *menuItems, anchor, PositioningConstants::RightAlignedBottomPreferred);
    });
}

} // namespace

void ActionFooterModel::Update(const IJsObject& props) {
    // These two locals keep the script objects alive while the raw pointers to them are in use
    // below.
    const JsObjectPtr left = props.Get<JsObjectPtr>("leftAction");
    const JsObjectPtr right = props.Get<JsObjectPtr>("rightAction");
    const ChangeBatch batch;
    UpdateLeft(left.get());
    UpdateRight(right.get(), props.Get<JsObjectPtr>("menuItems"));
}

void ActionFooterModel::UpdateLeft(const IJsObject* action) {
    const auto usable = ReadAction(action);
    SetIsLeftActionVisible(usable.has_value());
    if (!usable)
        return;
    SetLeftActionText(usable->Caption);
    SetLeftColor(usable->Color);
    *leftFunction_ = usable->Function;
    // Only the first usable action makes a command; later ones reach it through the holder.
    if (!LeftAction())
        SetLeftAction(CommandOf(leftFunction_, u"ActionFooter.leftAction"_s));
}

// A given action takes precedence over menu items. Each early return leaves isRightAMenu_ as it
// was, so that the flag goes on describing the command that the side still holds.
void ActionFooterModel::UpdateRight(const IJsObject* action, std::shared_ptr<IJsObject> menuItems) {
    if (action) {
        // A right action that cannot be used hides the button, menu items or not.
        const auto usable = ReadAction(action);
        SetIsRightActionVisible(usable.has_value());
        if (!usable)
            return;
        SetRightActionText(usable->Caption);
        SetRightColor(usable->Color);
        *rightFunction_ = usable->Function;
        // The exchange has to come first, since the flag must be cleared even when a command
        // exists. After a menu it yields true and the command is replaced; after another action it
        // yields false and the command stays.
        if (std::exchange(isRightAMenu_, false) || !RightAction())
            SetRightAction(CommandOf(rightFunction_, u"ActionFooter.rightAction"_s));
        return;
    }
    SetIsRightActionVisible(menuItems != nullptr);
    if (!menuItems)
        return;
    SetRightActionText(Texts::General(u"More"_s));
    SetRightColor(ColorStyle::Primary);
    *menuItems_ = std::move(menuItems);
    if (!std::exchange(isRightAMenu_, true) || !RightAction())
        SetRightAction(MenuCommandOf(menuItems_));
}

ActionFooterViewModel::ActionFooterViewModel(std::shared_ptr<ActionFooterModel> model)
    : model_(std::move(model)), command_(Quillmark::MakeCommand([] {}, [] { return false; })) {}

} // namespace Korvid
