#pragma once

#include "navigation/menu/IMainMenuProvider.h"

#include <functional>

namespace Korvid {

/// A main-menu item that the shell makes itself, such as the one that opens the more menu. Belongs to the UI thread.
class MainMenuItem final : public IMainMenuItem {
public:
    struct Options {
        QString Id;
        QString Caption;
        QString Icon;
        bool IsSidebarCapable = false;
        int MenuPosition = 0;
        bool IsPopup = false;
        std::function<Task<>()> Action;
    };

    explicit MainMenuItem(Options options) : options_(std::move(options)) {}

    QString Id() const override { return options_.Id; }
    QString Caption() const override { return options_.Caption; }
    QString Icon() const override { return options_.Icon; }
    bool IsSidebarCapable() const override { return options_.IsSidebarCapable; }
    int MenuPosition() const override { return options_.MenuPosition; }
    bool IsPopup() const override { return options_.IsPopup; }
    Task<> ShowDialogAsync() override { return options_.Action(); }

private:
    const Options options_;
};

} // namespace Korvid
