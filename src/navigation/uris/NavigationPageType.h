#pragma once

#include <QString>

#include <optional>

namespace Korvid {

/// The kind of a navigation target, which is the first segment of its path.
enum class NavigationPageType {
    Page = 0,
    Feedback = 1,
    Dashboard = 2,
    ApplicationInfoPage = 3,
    SettingsPage = 4,
    OnlinePage = 5,
    AttachmentViewer = 6,
    ErrorPage = 7,
    SearchPage = 8,
    Native = 9,
};

/// The member's name, such as "ApplicationInfoPage".
QString NameOf(NavigationPageType type);

/// The member whose name this is, whatever the case.
std::optional<NavigationPageType> TryParseNavigationPageType(QStringView name);

/// What accompanies the in-memory object of a navigation URI when the URI is preserved.
enum class NavigationUriSerializationBehavior { DontRestorePage = 0, SetToNull = 1 };

} // namespace Korvid
