#pragma once

namespace Korvid {

/// Where the development server's hot update stands. From `Idle` on these are the states of the package's own update
/// runtime; `Pending` is a recompilation on the server.
enum class HotReloadStatus { Unknown, Pending, Idle, Check, Prepare, Ready, Dispose, Apply, Abort, Fail };

} // namespace Korvid
