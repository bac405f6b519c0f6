#include "screens/about/items/InfoItemAdapters.h"

#include "foundation/services/IComponentProvider.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/support/TypeName.h"
#include "screens/html_viewer/IHtmlViewerDialogProvider.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(ApplicationInfoKeyValueItemAdapter, "Tambrel.Screens", "KeyValueItemView");
REGISTER_VIEW(ApplicationInfoCustomViewItemAdapter, "Tambrel.Screens", "CustomViewItemView");
REGISTER_VIEW(ApplicationInfoLibraryItemAdapter, "Tambrel.Screens", "LibraryCardView");

ApplicationInfoLibraryItemAdapter::ApplicationInfoLibraryItemAdapter(IInfoItemOwner& owner,
                                                                     ApplicationInfoLibraryItem item)
    : owner_(owner), item_(std::move(item)) {
    // Fixed now: the item's values do not change.
    if (HasPage())
        options_.append({{.Caption = Texts::General(u"InfoItem_VisitProjectPage"_s), .Id = u"visitProjectPage"_s},
                         NavigateWebPageCommand()});
    if (HasLicence())
        options_.append(
            {{.Caption = Texts::General(u"InfoItem_ReadLicense"_s), .Id = u"licence"_s}, OpenLicenseCommand()});
    options_.append({{.Caption = Texts::General(u"Cancel"_s), .Id = u"cancel"_s, .IsCancel = true}, nullptr});
}

Task<> ApplicationInfoLibraryItemAdapter::OpenLicenseAsync() {
    return Service::ComponentProvider->ResolveInstance<IHtmlViewerDialogProvider>()->ShowHtmlViewerDialogAsync(
        item_.LicenseHtmlContent, item_.Title);
}

Task<> ApplicationInfoLibraryItemAdapter::ShowNavigatePopupAsync() {
    QList<DialogOption> options;
    for (const InfoItemOption& option : options_)
        options.append(option.Option);
    const std::optional<DialogOption> chosen =
        co_await owner_.DisplaySelectionDialogAsync(Texts::General(u"InfoItem_BrowseTo"_s, item_.Title), options);
    if (!chosen)
        co_return;
    for (const InfoItemOption& option : options_) {
        if (option.Option.Id == chosen->Id && option.Command)
            co_await option.Command->ExecuteAsync();
    }
}

namespace InfoItemAdapters {

std::shared_ptr<ObservableObject> GetObject(IInfoItemOwner& owner,
                                            const std::shared_ptr<ApplicationInfoItemBase>& item) {
    if (const auto* library = dynamic_cast<const ApplicationInfoLibraryItem*>(item.get()))
        return Make<ApplicationInfoLibraryItemAdapter>(owner, *library);
    if (const auto* keyValue = dynamic_cast<const ApplicationInfoKeyValueItem*>(item.get()))
        return Make<ApplicationInfoKeyValueItemAdapter>(*keyValue);
    if (const auto* custom = dynamic_cast<const ApplicationInfoCustomViewItem*>(item.get()))
        return Make<ApplicationInfoCustomViewItemAdapter>(*custom);
    const ApplicationInfoItemBase* other = item.get();
    throw ArgumentException(Format("No adapter defined for {}!", other ? ShortTypeName(typeid(*other)) : u"null"_s));
}

ObjectList<ApplicationInfoItemGroupAdapter> GetGroups(IInfoItemOwner& owner,
                                                      const QList<ApplicationInfoItemGroup>& groups) {
    ObjectList<ApplicationInfoItemGroupAdapter> adapters;
    for (const ApplicationInfoItemGroup& group : groups) {
        ObjectList<ObservableObject> items;
        for (const std::shared_ptr<ApplicationInfoItemBase>& item : group.InfoItems)
            items.append(GetObject(owner, item));
        adapters.append(Make<ApplicationInfoItemGroupAdapter>(group.Description, std::move(items)));
    }
    return adapters;
}

} // namespace InfoItemAdapters

} // namespace Korvid
