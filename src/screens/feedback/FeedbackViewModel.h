#pragma once

#include "framework/commands/Commands.h"
#include "navigation/preserved/IPreserveViewService.h"
#include "screens/feedback/LoggerSettings.h"
#include "ui/controls/snackbar/SnackbarContainer.h"

namespace Korvid {

/// The feedback page: the extended-logging switch, which follows `Service::LoggerSettings` from wherever it changes,
/// and the way to the diagnostic report, which asks for a description. UI thread.
class FeedbackViewModel : public ObservableObject, public ISnackbarContainerView, public INotPreservedView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    TWO_WAY_PROPERTY(bool, LogEnabled, settings_->IsExtendedLogEnabled(), settings_->SetIsExtendedLogEnabled(value))
    STORED_OBJECT(SnackbarContainer, SnackbarViewModel, Make<SnackbarContainer>())
    /// Does not start again while the page it opened is open.
    COMMAND(GiveFeedbackCommand, OpenDiagnosticReportAsync())

public:
    /// Throws the locator's error before start-up has made `Service::LoggerSettings`.
    FeedbackViewModel();

    void PrepareSnackbar(std::shared_ptr<Korvid::SnackbarViewModel> snackbar) override {
        SnackbarViewModel()->PrepareSnackbar(std::move(snackbar));
    }

private:
    static Task<> OpenDiagnosticReportAsync();

    const std::shared_ptr<LoggerSettings> settings_;
};

} // namespace Korvid
