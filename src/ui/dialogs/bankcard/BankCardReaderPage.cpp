#include "ui/dialogs/bankcard/BankCardReaderPage.h"

#include "foundation/services/Service.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/overlays/NavigationHelper.h"

namespace Korvid {

REGISTER_VIEW(BankCardReaderPage, "Tambrel.Dialogs", "BankCardReaderView");

BankCardReaderPage::BankCardReaderPage() {
    const auto context = Make<PageContext>();
    context->SetBackButtonType(BackButtonType::Close);
    SetContext(context);
}

void BankCardReaderPage::Bind(std::shared_ptr<BankCardReaderViewModel> model) {
    Context()->SetActionBeforeClose(model ? model->ActionBeforeClose() : CloseGuard());
    SetModel(std::move(model));
}

Task<> BankCardReaderPage::ShowDialogAsync() {
    const auto self = Shared(this);
    const auto model = Model();
    if (model)
        Detach(model->OnAppearingHandlerAsync());
    co_await Service::NavigationHelper->PushModalAsync(
        self, {.WaitForClose = true,
               .Animate = true,
               .Settings = {.LockToOrientation = Orientation::Portrait, .ForceAwake = true}});
    // The next dialog may find the readers free.
    if (model)
        co_await model->OnDisappearingHandlerAsync();
}

Task<> BankCardReaderPage::CloseDialogAsync() {
    return Service::NavigationHelper->CloseModalAsync(Shared(this));
}

bool BankCardReaderPage::HandleBackButton() {
    Detach(LeaveAsync());
    return true;
}

Task<> BankCardReaderPage::LeaveAsync() {
    const auto self = Shared(this);
    if (co_await Context()->MayCloseAsync())
        co_await CloseDialogAsync();
}

} // namespace Korvid
