/*
 * Keeps a page's props and options inside its navigation URI. Each setter checks the size, builds
 * a new URI from the current one, reads the stored values back out of it and passes it to
 * ChangeUri, which swaps it in and tells the navigation. The constructor reads its URI the same
 * way but tells the navigation nothing.
 */
#include "ui/pages/frame/host/PageAddress.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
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

/// Of a page's props or its options. Both ride in its address, which is encoded and parsed again at each change and
/// kept in the preserved state, on the UI thread: a page is handed ids and loads the rest.
constexpr qsizetype MaxAddressValues = 10'000;

/// Counts down `budget` by the values in `value`, and stops below zero.
void Spend(const Value& value, qsizetype& budget) {
    // A list or map costs one for itself plus its contents, so [1, 2, 3] costs 4. The comma in the
    // conditions below spends first and tests afterwards, which ends the walk through a huge value
    // once the budget is gone.
    --budget;
    if (value.IsList()) {
        for (const Value& item : value.AsList())
            if (Spend(item, budget), budget < 0)
                return;
    } else if (value.IsMap()) {
        for (const auto& [name, member] : value.AsMap())
            if (Spend(member, budget), budget < 0)
                return;
    }
}

// The outer map is free: {a: 1, b: [2, 3]} costs 1 + 3 = 4. Exactly 10,000 values leave a budget
// of 0 and pass; one more makes it -1 and throws.
void RequireFitsAddress(const ValueMap& values, const char* what) {
    qsizetype budget = MaxAddressValues;
    for (const auto& [name, member] : values)
        if (Spend(member, budget), budget < 0)
            throw JsApiInvalidUsageException(Format("The page's {} hold more than {} values, more than its address "
                                                    "carries. Hand the page ids and let it load the rest.",
                                                    what, MaxAddressValues));
}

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
    RequireFitsAddress(next, "options");
    NavigationUriBuilder builder(Uri());
    NavigationUriCustomizingPage::SetOptions(builder, next);
    const Korvid::NavigationUri newUri = builder.Create();
    // Throws on an unreadable target, so it has to run before ChangeUri, while the URI and the
    // preserved state are still the old ones.
    SetOptionsValue(OptionsOf(newUri));
    ChangeUri(newUri);
    if (Service::PreserveViewService.IsSet()) {
        // Not awaited: SetOptions may return before the view state is stored.
        Detach(Service::PreserveViewService->StoreViewStateAsync(NavigationUtils::GetIdentity(newUri), newUri, {}, {}));
    }
}

void PageAddress::SetProps(ValueMap props) {
    thread_.Check();
    RequireFitsAddress(props, "props");
    NavigationUriBuilder builder(Uri());
    NavigationUriCustomizingPage::SetProps(builder, props);
    const Korvid::NavigationUri newUri = builder.Create();
    props_ = NavigationUriCustomizingPage::GetProps(newUri);
    ChangeUri(newUri);
}

void PageAddress::Replace(std::optional<ValueMap> props, std::optional<ValueMap> options) {
    thread_.Check();
    if (props)
        RequireFitsAddress(*props, "props");
    if (options) {
        RequireFitsAddress(*options, "options");
        // The result is dropped. The call is there to throw on an unreadable element target before
        // SetProps below has changed the URI.
        PageOptions::GetTargetElementId(*options);
    }
    if (props)
        SetProps(std::move(*props));
    if (options)
        SetOptions(std::move(*options), false);
}

ValueMap PageAddress::OptionsWithTargetTab(const QString& tabId) const {
    thread_.Check();
    ValueMap options = Options();
    if (Service::PreserveViewService.IsSet()) {
        // Options {a: 1, b: 2} with a preserved {b: 3} give {a: 1, b: 3}. The merge is made on a
        // copy, so the page's own options stay as they are.
        if (const auto preserved = Service::PreserveViewService->RestoreViewState(NavigationUtils::GetIdentity(Uri())))
            options = DictionaryUtils::Merge(options, *preserved);
    }
    return PageTargets::WithTargetTab(options, tabId);
}

void PageAddress::SetOptionsValue(ValueMap options) {
    // Both ids must be read before the options are moved away below.
    const QString tabId = PageOptions::GetTargetTabId(options);
    const QString elementId = PageOptions::GetTargetElementId(options);
    options_.Set(std::move(options));
    targetTabId_.Set(tabId);
    targetElementId_.Set(elementId);
}

void PageAddress::ChangeUri(Korvid::NavigationUri newUri) {
    // Taken before the change because the navigation gets the old URI along with the new one.
    const Korvid::NavigationUri old = Uri();
    uri_.Set(newUri);
    if (Service::Navigation.IsSet())
        Service::Navigation->UpdateNavigationUri(old, std::move(newUri));
}

} // namespace Korvid
