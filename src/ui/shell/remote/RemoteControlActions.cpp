#include "ui/shell/remote/RemoteControlActions.h"

#include "foundation/logging/Log.h"
#include "foundation/records/IIdentifiable.h"
#include "foundation/services/Service.h"
#include "navigation/INavigationManager.h"
#include "navigation/views/IPageElements.h"
#include "navigation/views/IPageTab.h"
#include "navigation/views/IPageView.h"
#include "navigation/views/IPageWithTabsView.h"
#include "ui/shell/menu/MainMenu.h"

namespace Korvid::RemoteControlActions {
namespace {

using namespace ErrorHostResponseFactory;

/// Where the host is told that a page has no id, or that its query named no tab. The other messages write a missing
/// id as nothing.
QString TextOrNull(const QString& id) {
    return id.isNull() ? u"null"_s : id;
}

/// The addressed page, or the answer that says why there is none.
struct FoundPage {
    std::shared_ptr<IPageView> Page;
    std::shared_ptr<IIdentifiable> Model;
    std::optional<HostResponse> Error;
};

FoundPage FindPage(const HostRequest& request) {
    const HostRequestPath& path = request.Path;
    for (const auto& entry : Service::Navigation->GetNavigationStackEntries()) {
        if (entry->NavigationLevel() != path.NavigationLevelId)
            continue;
        const std::shared_ptr<IPageView> page = entry->Page();
        const std::shared_ptr<IIdentifiable> model = page ? page->Model() : nullptr;
        const QString id = model ? model->Id() : QString();
        if (!model || id.isNull() || id != path.PageId)
            return {.Error = PageNotFoundError(HostResponse::For(request), path.PageId, TextOrNull(id))};
        return {.Page = page, .Model = model};
    }
    return {.Error = NavigationLevelNotFoundError(HostResponse::For(request), path.NavigationLevelId)};
}

QString IdOf(const std::shared_ptr<IPageTab>& tab) {
    return tab ? tab->Id() : QString();
}

/// The checks of both scroll actions after the page's own: it shows tabs, and the one that the request names.
std::optional<HostResponse> CheckScrollTabs(const HostRequest& request, const FoundPage& found) {
    const auto tabs = std::dynamic_pointer_cast<IPageWithTabsView>(found.Page);
    if (!tabs)
        return PageDoesNotSupportTabsError(HostResponse::For(request), request.Path.PageId);
    if (tabs->TabCount() == 0)
        return PageHasNoTabsError(HostResponse::For(request), request.Path.PageId);
    const QString& tabContentId = request.Path.TabContentId;
    if (tabs->TabCount() > 1 && !tabContentId.isEmpty() && IdOf(tabs->CurrentTab()) != tabContentId)
        return TabContentNotFoundError(HostResponse::For(request), tabContentId, IdOf(tabs->CurrentTab()));
    return std::nullopt;
}

HostResponse Scrolled(const HostRequest& request) {
    return HostResponse::For(request).Succeed(Format("Scrolled to element with Id : '{}'", request.Path.ElementId));
}

} // namespace

Task<HostResponse> ActionScrollToAsync(HostRequest request) {
    const FoundPage found = FindPage(request);
    if (found.Error)
        co_return *found.Error;
    const auto scrolling = std::dynamic_pointer_cast<IPageScrollTo>(found.Page);
    if (!scrolling)
        co_return PageNotScrollableError(HostResponse::For(request));
    if (auto error = CheckScrollTabs(request, found))
        co_return *error;
    Log::LogDebug("ScrollToElement to {}", request.Path.ElementId);
    co_await scrolling->ScrollToElementByIdAsync(request.Path.ElementId);
    Log::LogDebug("ScrollToElement successful");
    co_return Scrolled(request);
}

Task<HostResponse> ActionScrollTheAsync(HostRequest request) {
    const FoundPage found = FindPage(request);
    if (found.Error)
        co_return *found.Error;
    const auto scrolling = std::dynamic_pointer_cast<IPageScrollTheElement>(found.Page);
    if (!scrolling)
        co_return PageNotScrollableError(HostResponse::For(request));
    if (auto error = CheckScrollTabs(request, found))
        co_return *error;
    Log::LogDebug("ScrollTheElement to {}", request.Path.ElementId);
    co_await scrolling->ScrollTheElementByIdAsync(request.Path.ElementId, request.Path.ScrollToChildId);
    Log::LogDebug("ScrollTheElement successful");
    co_return Scrolled(request);
}

Task<HostResponse> ActionGetElementInfoAsync(HostRequest request) {
    const FoundPage found = FindPage(request);
    if (found.Error)
        co_return *found.Error;
    const auto elements = std::dynamic_pointer_cast<IPageElements>(found.Page);
    if (!elements)
        co_return PageHasNoAccessToElementsError(HostResponse::For(request));
    const auto tabs = std::dynamic_pointer_cast<IPageWithTabsView>(found.Page);
    if (!tabs)
        co_return PageDoesNotSupportTabsError(HostResponse::For(request), request.Path.PageId);
    if (tabs->TabCount() == 0)
        co_return PageHasNoTabsError(HostResponse::For(request), request.Path.PageId);
    // Unlike scrolling, a query on a page of several tabs must name the tab.
    if (tabs->TabCount() > 1 &&
        (request.Path.TabContentId.isNull() || IdOf(tabs->CurrentTab()) != request.Path.TabContentId))
        co_return TabContentNotFoundError(HostResponse::For(request), TextOrNull(request.Path.TabContentId),
                                          IdOf(tabs->CurrentTab()));
    const HostRequestPath& path = request.Path;
    Log::LogDebug("Get element info for ${}{}", path.ElementId,
                  path.ElementSubId.isEmpty() ? QString() : u" with SubId "_s + path.ElementSubId);
    const std::optional<EditInfo> info = co_await elements->GetElementInfoByIdAsync(path.ElementId, path.ElementSubId);
    if (!info)
        co_return ElementNotFoundError(HostResponse::For(request), path.ElementId, path.ElementSubId);
    Log::LogDebug("Get element info, successful");
    HostResponse response = HostResponse::For(request);
    response.Succeed(u"Have fun!"_s).Info = ValueMap{{"readOnly", info->ReadOnly}};
    co_return response;
}

HostResponse ActionSelectTab(const HostRequest& request) {
    const FoundPage found = FindPage(request);
    if (found.Error)
        return *found.Error;
    const QString& pageId = request.Path.PageId;
    const auto tabs = std::dynamic_pointer_cast<IPageWithTabsView>(found.Page);
    if (!tabs)
        return PageDoesNotSupportTabsError(HostResponse::For(request), pageId);
    if (tabs->TabCount() == 0)
        return PageHasNoTabsError(HostResponse::For(request), pageId);
    const auto model = tabs->TabsViewModel();
    if (!model) {
        Log::LogDebug("AppRemoteControl -> Page model, is not a IPageViewModelWithTabs");
        return PageDoesNotSupportTabsError(HostResponse::For(request), pageId);
    }
    const QList<std::shared_ptr<IPageTab>> list = model->PageTabs();
    const QString& tabId = request.Path.TabId;
    for (int index = 0; index < list.size(); ++index) {
        if (IdOf(list[index]) != tabId || tabId.isNull())
            continue;
        Log::LogDebug("AppRemoteControl -> Selected a Tab with Id : '{}'", tabId);
        model->SelectTab(index);
        Log::LogDebug("AppRemoteControl -> Tab Selection successful");
        return HostResponse::For(request).Succeed(Format("Selected a Tab with Id : '{}'", tabId));
    }
    Log::LogDebug("AppRemoteControl -> Tab with Id : '{}' was not found.", tabId);
    QStringList ids;
    for (const auto& tab : list)
        ids.append(IdOf(tab));
    return TabIdNotFoundError(HostResponse::For(request), tabId, pageId, ids.join(u','));
}

HostResponse GetMainMenuInfo(const HostRequest& request, const MainMenu& menu) {
    ValueList entries;
    for (const MainMenuInfo& entry : menu.GetMainMenuInfoList())
        entries.append(ValueMap{{"id", entry.Id},
                                {"caption", entry.Caption},
                                {"splitViewCapable", entry.SplitViewCapable},
                                {"splitViewActive", entry.SplitViewActive},
                                {"isActive", entry.IsActive},
                                {"location", entry.Location},
                                {"position", entry.Position}});
    HostResponse response = HostResponse::For(request);
    response.Succeed(u"Have fun!"_s).MainMenuInfo = std::move(entries);
    return response;
}

} // namespace Korvid::RemoteControlActions
