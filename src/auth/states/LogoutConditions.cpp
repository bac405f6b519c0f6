/*
 * Decides whether a logout goes ahead. The check first waits, for a limited time, for the user's
 * running commits, then reads the network state and asks the listeners for objections. Online and
 * without objections it agrees at once; otherwise the reasons are joined into one text and the
 * user's choice in a dialog decides. Nothing is logged out here: the caller gets only true or
 * false.
 */
#include "auth/states/LogoutConditions.h"

#include "auth/states/IAuthenticationManagerBaseInternal.h"
#include "auth/states/NetworkState.h"
#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "foundation/utilities/StringUtils.h"
#include "framework/tasks/DueCommits.h"
#include "framework/tasks/TaskCombinators.h"

namespace Korvid::LogoutConditions {

namespace {

// `objections` is taken by value, so the coroutine keeps its own copy across the dialog; `owner`
// is a reference and must outlive it.
Task<bool> ShallLogoutBeEnforcedAsync(IAuthenticationManagerBaseInternal& owner, bool offline, QStringList objections) {
    const QList<DialogOption> options{
        {.Caption = Texts::General("Cancel"), .Id = CancelLogoutId, .Color = ColorStyle::Primary, .IsCancel = true},
        {.Caption = Texts::General("Logout"), .Id = AcceptLogoutId, .Color = ColorStyle::Danger, .IsDestruction = true},
    };
    const std::optional<DialogOption> choice =
        co_await owner.ShowSelectionDialogAsync(Texts::General("Logout"), ComposeMessage(objections, offline), options);
    // A dialog that ends without a choice counts as a refusal, just like Cancel.
    co_return choice && choice->Id == AcceptLogoutId;
}

} // namespace

// Objections "A" and "B" while offline give A, B and the warning, with a separator between each
// two; offline without objections gives the warning alone, with no separator before it.
QString ComposeMessage(const QStringList& objections, bool offline) {
    const QString offlineText = offline ? Texts::General("LoggedInUserInfo_Offline_Dialog_Text") : QString();
    QString message = objections.join(StringUtils::DoubleNewLine);
    if (!message.isEmpty() && !offlineText.isEmpty())
        message += StringUtils::DoubleNewLine;
    return message + offlineText;
}

Task<bool> CheckConditionsForLogoutAsync(IAuthenticationManagerBaseInternal& owner) {
    // Otherwise a save that the last edit still has to make would be judged missing, and then be lost with the logout.
    const CancellationSource patience;
    const Task<> settled = DueCommits::SettledAsync(patience.Token());
    // The timer is started only if commits are still running; otherwise the check goes on without
    // it.
    if (!settled.IsCompleted())
        patience.CancelAfter(DueCommitsPatience);
    // The error is taken as a value, so a wait that fails or runs out of time is logged and the
    // listeners are still asked.
    if (co_await ErrorOf(settled)) {
        Log::LogWarn("The logout looks for unsent changes while commits of the user's input have not ended after {} "
                     "seconds.",
                     DueCommitsPatience.count());
    }
    const bool offline = GetNetworkState(owner.Connectivity()) == NetworkState::Offline;
    const QStringList objections = co_await owner.InvokeLogoutRequestedAsync();
    if (!offline && objections.isEmpty()) {
        Log::LogInfo("No Problems detected");
        co_return true;
    }
    if (co_await ShallLogoutBeEnforcedAsync(owner, offline, objections)) {
        Log::LogInfo("Logout was forced by user");
        co_return true;
    }
    Log::LogInfo("LogoutDialogAsync cancelled");
    co_return false;
}

} // namespace Korvid::LogoutConditions
