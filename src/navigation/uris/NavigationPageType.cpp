/*
 * Converts page types to names and back, using the enum's value as the index into one array, so
 * the array has to keep the enum's order.
 */
#include "navigation/uris/NavigationPageType.h"

#include <array>

namespace Korvid {

namespace {

constexpr std::array Names{u"Page",       u"Feedback",         u"Dashboard", u"ApplicationInfoPage", u"SettingsPage",
                           u"OnlinePage", u"AttachmentViewer", u"ErrorPage", u"SearchPage",          u"Native"};

} // namespace

QString NameOf(NavigationPageType type) {
    // A negative value becomes a huge size_t, so the one bound test catches it too.
    const auto index = size_t(type);
    return index < Names.size() ? QStringView(Names[index]).toString() : QString::number(int(type));
}

std::optional<NavigationPageType> TryParseNavigationPageType(QStringView name) {
    for (size_t index = 0; index < Names.size(); ++index) {
        if (name.compare(QStringView(Names[index]), Qt::CaseInsensitive) == 0)
            return NavigationPageType(index);
    }
    return std::nullopt;
}

} // namespace Korvid
