#include "ui/pages/kinds/list/ListPageModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/values/ValueExcerpt.h"
#include "framework/observables/ChangeBatch.h"
#include "navigation/IViewServices.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/objects/IJsObject.h"
#include "scripting/objects/ScriptLists.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/menus/items/NativePopupMenuItemModel.h"
#include "ui/pages/frame/ICustomPageModel.h"
#include "ui/pages/kinds/list/JsPageFilter.h"

namespace Korvid {

ListPageModel::ListPageModel(const IJsObject& intrinsicPageStructure, Korvid::NavigationUri navigationUri)
    : BasePageModel(intrinsicPageStructure, std::move(navigationUri)) {
    SetElementStyle(Korvid::ElementStyle::Wrapped);
    SetAreTabsSwipeable(true);
}

Task<> ListPageModel::DoUpdateAsync(JsObjectPtr intrinsicPageStructure, Task<> pageInitialized) {
    const auto self = Shared(this);
    Props props = ReadProps(*intrinsicPageStructure->GetOrEmpty("props"));
    co_await BasePageModel::DoUpdateAsync(std::move(intrinsicPageStructure), std::move(pageInitialized));
    ApplyProps(std::move(props));
}

void ListPageModel::ApplyProps(Props props) {
    const ChangeBatch batch;
    SetSummaryText(props.SummaryText);
    SetTitle(props.Title);
    SetMenuItemModels(std::move(props.MenuItems));
}

ListPageModel::Props ListPageModel::ReadProps(const IJsObject& props) {
    // Read as the other page kinds read their texts: a number or an object is refused by name, not shown as nothing.
    std::optional<QString> summaryText, givenTitle;
    props.GetProperties("summaryText", summaryText, "title", givenTitle);
    QString title = givenTitle.value_or(QString());
    MenuItemList items;
    QStringList optionIds;
    const Value current = props.GetOrEmpty("currentFilter")->GetProperty("value");
    // A part of the wrong kind is skipped, so that the rest of the menu stays; the log names it, since the menu
    // would only lack the entry without a word.
    // Named by the id that the page took when it was made, where one of the wrong kind was refused.
    const ScriptLists::ReadPlace page(Id(), {});
    // Only the option's id counts: an option of any filter is the current one when its id is the value.
    const ValueList entries = ScriptLists::Read(props, "filters");
    for (qsizetype index = 0; index < entries.size(); ++index) {
        const QString place = Format("filters[{}]", index);
        const JsObjectPtr filter = AsJsObject(entries[index]);
        if (!filter || filter->IsArray()) {
            ScriptLists::TellSkipped(place, u"an object { type, id, options }"_s, entries[index]);
            continue;
        }
        // An id of the wrong kind counts as missing, as a section's does; a type or a caption of the wrong kind is
        // refused by name rather than taken for an unknown type or a missing caption.
        const QString filterId = ScriptLists::ReadTextOrNone(filter->GetPropertyAsGiven("id"), place + u".id"_s);
        if (const QString type = filter->GetOr("type", QString()); type != u"simpleFilter") {
            // Shown once for the page: every run (each pick, each synchronization) would open the error page again.
            if (reportedFilterTypes_.contains(type)) {
                Log::LogWarn("The list page's {} is of type '{}', which is not supported; only simpleFilter is. It "
                             "is left out of the menu.",
                             place, Excerpt(type));
            } else {
                reportedFilterTypes_.append(type);
                Detach(Service::ViewServices->ShowErrorOnErrorPageAsync(std::make_exception_ptr(
                    JsApiInvalidUsageException(u"Currently only filters of type simpleFilter are supported."_s))));
            }
            continue;
        }
        const Value optionsValue = filter->GetProperty("options");
        // A filter without options offers nothing, which is as much a mistake as options of the wrong kind.
        if (optionsValue.IsNullOrUndefined())
            ScriptLists::TellSkipped(place + u".options"_s, u"an array"_s, optionsValue);
        const ValueList optionEntries = ScriptLists::Read(optionsValue, place + u".options"_s);
        for (qsizetype optionIndex = 0; optionIndex < optionEntries.size(); ++optionIndex) {
            const QString optionPlace = Format("{}.options[{}]", place, optionIndex);
            const JsObjectPtr option = AsJsObject(optionEntries[optionIndex]);
            const QString caption = option ? option->GetOr("caption", QString()) : QString();
            const QString optionId =
                option ? ScriptLists::ReadTextOrNone(option->GetPropertyAsGiven("id"), optionPlace + u".id"_s)
                       : QString();
            if (caption.isEmpty() || optionId.isEmpty()) {
                ScriptLists::TellSkipped(optionPlace, u"an option { id, caption } of two texts that are not empty"_s,
                                         optionEntries[optionIndex]);
                continue;
            }
            optionIds.append(u'\'' + optionId + u'\'');
            const bool isSelected = current.IsString() && current.AsString() == optionId;
            if (isSelected)
                title = caption;
            items.append(CreateMenuItem(filterId, optionId, caption, isSelected));
        }
    }
    // A mistyped id would leave every option unchecked and the page's own title, without a word.
    if (!current.IsNullOrUndefined() && !optionIds.contains(u'\'' + current.ToString() + u'\''))
        Log::LogWarn("The currentFilter of the list page '{}' is {}, which no filter option has; the options are {}",
                     Id(), current.IsString() ? u'\'' + Excerpt(current) + u'\'' : Excerpt(current),
                     optionIds.isEmpty() ? u"none"_s : optionIds.join(u", "_s));
    JsListUtils::VerifyDuplicateIds(items);
    return {.Title = title, .SummaryText = summaryText.value_or(QString()), .MenuItems = std::move(items)};
}

std::shared_ptr<PopupMenuItemModelBase> ListPageModel::CreateMenuItem(const QString& filterId, const QString& optionId,
                                                                      const QString& caption, bool isSelected) {
    NativePopupItem item{.Id = optionId, .Caption = caption};
    item.ActionAsync = [page = std::weak_ptr<ListPageModel>(Shared(this)), filterId, optionId]() -> Task<> {
        if (const auto model = page.lock())
            model->SelectFilterOption(filterId, optionId);
        return {};
    };
    return Make<NativePopupMenuItemModel>(std::move(item), isSelected);
}

void ListPageModel::SelectFilterOption(const QString& filterId, const QString& optionId) {
    if (const auto host = CustomPageModel()) {
        host->SetOptions({{u"filter"_s, Value(std::make_shared<JsPageFilter>(filterId, optionId))}}, true);
        host->UpdatePage(u"ListPageModel"_s);
    }
    // Raised here, after the options and the run were asked for, rather than queued on a background thread: every
    // subscriber belongs to the UI thread and would only hand it back.
    FilterChanged.Raise({filterId, optionId});
}

} // namespace Korvid
