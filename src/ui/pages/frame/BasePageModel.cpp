/*
 * Turns a script's page structure into tabs and keeps the selected tab, the footer and the
 * pending-data callback in step with them. UpdateAsync prepares the callback, awaits DoUpdateAsync
 * and stores the callback last. DoUpdateAsync reads every tab, applies them all and then calls
 * SetTabs. SetTabs, SetFooterModel and a changed selected index pass through
 * SetTabSpecificFooterOptions, which gives the footer the selected tab's info bar and actions. The
 * host is held weakly, and calls meant for it do nothing without one.
 */
#include "ui/pages/frame/BasePageModel.h"

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "framework/errors/Exception.h"
#include "framework/observables/ChangeBatch.h"
#include "framework/tasks/TaskCombinators.h"
#include "navigation/INavigationManager.h"
#include "scripting/objects/CachedJsObject.h"
#include "scripting/objects/ScriptLists.h"
#include "ui/controls/js_lists/JsListUtils.h"
#include "ui/elements/base/ElementModelBase.h"
#include "ui/pages/footers/base/IBaseFooterModel.h"
#include "ui/pages/footers/no_footer/NoFooterModel.h"
#include "ui/pages/frame/ICustomPageModel.h"
#include "ui/pages/segments/tabs/ITabModel.h"
#include "ui/pages/segments/tabs/TabModel.h"

