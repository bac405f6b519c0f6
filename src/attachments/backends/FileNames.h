#pragma once

#include <QString>

namespace Korvid {

/// Whether `name` can only ever name a file directly in its folder: not empty, not "." or "..", and without a path
/// separator, a control character or any of <>:"|?*, which some file systems refuse. A server's uid or file name has
/// to pass before it becomes part of a path.
bool IsSingleFileName(const QString& name);

} // namespace Korvid
