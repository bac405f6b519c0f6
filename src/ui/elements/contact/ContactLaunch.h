#pragma once

#include "framework/tasks/Task.h"

#include <QUrl>

/// The addresses that a contact's targets are handed to the desktop as. Any thread.
namespace Korvid::ContactLaunch {

enum class Kind { Call, Route, Message };

/// "tel:" or "mailto:" with the target as the path, or "geo:0,0?q=" with it as the query's value. The target is
/// percent-encoded, so that "?", "#" or "&" in it stay part of the number, address or place.
QUrl UriFor(Kind kind, const QString& target);

/// Opens the target with its application. When no application takes it, the platform services tell the user what
/// could not be done; a target that makes no address, or a failure beyond that, is logged.
Task<> LaunchAsync(Kind kind, QString target);

} // namespace Korvid::ContactLaunch
