#pragma once

#include "framework/tasks/Task.h"

#include <QStringList>

#include <chrono>

namespace Korvid {

class IAuthenticationManagerBaseInternal;

/// Whether a logout may go ahead. A logout deletes the database with what was not sent yet, and a new sign-in needs
/// the authentication service, so the user confirms it when a listener objects or the device is offline. UI thread.
namespace LogoutConditions {

inline const QString CancelLogoutId = u"cancelLogout"_s;
inline const QString AcceptLogoutId = u"acceptLogout"_s;

/// How long the listeners are asked only after the user's commits under way: what the user typed last, and left, is
/// saved only once its script has taken it. One that takes longer is most likely awaiting what never comes.
inline constexpr std::chrono::seconds DueCommitsPatience{10};

/// A failing listener fails this, and nothing is logged out. The listeners are asked once the user's commits under way
/// have ended, or after `DueCommitsPatience`.
Task<bool> CheckConditionsForLogoutAsync(IAuthenticationManagerBaseInternal& owner);
/// The objections, an empty line, and the offline warning, each where there is one.
QString ComposeMessage(const QStringList& objections, bool offline);

} // namespace LogoutConditions
} // namespace Korvid
