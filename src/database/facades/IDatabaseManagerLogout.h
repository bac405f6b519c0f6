#pragma once

#include "framework/tasks/Task.h"

#include <QString>

#include <optional>

namespace Korvid {

/// The database's part in a logout; start-up connects it to the sign-in's events. Any thread. Neither operation fails.
class IDatabaseManagerLogout {
public:
    virtual ~IDatabaseManagerLogout() = default;

    /// The warning to show when changes are unsent, or when that cannot be ruled out.
    virtual Task<std::optional<QString>> OnLogoutRequestedAsync() = 0;

    /// Deletes the database and its backup. Gives the text to show when something is left.
    virtual Task<std::optional<QString>> OnCleanUpOrderedAsync() = 0;
};

} // namespace Korvid
