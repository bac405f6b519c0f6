#include "auth/states/LogoutConditions.h"

#include "auth/states/IAuthenticationManagerBaseInternal.h"
#include "auth/states/NetworkState.h"
#include "foundation/logging/Log.h"
#include "foundation/texts/Texts.h"
#include "foundation/utilities/StringUtils.h"

namespace Korvid::LogoutConditions {

namespace {

Task<bool> ShallLogoutBeEnforcedAsync(IAuthenticationManagerBaseInternal& owner, bool offline, QStringList objections) {
    const QList<DialogOption> options{
        {.Caption = Texts::General("Cancel"), .Id = CancelLogoutId, .Color = ColorStyle::Primary, .IsCancel = true},
        {.Caption = Texts::General("Logout"), .Id = AcceptLogoutId, .Color = ColorStyle::Danger, .IsDestruction = true},
    };
    const std::optional<DialogOption> choice =
        co_await owner.ShowSelectionDialogAsync(Texts::General("Logout"), ComposeMessage(objections, offline), options);
    co_return choice && choice->Id == AcceptLogoutId;
}

} // namespace

QString ComposeMessage(const QStringList& objections, bool offline) {
    const QString offlineText = offline ? Texts::General("LoggedInUserInfo_Offline_Dialog_Text") : QString();
    QString message = objections.join(StringUtils::DoubleNewLine);
    if (!message.isEmpty() && !offlineText.isEmpty())
        message += StringUtils::DoubleNewLine;
    return message + offlineText;
}

Task<bool> CheckConditionsForLogoutAsync(IAuthenticationManagerBaseInternal& owner) {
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
