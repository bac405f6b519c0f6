#pragma once

#include <QString>

namespace Korvid {

/// One entry of the main menu or of its more menu, as the remote control describes it.
struct MainMenuInfo {
    static constexpr auto MainMenuLocation = "MainMenu";
    static constexpr auto MoreMenuLocation = "MoreMenu";

    QString Id;
    QString Caption;
    bool SplitViewCapable = false;
    bool SplitViewActive = false;
    bool IsActive = false;
    QString Location;
    qint64 Position = 0;

    bool operator==(const MainMenuInfo&) const = default;
};

} // namespace Korvid
