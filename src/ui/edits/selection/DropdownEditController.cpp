/*
 * Runs the life of one option list, from the request through the awaited opening to the choice or
 * the closing. A set menu_ means the list is open, and list_ and the two subscriptions are set and
 * dropped along with it. While settingInProgress_ is set, further requests to open or close are
 * ignored. The edit's view-model is told of the focus once the list is open and again when it has
 * gone.
 */
#include "ui/edits/selection/DropdownEditController.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "navigation/IViewServices.h"
#include "ui/edits/frame/EditFrameSupport.h"

namespace Korvid {

DropdownEditController::DropdownEditController(QObject* parent) : QObject(parent) {}

// Works on the menu directly, because close() does nothing while an opening or closing is under
// way. An opening still awaited finds its QPointer null and closes the menu itself.
DropdownEditController::~DropdownEditController() {
    if (menu_)
        Detach(menu_->CloseAsync());
    if (viewModel_)
        viewModel_->OnFocusChanged(false);
}

void DropdownEditController::SetViewModel(SelectionDropdownViewModel* viewModel) {
    thread_.Check();
    if (viewModel_.get() == viewModel)
        return;
    // An open list closes rather than showing another edit's options: the edit it was opened for gives up its focus.
    close();
    viewModel_ = viewModel ? Shared(viewModel) : nullptr;
    Q_EMIT viewModelChanged();
}

void DropdownEditController::ToggleImpl() {
    thread_.Check();
    if (menu_)
        close();
    else
        open();
}

void DropdownEditController::OpenImpl() {
    thread_.Check();
    if (settingInProgress_ || menu_ || !viewModel_ || viewModel_->ReadOnly())
        return;
    Detach(OpenAsync());
}

void DropdownEditController::CloseImpl() {
    thread_.Check();
    if (settingInProgress_ || !menu_)
        return;
    Detach(CloseAsync());
}

Task<> DropdownEditController::OpenAsync() {
    // Set before anything is awaited, and cleared on every way out, so that a failed opening does not lock the list.
    settingInProgress_ = true;
    // The controller may be destroyed during the wait, so no member may be touched afterwards
    // until this pointer has been tested.
    const QPointer<DropdownEditController> self = this;
    const auto viewModel = viewModel_;
    auto list = Make<DropdownOptionsViewModel>(viewModel);
    std::shared_ptr<IDropdownMenu> menu;
    try {
        menu = co_await Service::ViewServices->ShowDropdownAsync(list, Anchor(), [self](QPointF point) {
            if (self)
                self->OnPressBeside(point);
        });
    } catch (const std::exception& error) {
        Log::LogError("The option list of the edit '{}' could not be opened: {}", viewModel->Edit()->Caption(),
                      error.what());
    }
    // Nobody is left to own a menu that arrives now, so it is closed here instead of staying on
    // screen.
    if (!self) {
        if (menu)
            Detach(menu->CloseAsync());
        co_return;
    }
    settingInProgress_ = false;
    if (!menu)
        co_return;
    menu_ = std::move(menu);
    list_ = std::move(list);
    chosen_ = list_->Chosen.Subscribe([this](const SelectionOptionPtr& option) { OnChosen(option); });
    // The raw pointer serves only as an identity to compare with menu_; it is not dereferenced.
    menuClosed_ = menu_->Closed.Subscribe([this, closed = menu_.get()] { OnMenuClosed(closed); });
    viewModel->OnFocusChanged(true);
    Q_EMIT isOpenChanged();
}

Task<> DropdownEditController::CloseAsync() {
    settingInProgress_ = true;
    const QPointer<DropdownEditController> self = this;
    // A copy, since SetViewModel may replace the member during the wait and the focus belongs to
    // the edit the list was opened for.
    const auto viewModel = viewModel_;
    // Emptying menu_ and dropping the subscriptions before the wait keeps the menu's own Closed
    // event from running OnMenuClosed for a closing that is already handled here.
    const auto menu = std::exchange(menu_, nullptr);
    chosen_ = {};
    menuClosed_ = {};
    try {
        co_await menu->CloseAsync();
    } catch (const std::exception& error) {
        Log::LogError("The option list of the edit '{}' could not be closed: {}", viewModel->Edit()->Caption(),
                      error.what());
    }
    // Comes before the test of self: the edit has to give up its focus even if the controller is
    // gone.
    if (viewModel)
        viewModel->OnFocusChanged(false);
    if (!self)
        co_return;
    list_ = nullptr;
    settingInProgress_ = false;
    Q_EMIT isOpenChanged();
}

void DropdownEditController::OnMenuClosed(const IDropdownMenu* menu) {
    thread_.Check();
    if (menu_.get() != menu)
        return;
    menu_ = nullptr;
    list_ = nullptr;
    chosen_ = {};
    menuClosed_ = {};
    if (viewModel_)
        viewModel_->OnFocusChanged(false);
    Q_EMIT isOpenChanged();
}

void DropdownEditController::MoveHighlightImpl(int step) {
    thread_.Check();
    if (list_)
        list_->MoveHighlight(step);
}

void DropdownEditController::ChooseHighlightedImpl() {
    thread_.Check();
    if (list_)
        list_->ChooseHighlighted();
}

void DropdownEditController::OnPressBeside(QPointF point) {
    thread_.Check();
    // A press on the edit is left to the edit itself; closing here too could let its toggle find
    // no menu and open the list again.
    if (!EditFrameSupport::Covers(edit_, point))
        close();
}

void DropdownEditController::OnChosen(const SelectionOptionPtr& option) {
    thread_.Check();
    const auto viewModel = viewModel_;
    if (!viewModel)
        return close();
    const auto model = viewModel->SelectionModel();
    // A row whose value a render took away meanwhile leaves the list open, showing what is offered now.
    const SelectionOptionPtr offered = model->OfferedOptionFor(option);
    if (!offered)
        return;
    close();
    model->ChooseAsUser(offered);
}

QQuickItem* DropdownEditController::Anchor() const {
    return EditFrameSupport::FrameBox(edit_);
}

} // namespace Korvid
