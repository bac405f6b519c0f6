/*
 * Finds and changes the tab that a page's options aim at, and finds the page opened from this one.
 * HandleTargetNavigation and UnknownTargetTab read the id and the model's tabs by the same
 * helpers, so an id reported as unknown is also one that selects nothing.
 */
#include "ui/pages/frame/host/PageTargets.h"

#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "framework/tasks/Timers.h"
#include "navigation/IViewServices.h"
#include "ui/pages/frame/IBasePageModel.h"
#include "ui/pages/frame/host/PageOptions.h"
#include "ui/pages/segments/tabs/ITabModel.h"

namespace Korvid::PageTargets {

namespace {

// Takes the model and the id by value, since the task is detached and outlives the caller's
// references.
Task<> SelectTabAsync(std::shared_ptr<IBasePageModel> model, QString tabId) {
    co_await Delay(std::chrono::milliseconds(1));
    co_await Service::ViewServices->RunOnUiThreadAsync([model, tabId] { model->SetSelectedTabId(tabId); });
}

} // namespace

void HandleTargetNavigation(const ValueMap& options, const std::shared_ptr<IBasePageModel>& model) {
    // GetTargetTabId would fall back to a top-level `tabId`; requiring `target` here keeps that
    // fallback from moving the user to another tab.
    if (!model || !options.Contains("target"))
        return;
    const QString tabId = PageOptions::GetTargetTabId(options);
    // An unknown id would select the first tab, also away from the one the user is on.
    if (tabId.isEmpty() || tabId == model->SelectedTabId() || !TabIds(*model).contains(tabId))
        return;
    Detach(SelectTabAsync(model, tabId));
}

QStringList TabIds(const IBasePageModel& model) {
    QStringList ids;
    for (const auto& tab : model.Tabs()) {
        if (!tab->Id().isEmpty())
            ids.append(tab->Id());
    }
    return ids;
}

std::optional<QString> UnknownTargetTab(const ValueMap& options, const std::shared_ptr<IBasePageModel>& model) {
    if (!model || !options.Contains("target"))
        return std::nullopt;
    const QString tabId = PageOptions::GetTargetTabId(options);
    if (tabId.isEmpty() || TabIds(*model).contains(tabId))
        return std::nullopt;
    return tabId;
}

// Changes copies, so the caller's options keep their old target.
ValueMap WithTargetTab(const ValueMap& options, const QString& tabId) {
    ValueMap result = options;
    ValueMap target = options["target"].MapOrEmpty();
    target.Set(u"tabId"_s, tabId);
    result.Set(u"target"_s, std::move(target));
    return result;
}

std::optional<NavigationUri> ChildPageUri(const NavigationStack& newestFirst, const NavigationUri& own) {
    QList<NavigationUri> oldestFirst;
    // Walked backwards to get the oldest first. With D, C, own, A from newest to oldest, all with
    // views, the list becomes A, C, D and the answer is C.
    for (auto entry = newestFirst.crbegin(); entry != newestFirst.crend(); ++entry) {
        if ((*entry)->IsViewCreated() && !((*entry)->NavigationUri() == own))
            oldestFirst.append((*entry)->NavigationUri());
    }
    if (oldestFirst.size() < 2)
        return std::nullopt;
    return oldestFirst[1];
}

} // namespace Korvid::PageTargets
