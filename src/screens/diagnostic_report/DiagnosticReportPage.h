#pragma once

#include "foundation/telemetry/IDiagnosticReportDialogProvider.h"
#include "framework/commands/Commands.h"
#include "script_api/report/DiagnosticReportUtils.h"
#include "ui/controls/snackbar/SnackbarContainer.h"
#include "ui/theme/overlays/IHardwareButtonHandler.h"

namespace Korvid {

class IDatabaseManagerLocal;
class IHtmlViewerDialogProvider;
class IViewerProvider;
class SendingPopup;

/// What the diagnostic report page needs besides the upload itself.
struct DiagnosticReportPageServices {
    DiagnosticReportServices Upload;
    /// The versions that the report lists after the application's.
    QList<VersionInfo> Versions;
    QString VersionString;
    std::shared_ptr<IHtmlViewerDialogProvider> HtmlViewer;
    std::shared_ptr<IViewerProvider> Viewer;
    std::shared_ptr<IDatabaseManagerLocal> Database;
};

/// The modal page on which the user describes a problem, sees the log files that go with the report, may attach the
/// database and sends it all. A sent report closes the page and switches extended logging off; a failed one leaves
/// the page as it was. UI thread.
class DiagnosticReportPage : public ObservableObject, public ISnackbarContainerView, public IHardwareButtonHandler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_PROPERTY(QString, EditorComment)
    STORED_PROPERTY(bool, SendDb, false)
    /// Only with a signed-in user and a database file; found out after the page opened.
    STORED_PROPERTY(bool, ShowSendDbOption, false)
    /// While the report is prepared and sent, a `SendingPopup` covers the window.
    STORED_PROPERTY(bool, IsSending, false)
    DERIVED_PROPERTY(QStringList, LogFileNames, logFileNames_)
    STORED_OBJECT(SnackbarContainer, Snackbar, Make<SnackbarContainer>())
    COMMAND(ReadPrivacyPolicyCommand, ReadPrivacyPolicyAsync())
    COMMAND(SendCommand, SendLogAsync())
    COMMAND_OF(int, OpenLogFileCommand, OpenLogFileAsync(parameter))

public:
    DiagnosticReportPage(DiagnosticReportPageServices services, IDiagnosticReportDialogProvider::ErrorDetails error,
                         bool demandUserDescription);

    /// Ends when the page has closed.
    Task<> ShowAsync();
    /// Asks first when a description is demanded but missing.
    Task<> SendLogAsync();
    /// A new one for each send.
    static std::shared_ptr<SendingPopup> GetSendingPopup();

    /// The back key closes the page, as its close button does, and never reaches the pages beneath it. While the
    /// report is being sent it does nothing.
    bool HandleBackButton() override;
    bool HandleMenuButton() override { return false; }

    void PrepareSnackbar(std::shared_ptr<SnackbarViewModel> snackbar) override {
        Snackbar()->PrepareSnackbar(std::move(snackbar));
    }

private:
    Task<> ReadPrivacyPolicyAsync();
    Task<> OpenLogFileAsync(int index);
    Task<> CheckDatabaseOptionAsync();
    Task<bool> MaySendWithoutDescriptionAsync();
    void ShowMessage(const QString& key);

    const DiagnosticReportPageServices services_;
    const IDiagnosticReportDialogProvider::ErrorDetails error_;
    const bool demandUserDescription_;
    const QStringList logFiles_;
    QStringList logFileNames_;
};

} // namespace Korvid
