#pragma once

#include "navigation/menu/IMainMenuProvider.h"

namespace Korvid {

class ModificationCleanup;

/// Puts the modification clean-up's entry into the main menu once the clean-up asks to be shown. Belongs to the UI
/// thread.
class ModificationCleanupMenuItem final : public IMainMenuProvider,
                                          public IMainMenuItem,
                                          public std::enable_shared_from_this<ModificationCleanupMenuItem> {
public:
    explicit ModificationCleanupMenuItem(std::shared_ptr<ModificationCleanup> cleanup);

    QList<std::shared_ptr<IMainMenuItem>> MenuItems() const override;

    QString Id() const override;
    QString Caption() const override;
    QString Icon() const override;
    int MenuPosition() const override;
    bool IsPopup() const override;
    bool IsSidebarCapable() const override;
    Task<> ShowDialogAsync() override;

private:
    const std::shared_ptr<ModificationCleanup> cleanup_;
};

} // namespace Korvid
