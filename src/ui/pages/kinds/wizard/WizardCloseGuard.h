#pragma once

#include "foundation/records/DialogOption.h"
#include "framework/tasks/Task.h"
#include "ui/pages/kinds/wizard/steps/WizardStepType.h"

namespace Korvid {

class IStepWithSave;
class WizardPageModel;

/// What closing a wizard with `saveOnBackAndClose` does with the step on screen: validates and saves changed input
/// with "close", or asks whether invalid input may be discarded. Part of the page model, which it reaches by
/// reference. UI thread.
class WizardCloseGuard {
public:
    /// Ids of the two choices of the question before closing with invalid input.
    static constexpr QStringView LeaveOptionId = u"leaveId";
    static constexpr QStringView CancelOptionId = u"cancelId";

    explicit WizardCloseGuard(WizardPageModel& page) : page_(page) {}

    /// True lets the page close.
    Task<bool> ActionBeforeCloseAsync();

private:
    Task<> RunStepActionAsync(IStepWithSave& step, SaveContext why);
    static QList<DialogOption> CloseDialogOptions();

    WizardPageModel& page_;
};

} // namespace Korvid
