#include "ui/pages/frame/views/CustomPageViewModel.h"

#include "foundation/services/Service.h"
#include "navigation/pages/NavigationUriCustomizingPage.h"
#include "ui/pages/frame/factory/IUiPageFactory.h"

namespace Korvid {

CustomPageViewModel::CustomPageViewModel(std::shared_ptr<ICustomPageModel> host) : host_(std::move(host)) {}

std::shared_ptr<ObservableObject> CustomPageViewModel::ComputePageViewModel() {
    const auto model = host_->Model();
    return model ? Service::UiPageFactory->GetPageViewModel(Shared(this), model) : nullptr;
}

Korvid::ActionBeforeClose CustomPageViewModel::ActionBeforeClose() const {
    // The host's guard is read at each call: a copy taken now would be that of a model that a later update replaces.
    return [host = std::weak_ptr<ICustomPageModel>(host_)]() -> Task<bool> {
        const auto current = host.lock();
        const auto guard = current ? current->ActionBeforeClose() : nullptr;
        return guard ? guard() : TaskFromResult(true);
    };
}

void CustomPageViewModel::SetNavigationParameter(const Korvid::NavigationUri& uri) {
    host_->SetOptions(uri.ActionSpecificState(), true);
    host_->SetProps(NavigationUriCustomizingPage::GetProps(uri), true);
}

} // namespace Korvid
