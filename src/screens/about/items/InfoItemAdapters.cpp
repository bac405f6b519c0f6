/*
 * Turns information records into the adapters that the views show. GetGroups walks the groups and
 * GetObject picks the adapter by the record's dynamic type. A library's adapter also runs a
 * selection dialog: its constructor pairs each option with a command, and ShowNavigatePopupAsync
 * has the owner show the options and runs the command of the chosen one.
 */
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
// The information page registers a different view for this adapter under a key of its own.
REGISTER_VIEW(ApplicationInfoLibraryItemAdapter, "Tambrel.Screens", "LibraryCardView");

ApplicationInfoLibraryItemAdapter::ApplicationInfoLibraryItemAdapter(IInfoItemOwner& owner,
                                                                     ApplicationInfoLibraryItem item)
    : owner_(owner), item_(std::move(item)) {
    // Fixed now: the item's values do not change.
    const auto option = [](const char* caption, QString id, bool isCancel) {
        // The captions are looked up once, at construction, whereas the dialog's title is looked
        // up at each showing.
        return DialogOption{.Caption = Texts::General(caption),
                            .Id = std::move(id),
                            .Color = ColorStyle::Primary,
                            .IsCancel = isCancel};
    };
    // An item with a licence but no project page gets two options, "licence" and "cancel".
    if (HasPage())
        options_.append({option("InfoItem_VisitProjectPage", u"visitProjectPage"_s, false), NavigateWebPageCommand()});
    if (HasLicence())
        options_.append({option("InfoItem_ReadLicense", u"licence"_s, false), OpenLicenseCommand()});
    // Has no command, so choosing it ends the dialog and runs nothing.
    options_.append({option("Cancel", u"cancel"_s, true), nullptr});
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
    // The dialog returns an option, not a position, so the id finds the command again: "licence"
    // runs OpenLicenseCommand. The ids must therefore stay distinct within the list.
    for (const InfoItemOption& option : options_) {
        if (option.Option.Id == chosen->Id && option.Command)
            co_await option.Command->ExecuteAsync();
    }
}

namespace InfoItemAdapters {

// The adapter gets a copy of the record. A null item fails every cast and ends in the exception,
// which then names "null".
std::shared_ptr<ApplicationInfoItemBaseAdapter> GetObject(IInfoItemOwner& owner,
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

// Keeps the order of groups and items, and an empty group still gets its adapter. One item without
// an adapter makes the whole call throw.
ObjectList<ApplicationInfoItemGroupAdapter> GetGroups(IInfoItemOwner& owner,
                                                      const QList<ApplicationInfoItemGroup>& groups) {
    ObjectList<ApplicationInfoItemGroupAdapter> adapters;
    for (const ApplicationInfoItemGroup& group : groups) {
        ObjectList<ApplicationInfoItemBaseAdapter> items;
        for (const std::shared_ptr<ApplicationInfoItemBase>& item : group.InfoItems)
            items.append(GetObject(owner, item));
        adapters.append(Make<ApplicationInfoItemGroupAdapter>(group.Description, std::move(items)));
    }
    return adapters;
}

} // namespace InfoItemAdapters

} // namespace Korvid
