#pragma once

namespace Korvid {

/// How a forced refresh of the access token ended.
enum class RefreshStatus { LoggedIn, NotLoggedIn, CannotLogIn };

} // namespace Korvid
