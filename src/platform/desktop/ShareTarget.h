#pragma once

namespace Korvid {

/// The ways the share dialog offers to pass a file on.
enum class ShareTarget {
    /// A new mail of the user's mail application, with the file attached.
    Mail,
    /// Another application that the user picks.
    OpenWith,
    /// A copy where the user says.
    SaveCopy,
};

} // namespace Korvid
