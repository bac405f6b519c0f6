/*
 * Decides whether a page may be left, and opens and ends the editing session that its registration
 * options may ask for. The public CanLeaveAsync collects the business objects that the session
 * affects and passes them to the private overload, which weighs them, the inputs and the model's
 * own action in that order. Leaving and ending are separate steps: a true answer leaves the
 * session open until CloseAsync or DiscardAsync runs.
 */
#include "ui/pages/frame/host/PageCloseGuard.h"

#include "data/facades/IDataManager.h"
#include "foundation/colors/ColorStyle.h"
#include "foundation/texts/Texts.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/IJsObject.h"
#include "ui/pages/frame/IBasePageModel.h"

namespace Korvid {

namespace {

constexpr auto LeaveOptionId = "leave";

/// The script's message, or nothing when it gives none or only blanks.
Task<std::optional<QString>> AskScriptAsync(std::shared_ptr<IBasePageModel> model, BusinessObjectMap affected) {
    const PendingDataMessage ask = model->ExecuteOnCloseWithPendingData();
    if (!ask)
        co_return std::nullopt;
    const std::optional<QString> message = co_await ask(std::move(affected));
    // Trimming serves the test alone; a message with text is returned with its outer blanks.
    if (!message || message->trimmed().isEmpty())
        co_return std::nullopt;
    co_return message;
}

/// True when the user chose to leave; staying, dismissing and a failed dialog keep the page.
Task<bool> WarnAsync(std::shared_ptr<IViewServices> views, QString title, QString message) {
    const QList<DialogOption> options{
        {.Caption = Texts::General(u"WizardPageLeaveOptionLeave"_s),
         .Id = QLatin1StringView(LeaveOptionId),
         .Color = ColorStyle::Danger,
         .IsDestruction = true},
        {.Caption = Texts::General(u"WizardPageLeaveOptionCancel"_s),
         .Id = u"stay"_s,
         .Color = ColorStyle::Primary,
         .IsCancel = true},
    };
    const std::optional<DialogOption> answer =
        co_await views->ShowSelectionDialogAsync(std::move(title), std::move(message), options);
    // A missing answer counts as staying, and the destructive flag decides, not the option's id.
    co_return answer && answer->IsDestruction;
}

} // namespace

Task<> PageCloseGuard::OpenSessionAsync(JsObjectPtr registrationOptions) {
    thread_.Check();
    if (!registrationOptions)
        co_return;
    // Without registration options, or when these yield no session, session_ stays null and the
    // other methods skip their session work. It is set before the start, so a session whose start
    // throws remains here for DiscardAsync.
    session_ = PageTransientSession::FromRegistration(co_await registrationOptions->GetAsCachedObjectAsync());
    if (session_)
        co_await session_->StartAsync(data_);
}

Task<bool> PageCloseGuard::CanLeaveAsync(std::shared_ptr<IBasePageModel> model, std::shared_ptr<IViewServices> views) {
    thread_.Check();
    const BusinessObjectMap affected =
        session_ ? co_await session_->AffectedBusinessObjectsAsync(data_) : BusinessObjectMap();
    co_return co_await CanLeaveAsync(std::move(model), affected, std::move(views));
}

Task<> PageCloseGuard::CloseAsync(bool commit) {
    thread_.Check();
    if (session_ && session_->IsOpen())
        co_await session_->FinishAsync(data_, commit);
}

Task<> PageCloseGuard::DiscardAsync() {
    thread_.Check();
    // Unlike CloseAsync, this does not ask IsOpen first.
    if (session_)
        co_await session_->FinishAsync(data_, false);
}

// The first case that applies decides. Affected objects always bring up a warning, with a general
// text when the script gives none, and its answer is final. Changed inputs warn only if the script
// supplies a message; otherwise the model's own action is still asked, and without one the page
// may be left.
Task<bool> PageCloseGuard::CanLeaveAsync(std::shared_ptr<IBasePageModel> model, BusinessObjectMap affected,
                                         std::shared_ptr<IViewServices> views) {
    if (!affected.isEmpty()) {
        const std::optional<QString> message = co_await AskScriptAsync(model, affected);
        co_return co_await WarnAsync(views, Texts::General(u"DataLossWarningTitle"_s),
                                     message.value_or(Texts::General(u"DataLossWarningDescription"_s)));
    }
    if (co_await model->GetDoInputsHaveChangedAsync()) {
        if (const std::optional<QString> message = co_await AskScriptAsync(model, affected))
            co_return co_await WarnAsync(views, Texts::General(u"UnsavedEditsWarningTitle"_s), *message);
    }
    if (const ActionBeforeClose own = model->ActionBeforeClose())
        co_return co_await own();
    co_return true;
}

} // namespace Korvid
