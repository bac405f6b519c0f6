#pragma once

#include <QString>

namespace Korvid {

/// What a run does. The numbers are stored.
enum class SynchronizationAction { Delta = 0, Full = 1, SendModifications = 3 };

QString NameOf(SynchronizationAction action);

} // namespace Korvid
