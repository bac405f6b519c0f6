#pragma once

#include "auth/user/LoginOption.h"
#include "framework/collections/ListProperties.h"
#include "screens/signin/container/ContainerContentViewModelBase.h"
#include "ui/controls/image_button/ImageButtonExViewModel.h"

namespace Korvid {

/// The first screen of a sign-in: one button per identity provider. Belongs to the UI thread.
class ProviderSelectionViewModel : public ContainerContentViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// In the order of the options.
    DERIVED_LIST(ImageButtonExViewModel, ListOfButtons, buttons_)
    DERIVED_PROPERTY(bool, IsSendReportButtonVisible, isSendReportButtonVisible_)

public:
    using Callback = std::function<void(LoginOption)>;

    ProviderSelectionViewModel(bool isSendReportButtonVisible, std::shared_ptr<BannerViewModel> banner,
                               const QList<LoginOption>& options, Callback loginOptionClicked);

    static std::shared_ptr<ImageButtonExViewModel> GetButtonForLoginOption(LoginOption option, Callback clicked);
    /// The provider's logo; an unknown provider gets the one of the CRM.
    static QString GetButtonIcon(const QString& providerId);

private:
    const bool isSendReportButtonVisible_;
    QList<std::shared_ptr<ImageButtonExViewModel>> buttons_;
};

} // namespace Korvid
