#include "ui/pages/segments/fab/FloatingActionButtonViewModel.h"

#include "foundation/services/Service.h"
#include "framework/commands/Commands.h"
#include "navigation/IViewServices.h"
#include "ui/menus/items/NativePopupMenuItemModel.h"
#include "ui/pages/segments/actions/ContextActionsModel.h"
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

std::shared_ptr<ICommand> FloatingActionButtonAdapter::CommandOf(const ButtonAction&) {
    return Quillmark::MakeCommandOf<QQuickItem*>(
        [model = model_](QQuickItem* view) { return model->RunActionAsync(view); });
}

void FloatingActionButtonViewModel::Update(std::shared_ptr<IContextActionsModel> model) {
    const VisibilityState state = CurrentState();
    if ((state == VisibilityState::Visible || state == VisibilityState::Showing) &&
        ContextActionsModel::ContentEquals(Model().get(), model.get())) {
        SetModel(std::move(model));
        return;
    }
    nextModel_ = std::move(model);
    ApplyState(Model() ? VisibilityState::Hiding : VisibilityState::Hidden);
}

void FloatingActionButtonViewModel::ApplyState(VisibilityState state) {
    if (state == VisibilityState::Hidden) {
        // The hide animation has ended, or nothing was shown: the waiting model comes in.
        SetModel(std::exchange(nextModel_, nullptr));
        state = Model() ? VisibilityState::Showing : VisibilityState::Collapsing;
    }
    SetCurrentState(state);
}

std::shared_ptr<FloatingActionButtonAdapter>
FloatingActionButtonViewModel::GetSecondaryActionButton(const ObjectList<ImageButtonExModel>& buttons) {
    if (buttons.size() < 2)
        return nullptr;
    if (buttons.size() == 2)
        return Make<FloatingActionButtonAdapter>(buttons[1]);
    const ObjectList<ImageButtonExModel> rest = buttons.mid(1);
    auto menu = Make<ImageButtonExModel>();
    menu->SetSource(Icon::Burger);
    menu->SetIsVisible(true);
    menu->SetActionAsync(
        [rest](QQuickItem* anchor) { return Service::ViewServices->DisplayPopupMenu(MenuItemsOf(rest), anchor, {}); });
    return Make<FloatingActionButtonAdapter>(std::move(menu));
}

} // namespace Korvid
