/*
 * Updates a details page from its script structure: header, footer and element style. Everything
 * is read into a Definition first, then the base page updates itself, and only then is the
 * Definition applied. The header and footer factories decide whether the present model is kept or
 * replaced, and this class stores what they return.
 */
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
    // Keeps the page alive until the update has resumed and applied its Definition.
    const auto self = Shared(this);
    // Must come before the base update, which takes the structure by move. It also lets a
    // malformed header or footer throw while the page is still unchanged.
    const Definition definition = Read(*intrinsicPageStructure->GetOrEmpty("props"));
    co_await BasePageModel::DoUpdateAsync(std::move(intrinsicPageStructure), std::move(pageInitialized));
    Apply(definition);
}

DetailsPageModel::Definition DetailsPageModel::Read(const IJsObject& props) {
    return {.Header = Service::UiPageHeaderFactory->ReadPageHeader(props.Get<JsObjectPtr>("header")),
            .Footer = Service::UiPageFooterFactory->ReadPageFooter(props.Get<JsObjectPtr>("footer")),
            .Style = ParseElementStyle(props.GetOr("elementStyle", QString()))};
}

void DetailsPageModel::Apply(const Definition& definition) {
    // Passes the present header so that one of the same kind is updated in place, which keeps its
    // view-model too.
    const auto headerModel =
        Service::UiPageHeaderFactory->ApplyPageHeader(HeaderModel(), definition.Header, Shared(this));
    {
        // Publishes the header and its minimizable flag together; without a header the flag is
        // false.
        const ChangeBatch batch;
        SetHeaderModel(headerModel);
        SetMinimizable(headerModel && headerModel->Minimizable());
    }

    // The factory keeps the footer while its kind stays.
    const std::shared_ptr<IPageFooterModel> current = FooterModel();
    const auto footerModel = std::dynamic_pointer_cast<IBaseFooterModel>(
        Service::UiPageFooterFactory->ApplyPageFooter(current, definition.Footer));
    // A footer updated in place comes back as the same pointer and needs no new assignment. A null
    // result leaves the present footer where it is.
    if (footerModel && footerModel != FooterModel())
        SetFooterModel(footerModel);

    SetElementStyle(definition.Style);
}

} // namespace Korvid
