#include "screens/signin/status/ErrorUiViewModel.h"

#include "foundation/texts/Texts.h"
#include "framework/commands/Commands.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(ErrorUiViewModel, "Tambrel.Screens", "ErrorUi");

namespace {

std::shared_ptr<ImageButtonExViewModel> LogoutButtonFor(std::function<Task<>()> logout, bool isVisible) {
    auto model = Make<ImageButtonExModel>();
    model->SetId(u"button_logout"_s);
    model->SetCaption(Texts::General("Logout"));
    model->SetIsVisible(isVisible);
    model->SetCommand(MakeCommand(std::move(logout)));
    return Make<ImageButtonExViewModel>(std::move(model));
}

} // namespace

ErrorUiViewModel::ErrorUiViewModel(std::function<Task<>()> logout, std::shared_ptr<BannerViewModel> banner,
                                   ErrorTexts texts, std::function<void()> retry, bool isLogoutButtonVisible)
    : header_(std::move(texts.Header)),
      description_(std::move(texts.Description)),
      retryCaption_(std::move(texts.RetryCaption)),
      retryCommand_(retry ? MakeCommand(std::move(retry)) : nullptr),
      logoutButton_(LogoutButtonFor(std::move(logout), isLogoutButtonVisible)) {
    SetBanner(std::move(banner));
}

} // namespace Korvid
