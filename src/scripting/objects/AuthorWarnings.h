#pragma once

#include <QString>

namespace Korvid {

/// Logs at Warn a package author's mistake, such as a list that is cut or skipped, the first time that `message` is
/// seen: a page that refreshes every few seconds would otherwise repeat it all day.
void WarnAuthorOnce(const QString& message);

/// Lets every message be told again, for a harness that shows unrelated pages one after another in one process.
void ForgetAuthorWarnings();

} // namespace Korvid
