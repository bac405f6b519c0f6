#pragma once

#include "framework/observables/Observable.h"
#include "framework/tasks/LifetimeBound.h"
#include "framework/tasks/NewestWins.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/ThreadAffinity.h"
#include "scripting/objects/FromScript.h"
#include "ui/pages/frame/validation/JsValidatePageResult.h"
#include "ui/pages/frame/validation/PageElementsValidationHandler.h"

namespace Korvid {

/// The save sequence of an edit page and the validation that follows the user's corrections. A save waits for each
/// edit's verdict on its current value, validates every edit of every tab, asks the script's `validate` for its
/// verdict on the whole page, puts its messages on the edits and only then calls `saveAsync`. After a failed save each
/// committed value that leaves all edits valid asks `validate` again. Failures of the script end on the error page. Of
/// overlapping validations only the one that read the latest values puts its verdict on show; a save that a later one
/// overtakes still saves, or says why not, by its own. UI thread.
class EditPageValidation : public LifetimeBound {
public:
    using Holder = PageElementsValidationHandler::ValidationElementValidatorHolder;
    using Slots = std::function<ObjectList<ICustomElementModel>()>;

    /// `slots` gives every slot of every tab, in order, observably. `page` owns this object, which announces its
    /// "IsValid" and "IsAutoValidationOn" as the page's. `beforeSave` runs once the page is found valid, just before
    /// it is saved.
    EditPageValidation(Slots slots, IEditablePageModel& page, ObservableObject* owner,
                       std::function<void()> beforeSave);

    /// The script's functions of the latest update, read when they are called.
    void SetFunctions(JsObjectPtr validate, JsObjectPtr saveAsync);

    /// False while the last verdict found fault or an edit is invalid.
    bool IsValid() const;
    bool IsAutoValidationOn() const { return isAutoValidationOn_.Get(); }

    /// While auto-validation is on, `onValidCommit` is called for each committed value that leaves all edits valid.
    void FollowCommits(std::function<void()> onValidCommit);
    /// Stops the auto-validation until a refused save starts it again.
    void EndAutoValidation();

    /// Every slot once each has its model, also those of tabs that were never shown; awaited one after another.
    Task<ObjectList<ICustomElementModel>> SlotsWithModelsAsync();

    /// Saves when all is valid, and ends the auto-validation; otherwise switches it on. True when the record was
    /// saved.
    Task<bool> SaveOrKeepValidatingAsync();
    /// Saves when all is valid, leaving the auto-validation as it is. True when the record was saved.
    Task<bool> SaveIfValidAsync();
    /// The same validation, without snackbars and without saving.
    Task<> ValidateAsync();

    /// Whether an edit's value differs from the one that it started with.
    bool HaveInputsChanged() const;
    /// The edits' current and original values; empty once disposed.
    Holder Values() const;

    /// Detaches from the edits; nothing is validated any more.
    void Dispose();

private:
    /// Validates the edits and asks the script. A save then saves a valid page and shows why an invalid one is not
    /// saved. True when the page was found valid and, for a save, was saved.
    Task<bool> JudgeAsync(bool isSave);
    static void ShowSnackbar(const QString& message);
    Task<JsValidatePageResult> GetValidationResultAsync(Holder holder);
    /// Clears the page's message on every edit, or puts the verdict's messages on the edits that they name.
    void SetValidationFeedbackElements(const std::optional<QList<JsValidatePageResultItem>>& editMessages);
    Task<bool> SaveAsync(Holder holder);

    const Slots slots_;
    const std::function<void()> beforeSave_;
    std::shared_ptr<PageElementsValidationHandler> handler_;
    JsObjectPtr validate_;
    JsObjectPtr saveAsync_;
    Observable<bool> isValid_;
    Observable<bool> isAutoValidationOn_;
    /// Only the latest verdict changes the messages and IsValid.
    NewestWins verdicts_;
    Subscription validCommit_;
    const ThreadAffinity thread_;
};

} // namespace Korvid
