/*
 * Keeps a list of button groups in step with the pages on screen and remembers whether the bar is
 * wide. PagesOf turns views into entries of the kind that the constructor watches through
 * `pages_`; a changed list goes to UpdateQuickActionViewModels, which reuses, adds or drops
 * groups. `pageToActions_` records which group belongs to which page, so it and Groups must change
 * together. The width is loaded once in the background and saved on each toggle.
 */
#include "ui/pages/segments/quickactions/QuickActionBarViewModel.h"

#include "foundation/logging/Log.h"
#include "foundation/settings/ISettingsStorageProvider.h"
#include "framework/observables/Observe.h"
#include "navigation/views/IPageView.h"
#include "navigation/views/IPageWithTabsView.h"
#include "ui/pages/frame/IBasePageContainer.h"
#include "ui/pages/segments/quickactions/QuickActionBarSettings.h"
#include "ui/pages/segments/tabs/ITabViewModel.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(QuickActionBarViewModel, "Tambrel.Pages", "QuickActionBarView");

namespace {

using PageToActions = std::vector<std::pair<std::shared_ptr<QObject>, std::shared_ptr<QuickActionViewModel>>>;

PageToActions::iterator Find(PageToActions& pageToActions, const std::shared_ptr<QObject>& page) {
    return std::ranges::find(pageToActions, page, &PageToActions::value_type::first);
}

} // namespace

QuickActionBarViewModel::QuickActionBarViewModel(PagesOnScreen pages,
                                                 std::shared_ptr<ISettingsStorageProvider> settings)
    : pages_(std::move(pages)), settings_(std::move(settings)) {
    // Both lambdas use `this`. The subscription is the last member declared, so it is destroyed
    // first, before the state that the handler touches.
    pagesWatch_ = Follow([this] { return InternalPageToActions(); },
                         [this](const QList<ShownPageActions>& shown) {
                             SetGroups(UpdateQuickActionViewModels(shown, pageToActions_, Groups()));
                         });
    Detach(ReadIsMaximizedSettingAsync());
}

QList<ShownPageActions> QuickActionBarViewModel::PagesOf(const QList<std::shared_ptr<QObject>>& views) {
    QList<ShownPageActions> pages;
    for (const auto& view : views) {
        const auto* container = dynamic_cast<const IBasePageContainer*>(view.get());
        const std::shared_ptr<IPageWithTabsView> page = container ? container->BasePage() : nullptr;
        const auto tab = page ? std::dynamic_pointer_cast<ITabViewModel>(page->CurrentTab()) : nullptr;
        // Skips a view that is no container, has no page, or whose current tab is no tab
        // view-model. A tab without actions still gives an entry, with null Actions.
        if (!tab)
            continue;
        const auto* pageView = dynamic_cast<const IPageView*>(page.get());
        const auto model = pageView ? pageView->Model() : nullptr;
        // The view itself, not the page inside it, becomes the key by which its group is found
        // again.
        pages.append({std::shared_ptr<QObject>(view, view.get()), model ? model->Id() : QString(), tab->TabActions()});
    }
    return pages;
}

ObjectList<QuickActionViewModel>
QuickActionBarViewModel::UpdateQuickActionViewModels(const QList<ShownPageActions>& pages, PageToActions& pageToActions,
                                                     ObjectList<QuickActionViewModel> groups) {
    if (pages.isEmpty()) {
        pageToActions.clear();
        return {};
    }
    // The group leaves the list first, because the erase invalidates `entry`.
    const auto remove = [&](PageToActions::iterator entry) {
        groups.removeOne(entry->second);
        pageToActions.erase(entry);
    };
    // Counts only pages with actions: for A with actions, B without and C with them, C is handled
    // at position 1.
    qsizetype position = 0;
    for (const ShownPageActions& shown : pages) {
        const auto entry = Find(pageToActions, shown.Page);
        if (entry != pageToActions.end() && shown.Actions) {
            entry->second->Update(shown.Actions);
        } else if (entry != pageToActions.end()) {
            // The page is still on screen but its tab has no actions now; if they come back, the
            // page gets a new group.
            remove(entry);
        } else if (shown.Actions) {
            // Only a null id gets the placeholder, which makes the group's PageId
            // "quickActionBar:[-]"; an empty id is used as it stands.
            auto group = Make<QuickActionViewModel>(shown.PageId.isNull() ? u"[-]"_s : shown.PageId);
            pageToActions.emplace_back(shown.Page, group);
            // The cap keeps the index within the list, as insert requires.
            groups.insert(std::min(position, groups.size()), group);
            group->Update(shown.Actions);
        }
        if (shown.Actions)
            ++position;
    }
    // Drops the groups of pages that have left the screen. The iterator moves on by hand only when
    // the entry stays, since erase already returns the next one.
    for (auto entry = pageToActions.begin(); entry != pageToActions.end();) {
        const bool isShown =
            std::ranges::any_of(pages, [&](const ShownPageActions& shown) { return shown.Page == entry->first; });
        if (isShown) {
            ++entry;
        } else {
            groups.removeOne(entry->second);
            entry = pageToActions.erase(entry);
        }
    }
    return groups;
}

bool QuickActionBarViewModel::HasNoActions() {
    return std::ranges::all_of(Groups(), [](const auto& group) { return group->Actions().isEmpty(); });
}

Task<> QuickActionBarViewModel::ToggleAsync() {
    // Set before the save is awaited, so a settings read that ends later leaves the user's choice
    // alone.
    isToggled_ = true;
    const bool maximized = !Maximized();
    // The bar changes before the save, and a failed save does not change it back.
    SetMaximized(maximized);
    co_await settings_->SaveSettingsAsync(QuickActionBarSettings{maximized});
}

Task<> QuickActionBarViewModel::ReadIsMaximizedSettingAsync() {
    // With nothing stored, the bar is set narrow.
    const auto stored = co_await settings_->LoadSettingsAsync<QuickActionBarSettings>();
    // A toggle while the setting was read wins.
    if (!isToggled_)
        SetMaximized(stored && stored->IsMaximized);
}

} // namespace Korvid
