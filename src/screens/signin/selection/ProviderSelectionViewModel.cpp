#include "screens/signin/selection/ProviderSelectionViewModel.h"

#include "foundation/texts/Texts.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/icons/Icon.h"

namespace Korvid {

REGISTER_VIEW(ProviderSelectionViewModel, "Tambrel.Screens", "ProviderSelectionUi");

ProviderSelectionViewModel::ProviderSelectionViewModel(bool isSendReportButtonVisible,
                                                       std::shared_ptr<BannerViewModel> banner,
                                                       const QList<LoginOption>& options, Callback loginOptionClicked)
    : isSendReportButtonVisible_(isSendReportButtonVisible) {
    SetBanner(std::move(banner));
    for (const LoginOption& option : options)
        buttons_.append(GetButtonForLoginOption(option, loginOptionClicked));
}

std::shared_ptr<ImageButtonExViewModel> ProviderSelectionViewModel::GetButtonForLoginOption(LoginOption option,
                                                                                            Callback clicked) {
    auto model = Make<ImageButtonExModel>();
    model->SetId(option.ProviderId);
    model->SetCaption(option.DisplayName);
    model->SetSource(GetButtonIcon(option.ProviderId));
    model->SetIsVisible(true);
    model->SetActionAsync([option = std::move(option), clicked = std::move(clicked)](QQuickItem*) {
        clicked(option);
        return Task<>();
    });
    auto button = Make<ImageButtonExViewModel>(std::move(model));
    button->SetHeading(Texts::General("LoginButtonPrefix"));
    return button;
}

QString ProviderSelectionViewModel::GetButtonIcon(const QString& providerId) {
    return providerId == u"azureAd" ? QString(Icon::MicrosoftLogin) : QString(Icon::SalesforceLogin);
}

} // namespace Korvid
