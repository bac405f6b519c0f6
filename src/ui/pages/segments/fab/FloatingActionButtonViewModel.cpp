/*
 * Decides what the second round button does and links taps to the button models. A menu button's
 * items come from MenuItemsOf, and a tap on such an item, like a tap on a round button, ends in
 * RunActionAsync of the button model behind it.
 */
#include "ui/pages/segments/fab/FloatingActionButtonViewModel.h"

#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/commands/Commands.h"
#include "navigation/IViewServices.h"
#include "ui/menus/items/NativePopupMenuItemModel.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {

REGISTER_VIEW(FloatingActionButtonViewModel, "Tambrel.Pages", "FloatingActionButtonView");

namespace {

QList<std::shared_ptr<PopupMenuItemModelBase>> MenuItemsOf(const ObjectList<ImageButtonExModel>& buttons) {
    QList<std::shared_ptr<PopupMenuItemModelBase>> items;
    for (const auto& button : buttons) {
        items.append(Make<NativePopupMenuItemModel>(NativePopupItem{
            .Id = button->Id(),
            .Caption = button->Caption(),
            .IconName = button->Source(),
            .ActionAsync = [button] { return button->RunActionAsync(nullptr); },
            .Color = button->ColorStyle(),
        }));
    }
    return items;
}

} // namespace

// The command asks the model at each tap instead of holding the action passed in. It captures the
// model and not the adapter, so it stays usable when the adapter is gone.
std::shared_ptr<ICommand> FloatingActionButtonAdapter::CommandOf(const ButtonAction&) {
    return Quillmark::MakeCommandOf<QQuickItem*>(
        [model = model_](QQuickItem* view) { return model->RunActionAsync(view); });
}

std::shared_ptr<FloatingActionButtonAdapter>
FloatingActionButtonViewModel::GetSecondaryActionButton(const ObjectList<ImageButtonExModel>& buttons) {
    if (buttons.size() < 2)
        return nullptr;
    if (buttons.size() == 2)
        return Make<FloatingActionButtonAdapter>(buttons[1]);
    // With four buttons the menu takes those at 1 to 3, as the one at 0 is the primary button.
    const ObjectList<ImageButtonExModel> rest = buttons.mid(1);
    auto menu = Make<ImageButtonExModel>();
    menu->SetSource(Icon::Burger);
    menu->SetCaption(Texts::General(u"More"_s));
    menu->SetIsVisible(true);
    // The items are built at each tap, so they show the captions and icons that the buttons have
    // by then.
    menu->SetActionAsync([rest](QQuickItem* anchor) {
        return Service::ViewServices->DisplayPopupMenuAsync(MenuItemsOf(rest), anchor, {});
    });
    return Make<FloatingActionButtonAdapter>(std::move(menu));
}

} // namespace Korvid
