#include "ui/pages/frame/host/PageAddress.h"

#include "foundation/services/Service.h"
#include "foundation/utilities/DictionaryUtils.h"
#include "navigation/INavigationManager.h"
#include "navigation/pages/NavigationUriCustomizingPage.h"
#include "navigation/preserved/IPreserveViewService.h"
#include "navigation/uris/NavigationUtils.h"
#include "ui/pages/frame/host/PageOptions.h"
#include "ui/pages/frame/host/PageTargets.h"

namespace Korvid {

namespace {

ValueMap OptionsOf(const NavigationUri& uri) {
    return PageOptions::WithPageFilter(PageOptions::ConvertJsDictionary(NavigationUriCustomizingPage::GetOptions(uri)));
}

} // namespace

PageAddress::PageAddress(ObservableObject* owner, Korvid::NavigationUri uri)
    : uri_(PropertyIdentity(owner, "NavigationUri"), std::move(uri)),
      options_(PropertyIdentity(owner, "Options")),
      targetTabId_(PropertyIdentity(owner, "TargetTabId")),
      targetElementId_(PropertyIdentity(owner, "TargetElementId")) {
    props_ = NavigationUriCustomizingPage::GetProps(Uri());
    SetOptionsValue(OptionsOf(Uri()));
}

void PageAddress::SetOptions(ValueMap options, bool merge) {
    thread_.Check();
    const ValueMap next = merge ? DictionaryUtils::Merge(Options(), options) : std::move(options);
    NavigationUriBuilder builder(Uri());
    NavigationUriCustomizingPage::SetOptions(builder, next);
    const Korvid::NavigationUri newUri = builder.Create();
    SetOptionsValue(OptionsOf(newUri));
    ChangeUri(newUri);
    if (Service::PreserveViewService.IsSet()) {
        Detach(Service::PreserveViewService->StoreViewStateAsync(NavigationUtils::GetIdentity(newUri), newUri, {}, {}));
    }
}

void PageAddress::SetProps(ValueMap props) {
    thread_.Check();
    NavigationUriBuilder builder(Uri());
    NavigationUriCustomizingPage::SetProps(builder, props);
    const Korvid::NavigationUri newUri = builder.Create();
    props_ = NavigationUriCustomizingPage::GetProps(newUri);
    ChangeUri(newUri);
}

ValueMap PageAddress::OptionsWithTargetTab(const QString& tabId) const {
    thread_.Check();
    ValueMap options = Options();
    if (Service::PreserveViewService.IsSet()) {
        if (const auto preserved = Service::PreserveViewService->RestoreViewState(NavigationUtils::GetIdentity(Uri())))
            options = DictionaryUtils::Merge(options, *preserved);
    }
    return PageTargets::WithTargetTab(options, tabId);
}

void PageAddress::SetOptionsValue(ValueMap options) {
    const QString tabId = PageOptions::GetTargetTabId(options);
    const QString elementId = PageOptions::GetTargetElementId(options);
    options_.Set(std::move(options));
    targetTabId_.Set(tabId);
    targetElementId_.Set(elementId);
}

void PageAddress::ChangeUri(Korvid::NavigationUri newUri) {
    const Korvid::NavigationUri old = Uri();
    uri_.Set(newUri);
    if (Service::Navigation.IsSet())
        Service::Navigation->UpdateNavigationUri(old, std::move(newUri));
}

} // namespace Korvid
