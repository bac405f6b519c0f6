#pragma once

#include <QString>

namespace Korvid {

/// The folder that holds all of the application's state: "tambrel" in XDG_DATA_HOME. It is created if it is missing,
/// and only its owner may enter it. Throws `IOException` if that cannot be arranged.
QString EnsureDataFolder();

} // namespace Korvid
