#pragma once

#include "framework/tasks/ThreadAffinity.h"
#include "navigation/menu/IMainMenuProvider.h"
#include "navigation/views/IMainViewContentProvider.h"

#include <QList>

namespace Quillmark {
class ComponentRepository;
}

namespace Korvid {

/// The main menu's entry "dashboard" and the maker of its page: each page has its own model and view-model, which
/// live as long as the page. The navigation learns of it at start-up. UI thread.
class DashboardProvider final : public IMainMenuProvider,
                                public IMainMenuItem,
                                public IMainViewContentProvider,
                                public std::enable_shared_from_this<DashboardProvider> {
public:
    static constexpr auto Id_ = "dashboard";
    /// After every other entry with a position.
    static constexpr int Position = std::numeric_limits<int>::max();

    explicit DashboardProvider(ComponentRepository& repository) : repository_(repository) {}

    QList<std::shared_ptr<IMainMenuItem>> MenuItems() const override;
    QString Id() const override { return QString::fromLatin1(Id_); }
    QString Caption() const override;
    QString Icon() const override;
    int MenuPosition() const override { return Position; }
    bool IsPopup() const override { return false; }
    bool IsSidebarCapable() const override { return false; }
    /// Opens the dashboard as the new root.
    Task<> ShowDialogAsync() override;

    QList<NavigationPageType> GetSupportedTypes() const override { return {NavigationPageType::Dashboard}; }
    /// Logs the cards it shows first. The target is not read.
    Task<std::shared_ptr<INavigationView>> GetViewAsync(NavigationUri uri) override;

private:
    ComponentRepository& repository_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
