#pragma once

#include "framework/collections/ListProperties.h"
#include "ui/dialogs/selection/PopUpOption.h"
#include "ui/theme/overlays/PopupViewModel.h"

namespace Korvid {

class ITelemetryManager;

/// A question about crash or usage reports: a title, the question and its answers, each of which tells the telemetry
/// manager and closes the popup. Belongs to the UI thread.
class TelemetryConsentViewModel : public PopupViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_PROPERTY(QString, PageId)
    STORED_PROPERTY(QString, Title)
    STORED_PROPERTY(QString, Question)
    STORED_VALUE(ObjectList<PopUpOption>, Answers)
    DERIVED_LIST(PopUpOption, AnswerList, Answers())

public:
    /// "Problem Report": a crash of an earlier run waits.
    static std::shared_ptr<TelemetryConsentViewModel> CrashReport(std::shared_ptr<ITelemetryManager> telemetry);
    /// "We need your help": may usage statistics be collected?
    static std::shared_ptr<TelemetryConsentViewModel> UsageStatistics(std::shared_ptr<ITelemetryManager> telemetry);

private:
    std::shared_ptr<PopUpOption> Answer(QString textKey, QString id, std::function<Task<>()> inform);
    Task<> AnswerAsync(std::function<Task<>()> inform);
};

} // namespace Korvid