namespace Korvid {

namespace {

// The number 0 gives Stretched and any other number gives Boxed, so 2 is Boxed as well. A value
// that is not a number is read as a string and parsed by name.
Korvid::PageLayout ReadPageLayout(const Value& value) {
    // As a number, the script counts Stretched 0 and Boxed 1.
    if (value.IsNumber())
        return value.AsDouble() == 0 ? PageLayout::Stretched : PageLayout::Boxed;
    return ParsePageLayout(FromScript<QString>(value, u"pageLayout"));
}

/// The tab of `id` among those that the update has not taken yet, taken out of them.
std::shared_ptr<ITabModel> TakeTab(ObjectList<ITabModel>& tabs, const QString& id) {
    for (auto tab = tabs.begin(); tab != tabs.end(); ++tab) {
        if ((*tab)->Id() == id) {
            auto found = *tab;
            // Taking the tab out keeps two children with the same id from being read into one
            // model: the second finds nothing and gets a new tab. The erase invalidates the
            // iterator, so the pointer is copied before it and the loop ends right after.
            tabs.erase(tab);
            return found;
        }
    }
    return nullptr;
}

/// Ends the input block when the update ends, however it ends.
struct BlockEnd {
    Subscription& Block;
    ~BlockEnd() { Block = {}; }
};

} // namespace

// The layout is const and read only here, so a later update cannot change it.
BasePageModel::BasePageModel(const IJsObject& intrinsicPageStructure, Korvid::NavigationUri navigationUri)
    : navigationUri_(std::move(navigationUri)),
      pageLayout_(ReadPageLayout(intrinsicPageStructure.GetOrEmpty("props")->GetPropertyAsGiven("pageLayout"))) {
    // Set directly and not through SetFooterModel, which needs a shared pointer to this page; none
    // exists while the constructor runs. The first update gives this footer its owner.
    footerModel_.Set(Make<NoFooterModel>());
    SetId(intrinsicPageStructure.GetOrEmpty("props")->GetOr("id", QString()));
}

BasePageModel::~BasePageModel() = default;

Task<> BasePageModel::UpdateAsync(JsObjectPtr intrinsicPageStructure, Task<> pageInitialized) {
    // Keeps the page alive until the update has finished, even if its last other owner lets go
    // during the await.
    const auto self = Shared(this);
    // Catches the footer that the constructor set without an owner. A footer that already has one
    // keeps it.
    if (const auto footer = FooterModel(); footer && !footer->CustomPageOwner())
        footer->SetCustomPageOwner(std::static_pointer_cast<ICustomPageOwner>(self));
    const JsObjectPtr onCloseWithPendingData =
        intrinsicPageStructure->GetOrEmpty("props")->Get<JsFunctionPtr>("onCloseWithPendingData");
    PendingDataMessage pendingDataMessage;
    if (onCloseWithPendingData) {
        // The page stores this callback itself, so a strong pointer in it would form a cycle and
        // the page would never be freed. Once the page is gone the callback answers with no
        // message.
        pendingDataMessage = [page = std::weak_ptr<BasePageModel>(self),
                              onCloseWithPendingData](BusinessObjectMap affected) {
            const auto model = page.lock();
            return model ? model->AskForPendingDataMessageAsync(onCloseWithPendingData, std::move(affected))
                         : TaskFromResult(std::optional<QString>());
        };
    }
    // An exception from here skips the assignment below. A run that succeeds without
    // `onCloseWithPendingData` stores an empty callback and so removes the earlier one.
    co_await DoUpdateAsync(std::move(intrinsicPageStructure), std::move(pageInitialized));
    // Only a run that the page took: a page kept over a refused one asks the script of the run that it shows.
    executeOnCloseWithPendingData_ = std::move(pendingDataMessage);
}

// Gives a text only if the script answers with an object whose "message" is a string, so {message:
// "Discard?"} gives "Discard?". Another kind of answer, a timeout or an exception gives no value;
// failures are logged and do not reach the caller, so closing the page can go on with the default
// warning.
Task<std::optional<QString>> BasePageModel::AskForPendingDataMessageAsync(JsObjectPtr onCloseWithPendingData,
                                                                          BusinessObjectMap affectedBusinessObjects) {
    const auto self = Shared(this);
    std::optional<QString> message;
    try {
        // A promise that never settles would keep the user on the page, every back press waiting for it.
        const Value result = co_await WithTimeout(
            ExecuteOnCloseWithPendingDataInternalAsync(onCloseWithPendingData, std::move(affectedBusinessObjects)),
            PendingDataMessageLimit);
        if (const JsObjectPtr object = AsJsObject(result); object && !object->IsFunction()) {
            const Value text = co_await object->GetPropertyAsync(u"message"_s);
            if (text.IsString())
                message = text.AsString();
        }
    } catch (const TimeoutException&) {
        Log::LogError(
            "onCloseWithPendingData of the page '{}' has not answered after {} seconds, continue with default "
            "warning message",
            Id(), PendingDataMessageLimit.count());
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        Log::LogErrorException(
            failure, u"Exception caught in onCloseWithPendingData, continue with default warning message: "_s +
                         MessageOf(failure));
    }
    co_return message;
}

// The script gets one argument, the affected objects, or two if the kind has values of its own.
// The order is fixed, since the script tells them apart by position.
Task<Value> BasePageModel::ExecuteOnCloseWithPendingDataInternalAsync(JsObjectPtr onCloseWithPendingData,
                                                                      BusinessObjectMap affectedBusinessObjects) {
    ValueList arguments{AffectedBusinessObjectsValue(affectedBusinessObjects)};
    if (std::optional<Value> values = PendingDataValues())
        arguments.append(std::move(*values));
    co_return co_await onCloseWithPendingData->CallAsyncThisAsync(std::move(arguments));
}

Value BasePageModel::AffectedBusinessObjectsValue(const BusinessObjectMap& affectedBusinessObjects) {
    ValueMap affected;
    for (auto entry = affectedBusinessObjects.cbegin(); entry != affectedBusinessObjects.cend(); ++entry)
        affected.Append(entry.key(), Value(entry.value()));
    return Value(std::move(affected));
}

// Works in two phases: the first reads all children into definitions and may throw, the second
// applies them. With old tabs a and b and children b and c, b is reused, c is new, and a falls
// away because the new list does not take it up.
Task<> BasePageModel::DoUpdateAsync(JsObjectPtr intrinsicPageStructure, Task<> pageInitialized) {
    inputBlocker_ = Service::Navigation->BlockInput();
    const BlockEnd blockEnd{inputBlocker_};
    // A copy, so taking tabs out of it leaves the page's own list untouched if a later child is
    // refused.
    ObjectList<ITabModel> oldTabs = Tabs();
    // Every tab is read before any changes: a run that a later tab refuses leaves the page as the last run made it.
    QList<std::pair<std::shared_ptr<TabModel>, TabModel::Definition>> readings;
    // The tabs and the slots that they make below take the page's name for their own log lines; nothing here awaits.
    const ScriptLists::ReadPlace place(Id(), {});
    // Null where the page has none: an empty stand-in would read as children of the wrong kind.
    const JsObjectPtr children = intrinsicPageStructure->GetOr("children", JsObjectPtr());
    const ValueList items = ScriptLists::Read(*intrinsicPageStructure, "children");
    const JsObjectPtr first = items.isEmpty() ? nullptr : AsJsObject(items.first());
    // The first child decides how the children are read. If it is a tab, all the others must be
    // tabs too; if it is not, or there are no children, the whole content goes into a single tab.
    if (first && first->GetOr("type", QString()) == u"tab") {
        for (const Value& item : items) {
            const JsObjectPtr child = AsJsObject(item);
            if (!child || child->GetOr("type", QString()) != u"tab")
                throw JsApiInvalidUsageException(u"Cannot mix Tabs and Elements."_s);
            const JsObjectPtr props = child->GetOrEmpty("props");
            const JsObjectPtr tabChildren = child->GetOr("children", JsObjectPtr());
            const QString id = props->GetOr("id", QString());
            // Null both when no old tab has this id and when the one found is not a TabModel; a
            // new tab is made in either case.
            auto tab = std::dynamic_pointer_cast<TabModel>(TakeTab(oldTabs, id));
            if (!tab)
                tab = Make<TabModel>(id, nullptr);
            auto definition = tab->Read(props, tabChildren, pageInitialized, nullptr);
            readings.append({std::move(tab), std::move(definition)});
        }
    } else {
        // Without tabs in the script there is no id to match, so the first old tab is reused
        // whatever its id, and its state lasts from run to run. This tab also takes the page's
        // "actions", which tabs from the script are not given.
        auto tab = oldTabs.isEmpty() ? nullptr : std::dynamic_pointer_cast<TabModel>(oldTabs.first());
        if (!tab)
            tab = Make<TabModel>();
        auto definition = tab->Read(nullptr, children, pageInitialized,
                                    intrinsicPageStructure->GetOrEmpty("props")->Get<JsObjectPtr>("actions"));
        readings.append({std::move(tab), std::move(definition)});
    }
    ObjectList<ITabModel> newTabs;
    for (const auto& reading : readings)
        newTabs.append(reading.first);
    // Must come before the first Apply: if it throws, no tab has been changed yet.
    JsListUtils::VerifyDuplicateIds(newTabs);
    // Applied before SetTabs, because SetTabs passes the selected tab's info bar and actions to
    // the footer and would otherwise pass those of the last run.
    for (auto& [tab, definition] : readings)
        tab->Apply(std::move(definition));
    SetTabs(newTabs);
    co_return;
}

void BasePageModel::SetTabs(ObjectList<ITabModel> tabs) {
    const ChangeBatch batch;
    // The chosen tab stays chosen where a tab came or went before it; without it, the place does.
    const QString chosen = SelectedTabId();
    // With b chosen among a, b, c, the new list x, a, b, c moves the index from 1 to 2. If b is
    // gone, a, c keeps index 1 and so chooses c, while a alone brings it down to 0. An empty id is
    // not searched for, as it would match the first tab without an id.
    const auto kept = chosen.isEmpty()
                          ? tabs.end()
                          : std::ranges::find_if(tabs, [&](const auto& tab) { return tab->Id() == chosen; });
    if (kept != tabs.end())
        selectedTabIndex_.Set(int(kept - tabs.begin()));
    else if (SelectedTabIndex() >= tabs.size())
        selectedTabIndex_.Set(std::max(0, int(tabs.size()) - 1));
    tabs_.Set(std::move(tabs));
    ShowFooterOptionsOfSelectedTab();
}

// The index is not checked. One outside the tabs is stored and selects no tab, and the footer then
// keeps the options it had.
void BasePageModel::SetSelectedTabIndex(int index) {
    if (selectedTabIndex_.Set(index))
        ShowFooterOptionsOfSelectedTab();
}

QString BasePageModel::SelectedTabId() const {
    const std::shared_ptr<ITabModel> tab = SelectedTab();
    return tab ? tab->Id() : QString();
}

void BasePageModel::SetSelectedTabId(const QString& id) {
    const ObjectList<ITabModel> tabs = Tabs();
    const auto found = std::ranges::find_if(tabs, [&](const auto& tab) { return tab->Id() == id; });
    // An unknown id falls back to index 0, also when there are no tabs.
    SetSelectedTabIndex(found == tabs.end() ? 0 : int(found - tabs.begin()));
}

// The footer gets its owner and the tab's options before it is published, so observers of
// FooterModel find it complete. Null is allowed and takes the footer away.
void BasePageModel::SetFooterModel(std::shared_ptr<IBaseFooterModel> footer) {
    if (footer) {
        footer->SetCustomPageOwner(std::static_pointer_cast<ICustomPageOwner>(Shared(this)));
        SetTabSpecificFooterOptions(footer, SelectedTab());
    }
    footerModel_.Set(std::move(footer));
}

void BasePageModel::ShowFooterOptionsOfSelectedTab() {
    SetTabSpecificFooterOptions(FooterModel(), SelectedTab());
}

std::shared_ptr<ITabModel> BasePageModel::SelectedTab() const {
    const ObjectList<ITabModel> tabs = Tabs();
    const int index = SelectedTabIndex();
    return index >= 0 && index < tabs.size() ? tabs[index] : nullptr;
}

void BasePageModel::SetTabSpecificFooterOptions(const std::shared_ptr<IBaseFooterModel>& footer,
                                                const std::shared_ptr<ITabModel>& tab) {
    // Without a tab the footer is left as it is; its info bar and actions are not cleared.
    if (!footer || !tab)
        return;
    footer->SetInfoBarModel(tab->InfoBarModel());
    footer->SetContextActionModel(tab->TabActions());
}

void BasePageModel::UpdateElementSelection(const std::optional<Korvid::NavigationUri>& childPageUri) {
    for (const auto& tab : Tabs())
        tab->UpdateElementSelection(childPageUri);
}

// The base compares nothing and answers no. A kind that tracks its inputs has to override this.
Task<bool> BasePageModel::GetDoInputsHaveChangedAsync() {
    co_return false;
}

// One element with user input in any tab is enough, selected or not. Slots may be null or have no
// model yet, and those count as holding nothing.
bool BasePageModel::HoldsUserInput() const {
    return std::ranges::any_of(Tabs(), [](const std::shared_ptr<ITabModel>& tab) {
        return std::ranges::any_of(tab->CustomModels(), [](const std::shared_ptr<ICustomElementModel>& slot) {
            const std::shared_ptr<ElementModelBase> model = slot ? slot->Model() : nullptr;
            return model && model->HoldsUserInput();
        });
    });
}

void BasePageModel::SetPageOptions(ValueMap options, bool merge) {
    if (const auto host = CustomPageModel())
        host->SetOptions(std::move(options), merge);
}

void BasePageModel::UpdatePage() {
    if (const auto host = CustomPageModel())
        host->UpdatePage(u"BasePageModel"_s);
}

// Both values change in one batch. The footer is not touched and keeps the options of the last
// selected tab.
void BasePageModel::ClearTabs() {
    const ChangeBatch batch;
    selectedTabIndex_.Set(0);
    tabs_.Set({});
}

void BasePageModel::RemoveTab(const std::shared_ptr<ITabModel>& tab) {
    ObjectList<ITabModel> tabs = Tabs();
    // A tab that is not in the list changes nothing. Going through SetTabs keeps the choice: with
    // c chosen among a, b, c, removing a moves the index from 2 to 1.
    if (tabs.removeOne(tab))
        SetTabs(std::move(tabs));
}

} // namespace Korvid
