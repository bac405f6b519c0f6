/*
 * Runs the report page from opening to closing. `ShowAsync` pushes it as a modal while a detached
 * check finds out whether the database can be offered. `SendLogAsync` asks about a missing
 * description, covers the window, passes the input to `DiagnosticReportUtils` and then either
 * closes the page or shows a message on it. `IsSending` is set while the report goes out and keeps
 * the back key from closing the page. Coroutines that use the page after an await hold a shared
 * reference to it, so that it outlives its closing.
 */
#include "screens/diagnostic_report/DiagnosticReportPage.h"

#include "auth/facades/IAuthenticationManager.h"
#include "database/facades/IDatabaseManagerLocal.h"
#include "foundation/logging/Log.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "navigation/IViewServices.h"
#include "platform/files/IFileManager.h"
#include "screens/diagnostic_report/SendingPopup.h"
#include "screens/diagnostic_report/StaticFileAttachmentHandler.h"
#include "screens/feedback/LoggerSettings.h"
#include "screens/html_viewer/IHtmlViewerDialogProvider.h"
#include "script_api/files/IViewerProvider.h"
#include "ui/theme/hosting/ViewRegistry.h"
#include "ui/theme/overlays/NavigationHelper.h"

#include <QFileInfo>

namespace Korvid {

REGISTER_VIEW(DiagnosticReportPage, "Tambrel.Screens", "DiagnosticReportView");

// `logFiles_` is read through the already moved `services_`, so `services_` must stay declared
// before it, and `Upload.Files` must not be null.
DiagnosticReportPage::DiagnosticReportPage(DiagnosticReportPageServices services,
                                           IDiagnosticReportDialogProvider::ErrorDetails error,
                                           bool demandUserDescription)
    : services_(std::move(services)),
      error_(std::move(error)),
      demandUserDescription_(demandUserDescription),
      logFiles_(services_.Upload.Files->GetLogFiles()) {
    // The names keep the order of the paths, so one index serves both lists in `OpenLogFileAsync`.
    for (const QString& path : logFiles_)
        logFileNames_.append(QFileInfo(path).fileName());
}

Task<> DiagnosticReportPage::ShowAsync() {
    const auto self = Shared(this);
    // Detached, so the page opens without waiting for the user and file lookups; the database
    // option appears once they are done.
    Detach(CheckDatabaseOptionAsync());
    co_await Service::NavigationHelper->PushModalAsync(self, {.WaitForClose = true});
}

bool DiagnosticReportPage::HandleBackButton() {
    if (!IsSending())
        Detach(Service::NavigationHelper->CloseModalAsync(Shared(this)));
    return true;
}

Task<> DiagnosticReportPage::CheckDatabaseOptionAsync() {
    const auto self = Shared(this);
    const bool hasUser = (co_await services_.Upload.Authentication->GetUserAsync()).has_value();
    // Evaluated from left to right: the file is looked for only when there is a user and a
    // database service, which may be null.
    SetShowSendDbOption(hasUser && services_.Database && co_await services_.Database->DoesDbFileExistAsync());
}

Task<bool> DiagnosticReportPage::MaySendWithoutDescriptionAsync() {
    const DialogOption sendAnyway{.Caption = Texts::General(u"DiagnosticReport_Wrn_Btn_Send"_s),
                                  .Id = u"leave"_s,
                                  .Color = ColorStyle::Danger,
                                  .IsDestruction = true};
    const DialogOption back{.Caption = Texts::General(u"DiagnosticReport_Wrn_Btn_Cancel"_s),
                            .Id = u"stay"_s,
                            .Color = ColorStyle::Primary,
                            .IsCancel = true};
    const std::optional<DialogOption> chosen = co_await Service::ViewServices->ShowSelectionDialogAsync(
        Texts::General(u"DiagnosticReport_Wrn_Title"_s), Texts::General(u"DiagnosticReport_Wrn_Msg"_s),
        {sendAnyway, back});
    // Only `sendAnyway` carries `IsDestruction`, so going back and closing the dialog without a
    // choice both give false.
    co_return chosen && chosen->IsDestruction;
}

Task<> DiagnosticReportPage::SendLogAsync() {
    const auto self = Shared(this);
    // The dialog comes up only if a description is demanded and the comment is empty. Going back
    // ends here, before the flag and the cover are set, so nothing has to be undone.
    if (demandUserDescription_ && EditorComment().isEmpty() && !co_await MaySendWithoutDescriptionAsync())
        co_return;
    SetIsSending(true);
    const std::shared_ptr<SendingPopup> sending = GetSendingPopup();
    // Not awaited: a cover that cannot be shown must not keep the report from going.
    Detach(sending->ShowAsync());
    // Only a starting value: by the time the switch runs, the send has either assigned a result or
    // its exception has been rethrown.
    SendingReportResult result = SendingReportResult::GenericFailure;
    // Carries the exception out of the handler, because C++ allows no `co_await` inside a `catch`
    // block and closing the cover must be awaited.
    std::exception_ptr failure;
    try {
        // The database goes along only if it is both ticked and on offer, so a set `SendDb` has no
        // effect while the option is hidden.
        result = co_await DiagnosticReportUtils::SendReportAsync(
            services_.Upload,
            {.Versions = DiagnosticReportUtils::VersionsOf(services_.VersionString, services_.Versions),
             .Source = SendReportSource::User,
             .UserMessage = EditorComment(),
             .SendDatabase = SendDb() && ShowSendDbOption(),
             .ErrorDetails = error_});
    } catch (...) {
        failure = std::current_exception(); // the cover goes all the same, or it would hold the window for good
    }
    // The cover goes before the outcome is handled, so that a failure message does not appear
    // while it is still up, and the back key works again by then.
    co_await sending->CloseAsync();
    SetIsSending(false);
    if (failure)
        std::rethrow_exception(failure);
    switch (result) {
    case SendingReportResult::Success:
        // Switched off only after a success; after a failure extended logging stays as it was for
        // the next try. The settings service may be absent.
        if (Service::LoggerSettings.IsSet())
            Service::LoggerSettings->SetIsExtendedLogEnabled(false);
        // Awaited, so that the snackbar below is shown only after this page has closed.
        co_await Service::NavigationHelper->CloseModalAsync(self);
        // On the page below, which the user sees now.
        Service::ViewServices->ShowSnackbar(
            Texts::General(u"DiagnosticReportViewModel_SendLogAsync_Diagnostic_Data_sent_successfully"_s));
        break;
    case SendingReportResult::DbFileFailure:
        ShowMessage(u"DiagnosticReportViewModel_SendLogAsync_Sending_failed_because_of_DB"_s);
        break;
    case SendingReportResult::GenericFailure:
        ShowMessage(u"DiagnosticReportViewModel_SendLogAsync_Sending_failed__Please_try_again_later"_s);
        break;
    }
}

std::shared_ptr<SendingPopup> DiagnosticReportPage::GetSendingPopup() {
    return Make<SendingPopup>();
}

void DiagnosticReportPage::ShowMessage(const QString& key) {
    // Failures use the page's own snackbar container, as the page stays open; the success message
    // goes through `ViewServices` because the page is gone by then.
    const auto snackbar = Make<SnackbarViewModel>(Make<SnackbarModel>());
    PrepareSnackbar(snackbar);
    // Not awaited: the user may send again while the message is still on display.
    Detach(snackbar->ShowMessageAsync(Texts::General(key), false));
}

Task<> DiagnosticReportPage::ReadPrivacyPolicyAsync() {
    return services_.HtmlViewer->ShowHtmlViewerDialogAsync(Texts::Licence(u"PrivacyPolicy_Text"_s),
                                                           Texts::General(u"PrivacyPolicy_Caption"_s));
}

Task<> DiagnosticReportPage::OpenLogFileAsync(int index) {
    // The index arrives as a command parameter. With three log files, 0 to 2 open a file, while -1
    // and 3 do nothing.
    if (index < 0 || index >= logFiles_.size())
        return {};
    // The viewer takes attachments, so the log file's path is wrapped in a handler that stands for
    // one.
    return services_.Viewer->ShowAttachmentAsync(std::make_shared<StaticFileAttachmentHandler>(logFiles_[index]),
                                                 logFileNames_[index], true);
}

} // namespace Korvid
