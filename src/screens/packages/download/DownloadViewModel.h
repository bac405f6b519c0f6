#pragma once

#include "framework/tasks/Cancellation.h"
#include "ui/theme/label_models/LabelFaderViewModel.h"

namespace Korvid {

/// The page while a package is fetched and set up: the environment that loads, a circle that turns, and a line that
/// greets the user and then changes every ten seconds. A report can be sent after a minute, in case it hangs. It has
/// no figures to show, only time. Belongs to the UI thread.
class DownloadViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(LabelFaderViewModel, Label, label_)
    /// Empty for none.
    DERIVED_PROPERTY(QString, EnvironmentName, environmentName_)
    DERIVED_PROPERTY(bool, ShowDiagnosticReport, IsReportOffered())
    STORED_VALUE(bool, IsReportOffered)

public:
    static constexpr std::chrono::seconds MessageInterval{10};
    static constexpr std::chrono::seconds ReportDelay{60};
    /// The messages that follow the greeting are repeated to at least this many.
    static constexpr int MinimumMessageCount = 12;

    DownloadViewModel(QString firstName, QString environmentName);
    ~DownloadViewModel() override;

    /// Greets the user and starts the clock. Once only.
    void Start();
    /// Stops the clock and hides the report button.
    void NotifyClosed();
    bool IsClosed() const { return isClosed_; }

    /// The lines of the text "Download_Messages", repeated to MinimumMessageCount.
    static QStringList Messages();

private:
    Task<> RotateMessagesAsync(CancellationToken token);
    Task<> OfferReportAsync(CancellationToken token);

    const QString firstName_;
    const QString environmentName_;
    const QStringList messages_;
    const std::shared_ptr<LabelFaderViewModel> label_;
    CancellationSource running_;
    bool isStarted_ = false;
    bool isClosed_ = false;
};

} // namespace Korvid
