#pragma once

#include <QString>

#include <optional>

namespace Korvid {

/// The kinds of a script's action object.
enum class ActionType { Drilldown, Action, ActionWithConfirmation, Menu };

/// By the exact text of the action's "type".
inline std::optional<ActionType> FindActionType(QStringView name) {
    constexpr QStringView names[] = {u"drilldown", u"action", u"actionWithConfirmation", u"menu"};
    const auto found = std::ranges::find(names, name);
    return found != std::end(names) ? std::optional(ActionType(found - names)) : std::nullopt;
}

} // namespace Korvid
