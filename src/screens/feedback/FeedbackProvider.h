#pragma once

#include "navigation/menu/IMainMenuProvider.h"
#include "navigation/views/IMainViewContentProvider.h"

namespace Korvid {

/// The main menu's entry "feedback" and the maker of its page, which each opening builds anew. The navigation learns
/// of it at start-up. UI thread.
class FeedbackProvider final : public IMainMenuProvider,
                               public IMainMenuItem,
                               public IMainViewContentProvider,
                               public std::enable_shared_from_this<FeedbackProvider> {
public:
    static constexpr auto Id_ = "feedback";
    /// Before "settings", "about" and the others counted from the end.
    static constexpr int Position = -4;

    QList<std::shared_ptr<IMainMenuItem>> MenuItems() const override;
    QString Id() const override { return QString::fromLatin1(Id_); }
    /// The same in every language.
    QString Caption() const override { return u"Feedback"_s; }
    QString Icon() const override;
    int MenuPosition() const override { return Position; }
    /// So the menu neither highlights it nor opens it again after a restart.
    bool IsPopup() const override { return true; }
    bool IsSidebarCapable() const override { return false; }
    Task<> ShowDialogAsync() override;

    QList<NavigationPageType> GetSupportedTypes() const override { return {NavigationPageType::Feedback}; }
    /// The target is not read.
    Task<std::shared_ptr<INavigationView>> GetViewAsync(NavigationUri uri) override;
};

} // namespace Korvid
