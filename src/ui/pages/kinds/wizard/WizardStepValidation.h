#pragma once

#include "framework/tasks/AsyncMutex.h"
#include "framework/tasks/NewestWins.h"
#include "ui/pages/frame/validation/JsValidatePageResult.h"

#include <functional>
#include <memory>

namespace Korvid {

class IStepModel;
class WizardPageModel;

/// Validates a wizard's step on screen: its edits, then the step's `validate`, before Next, Back or closing leaves it,
/// and, once Next was pressed on it, again in the background after each correction. Background validations run one
/// at a time; a newer one, or a move, makes an older one's verdict change nothing. Part of the page model, which it
/// reaches by reference. UI thread.
class WizardStepValidation {
public:
    /// Held by Next, Back and closing while they run: they judge the step themselves. A background verdict that comes
    /// meanwhile, or for a commit that ended during the move, changes nothing, since it could take away the entry that
    /// the move stored.
    class MoveScope {
    public:
        explicit MoveScope(WizardStepValidation& validation) : validation_(validation) { ++validation_.movesRunning_; }
        ~MoveScope() {
            --validation_.movesRunning_;
            validation_.backgroundValidations_.End();
        }
        MoveScope(const MoveScope&) = delete;
        MoveScope& operator=(const MoveScope&) = delete;

    private:
        WizardStepValidation& validation_;
    };

    explicit WizardStepValidation(WizardPageModel& page) : page_(page) {}

    /// True when the step may be left. `customValidationFailed` hears the script's verdict when it says invalid.
    Task<bool> ValidateAsync(std::function<void(const JsValidatePageResult&)> customValidationFailed);

    /// Whether a valid commit of an edit asks for a background verdict. Next turns it on; a new tab turns it off.
    bool IsAutoValidationOn() const { return isAutoValidationOn_; }
    void SetAutoValidationOn(bool on) { isAutoValidationOn_ = on; }
    /// An edit of the step on screen committed a valid value.
    void OnValidFinalizeElement();

    /// The snackbar that Next and closing show for the script's invalid verdict: its message, or the default text.
    static void ShowVerdict(const JsValidatePageResult& verdict);
    /// Shows why the step stays: `message`, or the general reason when the script gave none.
    static void ShowMessage(const QString& message);

private:
    Task<> RevalidateAsync(NewestWins::Ticket ticket, std::shared_ptr<IStepModel> step);
    Task<bool> RunValidationAsync(NewestWins::Ticket ticket,
                                  std::function<void(const JsValidatePageResult&)> customValidationFailed,
                                  bool isBackground);

    WizardPageModel& page_;
    AsyncMutex validationMutex_;
    NewestWins backgroundValidations_;
    int movesRunning_ = 0;
    bool isAutoValidationOn_ = false;
};

} // namespace Korvid
