#pragma once

#include "framework/tasks/Task.h"

#include <QStringList>

namespace Korvid {

class IAuthenticationManagerBaseInternal;

/// Whether a logout may go ahead. A logout deletes the database with what was not sent yet, and a new sign-in needs
/// the authentication service, so the user confirms it when a listener objects or the device is offline. UI thread.
namespace LogoutConditions {

inline const QString CancelLogoutId = u"cancelLogout"_s;
inline const QString AcceptLogoutId = u"acceptLogout"_s;

/// A failing listener fails this, and nothing is logged out.
Task<bool> CheckConditionsForLogoutAsync(IAuthenticationManagerBaseInternal& owner);
/// The objections, an empty line, and the offline warning, each where there is one.
QString ComposeMessage(const QStringList& objections, bool offline);

} // namespace LogoutConditions
} // namespace Korvid
