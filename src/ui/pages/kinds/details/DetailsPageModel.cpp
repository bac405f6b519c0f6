#include "ui/pages/kinds/details/DetailsPageModel.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "framework/observables/ChangeBatch.h"
#include "scripting/objects/IJsObject.h"
#include "ui/pages/footers/IUiPageFooterFactory.h"
#include "ui/pages/footers/base/IBaseFooterModel.h"
#include "ui/pages/headers/IUiPageHeaderFactory.h"
#include "ui/pages/headers/abstract/IPageHeaderModel.h"

namespace Korvid {

DetailsPageModel::DetailsPageModel(const IJsObject& intrinsicPageStructure, Korvid::NavigationUri navigationUri)
    : BasePageModel(intrinsicPageStructure, std::move(navigationUri)) {
    SetAreTabsSwipeable(Service::DeviceConfiguration->Idiom() != FormFactor::Desktop);
}

Task<> DetailsPageModel::DoUpdateAsync(JsObjectPtr intrinsicPageStructure, Task<> pageInitialized) {
    const auto self = Shared(this);
    Init(*intrinsicPageStructure->GetOrEmpty("props"));
    co_await BasePageModel::DoUpdateAsync(std::move(intrinsicPageStructure), std::move(pageInitialized));
}

void DetailsPageModel::Init(const IJsObject& props) {
    const JsObjectPtr header = props.Get<JsObjectPtr>("header");
    const JsObjectPtr footer = props.Get<JsObjectPtr>("footer");
    const Value elementStyle = props.GetProperty("elementStyle");

    const auto headerModel =
        Service::UiPageHeaderFactory->CreateOrUpdatePageHeaderModel(HeaderModel(), header, Shared(this));
    {
        const ChangeBatch batch;
        SetHeaderModel(headerModel);
        SetMinimizable(headerModel && headerModel->Minimizable());
    }

    // The factory keeps the footer while its kind stays; a footer that cannot be applied leaves the rest as it was.
    const std::shared_ptr<IPageFooterModel> current = FooterModel();
    const auto footerModel = std::dynamic_pointer_cast<IBaseFooterModel>(
        Service::UiPageFooterFactory->CreateOrUpdatePageFooterModel(current, footer));
    if (footerModel && footerModel != FooterModel())
        SetFooterModel(footerModel);

    SetElementStyle(ParseElementStyle(elementStyle.StringOr()));
}

} // namespace Korvid
