#pragma once

#include "framework/commands/Commands.h"
#include "framework/events/Subscription.h"
#include "ui/pages/segments/quickactions/QuickActionViewModel.h"

#include <functional>

namespace Korvid {

class ISettingsStorageProvider;

/// A page on screen with the context actions of its current tab, which may be null.
struct ShownPageActions {
    /// Tells the pages apart.
    std::shared_ptr<QObject> Page;
    /// Null when the page has no model or its model no id.
    QString PageId;
    std::shared_ptr<IContextActionsModel> Actions;

    bool operator==(const ShownPageActions&) const = default;
};

/// The panel beside the pages on wide screens that lists, for each page on screen, the context actions of its current
/// tab, in the order of the pages. It is wide with the groups' titles, or a narrow strip; the choice is stored. The
/// shell creates it when the application configuration asks for it. Belongs to the UI thread.
class QuickActionBarViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_VALUE(bool, Maximized)
    STORED_VALUE(ObjectList<QuickActionViewModel>, Groups)
    DERIVED_PROPERTY(bool, IsQuickActionBarMaximized, Maximized())
    /// Does not run again while the setting is being stored.
    COMMAND(MaximizeOrMinimizeCommand, ToggleAsync())
    DERIVED_LIST(QuickActionViewModel, QuickActionViewModels, Groups())
    /// Also while there is no group.
    DERIVED_PROPERTY(bool, NoActionsAvailable, HasNoActions())
    /// What `pages` gives, recomputed whenever a value that it reads changes.
    DERIVED_VALUE(QList<ShownPageActions>, InternalPageToActions, pages_())

public:
    /// The pages on screen, read through observable getters: the root frame's current views, their pages, those
    /// pages' current tabs and the tabs' actions.
    using PagesOnScreen = std::function<QList<ShownPageActions>()>;

    QuickActionBarViewModel(PagesOnScreen pages, std::shared_ptr<ISettingsStorageProvider> settings);

    /// The pages of views such as the root frame's current ones: each view that is a page container, whose page has
    /// a current tab, gives its page with that tab's actions.
    static QList<ShownPageActions> PagesOf(const QList<std::shared_ptr<QObject>>& views);

    /// Brings the groups in line with the pages: one per page with actions, in the pages' order, each kept for as long
    /// as its page has actions.
    static ObjectList<QuickActionViewModel> UpdateQuickActionViewModels(
        const QList<ShownPageActions>& pages,
        std::vector<std::pair<std::shared_ptr<QObject>, std::shared_ptr<QuickActionViewModel>>>& pageToActions,
        ObjectList<QuickActionViewModel> groups);

private:
    bool HasNoActions();
    Task<> ToggleAsync();
    Task<> ReadIsMaximizedSettingAsync();

    const PagesOnScreen pages_;
    const std::shared_ptr<ISettingsStorageProvider> settings_;
    std::vector<std::pair<std::shared_ptr<QObject>, std::shared_ptr<QuickActionViewModel>>> pageToActions_;
    bool isToggled_ = false;
    Subscription pagesWatch_;
};

} // namespace Korvid
