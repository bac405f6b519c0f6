/*
 * Builds the two consent popups, one for crash reports and one for usage statistics, and carries
 * out the answer the user picks. Each answer is a button whose command informs the telemetry
 * manager through a stored function and then closes the popup. A popup closed in another way calls
 * none of these functions.
 */
#include "screens/signin/consent/TelemetryConsentViewModel.h"

#include "foundation/telemetry/ITelemetryManager.h"
#include "foundation/texts/Texts.h"
#include "framework/commands/Commands.h"
#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(TelemetryConsentViewModel, "Tambrel.Screens", "TelemetryConsentView");

std::shared_ptr<TelemetryConsentViewModel>
TelemetryConsentViewModel::CrashReport(std::shared_ptr<ITelemetryManager> telemetry) {
    auto popup = Make<TelemetryConsentViewModel>();
    popup->SetPageId(u"bugReport.popup"_s);
    popup->SetTitle(Texts::General(u"TelemetryCrashQuestionTitle"_s));
    popup->SetQuestion(Texts::General(u"TelemetryCrashQuestionText"_s));
    // The outer call fixes the confirmation; the inner function runs when the button is pressed.
    // It shares ownership of the manager, which therefore lives at least as long as the function.
    const auto answer = [telemetry](UserConfirmation confirmation) {
        return [telemetry, confirmation] {
            telemetry->NotifyUserCrashConfirmation(confirmation);
            // Nothing is awaited here; the empty task only fits the signature that Answer expects.
            return Task<>();
        };
    };
    popup->SetAnswers(
        {popup->Answer(u"TelemetryCrashAlwaysSend"_s, u"sendAlways"_s, answer(UserConfirmation::AlwaysSend)),
         popup->Answer(u"TelemetryCrashSend"_s, u"send"_s, answer(UserConfirmation::Send)),
         popup->Answer(u"TelemetryCrashDontSend"_s, u"sendNot"_s, answer(UserConfirmation::DontSend))});
    return popup;
}

std::shared_ptr<TelemetryConsentViewModel>
TelemetryConsentViewModel::UsageStatistics(std::shared_ptr<ITelemetryManager> telemetry) {
    auto popup = Make<TelemetryConsentViewModel>();
    popup->SetPageId(u"telemetryAnalystic.popup"_s);
    popup->SetTitle(Texts::General(u"TelemetryAnalyticsQuestionTitle"_s));
    popup->SetQuestion(Texts::General(u"TelemetryAnalyticsQuestionText"_s));
    const auto answer = [telemetry](bool agreed) {
        // The manager's own task is handed back, so the popup stays open until that task has
        // ended.
        return [telemetry, agreed] { return telemetry->NotifyUserAnalyticsConfirmationAsync(agreed); };
    };
    popup->SetAnswers({popup->Answer(u"TelemetryAnalyticsEnable"_s, u"accept"_s, answer(true)),
                       popup->Answer(u"TelemetryAnalyticsDisable"_s, u"decline"_s, answer(false))});
    return popup;
}

std::shared_ptr<PopUpOption> TelemetryConsentViewModel::Answer(QString textKey, QString id,
                                                               std::function<Task<>()> inform) {
    // The popup owns its buttons, so theirs is a weak hold.
    auto run = [popup = std::weak_ptr(Shared(this)), inform = std::move(inform)] {
        // A command that runs after the popup is gone informs nobody.
        const auto self = popup.lock();
        return self ? self->AnswerAsync(inform) : Task<>();
    };
    return Make<PopUpOption>(MakeCommand(std::move(run)), Texts::General(textKey), ButtonStyle::ButtonTextAccent1,
                             std::move(id));
}

Task<> TelemetryConsentViewModel::AnswerAsync(std::function<Task<>()> inform) {
    const auto self = Shared(this);
    // The popup closes only after the manager has been told, and if inform throws, CloseAsync is
    // not reached.
    co_await inform();
    co_await CloseAsync();
}

} // namespace Korvid
