// What the wizard knows of its input: the edits of the step on screen, the script's getData and updateData, whether
// anything changed, and what closing the page does with it.

#include "foundation/errors/JsApiInvalidUsageException.h"
#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "framework/errors/Exception.h"
#include "navigation/IViewServices.h"
#include "scripting/objects/IJsObject.h"
#include "ui/edits/base/IEditAsPageElement.h"
#include "ui/elements/base/ICustomElementModel.h"
#include "ui/pages/kinds/wizard/WizardPageModel.h"
#include "ui/pages/kinds/wizard/steps/IFinalStepModel.h"
#include "ui/pages/kinds/wizard/steps/IFirstStepModel.h"
#include "ui/pages/segments/tabs/TabModel.h"

#include <QSet>

namespace Korvid {

namespace {

/// The element types that are edits; only their models are made before the step's values are read.
bool IsEditType(const QString& elementType) {
    // Built on the first call and kept for later ones. The match is exact and case-sensitive, so a
    // type that is missing here counts as no edit and its model is not awaited before the values
    // are read.
    static const QSet<QString> Edits{u"dropdownEdit"_s,
                                     u"singleSelectionEdit"_s,
                                     u"checkboxEdit"_s,
                                     u"textEdit"_s,
                                     u"longTextEdit"_s,
                                     u"numericEdit"_s,
                                     u"multiDropdownEdit"_s,
                                     u"durationEdit"_s,
                                     u"timeEdit"_s,
                                     u"dateEdit"_s,
                                     u"timeDurationEdit"_s,
                                     u"autoCompleteTextEdit"_s,
                                     u"autoCompleteDropdownEdit"_s,
                                     u"autoCompleteComboEdit"_s,
                                     u"signatureEdit"_s,
                                     u"signatureEdit2"_s,
                                     u"singleSignatureEdit"_s};
    return Edits.contains(elementType);
}

} // namespace

// Awaits the slots one after another. The local `tab` keeps the list's owner alive even if the
// page moves on to another tab during an await.
Task<> WizardPageModel::EnsureEditValidationElementsInitializedAsync() {
    const auto self = Shared(this);
    const auto tab = CurrentTab();
    if (!tab)
        co_return;
    // A slot learns its type only when its first model update starts; until then it may be an edit too.
    for (const auto& slot : tab->CustomModels()) {
        if (slot->ElementType().isEmpty() || IsEditType(slot->ElementType()))
            co_await slot->GetModelAsync();
    }
}

// Files the current edits under the id of the step on screen. The models have to exist first,
// because `ValidationElements` finds the edits through `slot->Model()`.
Task<> WizardPageModel::CollectEditsAsync() {
    const auto self = Shared(this);
    co_await EnsureEditValidationElementsInitializedAsync();
    const auto step = CurrentStep();
    if (!step)
        co_return;
    // Without a validation handler the entry is still stored, with the id alone.
    Holder holder{.Id = step->Id()};
    if (const auto handler = validationHandler_.Get())
        handler->GetValues(holder);
    // The welcome starts the data afresh: entries of later steps are dropped when it is stored
    // again. Clearing has to come before the add, or the welcome's own entry would go too.
    if (std::dynamic_pointer_cast<IFirstStepModel>(step))
        stepData_.Clear();
    stepData_.AddOrUpdate(std::move(holder));
}

// The closing step is left out because `CurrentTab` is still that of the last step with a form;
// collecting there would file that form's values under the closing step's id. Before the first
// step nothing is added.
Task<WizardPageDataList> WizardPageModel::GetWizardPageDataAsArrayForAllStepsAsync() {
    const auto self = Shared(this);
    if (!std::dynamic_pointer_cast<IFinalStepModel>(CurrentStep()))
        co_await CollectEditsAsync();
    co_return stepData_.AsList();
}

// The returned list is ignored; the call is made so that the store holds the latest edits before
// it is compared.
Task<bool> WizardPageModel::GetDoInputsHaveChangedAsync() {
    const auto self = Shared(this);
    co_await GetWizardPageDataAsArrayForAllStepsAsync();
    co_return stepData_.HaveInputsChanged();
}

// Unlike `EnsureEditValidationElementsInitializedAsync`, this awaits the model of every slot, and
// the result includes slots that are no edits, so callers filter with `EditOf`. Without a tab the
// list is empty.
Task<ObjectList<ICustomElementModel>> WizardPageModel::GetEditValidationElementsAsync() {
    const auto self = Shared(this);
    const auto tab = CurrentTab();
    const ObjectList<ICustomElementModel> slots = tab ? tab->CustomModels() : ObjectList<ICustomElementModel>();
    for (const auto& slot : slots)
        co_await slot->GetModelAsync();
    co_return slots;
}

Task<Value> WizardPageModel::GetDataAsync() {
    const auto self = Shared(this);
    ValueMap values;
    for (const auto& slot : co_await GetEditValidationElementsAsync()) {
        const auto edit = PageElementsValidationHandler::EditOf(co_await slot->GetModelAsync());
        if (!edit)
            continue;
        // Only edits are checked: a slot without an edit was skipped above, so it may share an id.
        // Two edits named "amount" throw instead of one value hiding the other.
        if (values.Contains(slot->Id()))
            throw ArgumentException(u"Two edits of the step share the id '%1'"_s.arg(slot->Id()));
        values.Append(slot->Id(), edit->CurrentValue());
    }
    co_return Value(std::move(values));
}

// Matches values to slots by id. With slots "a" and "b", the values {a: 1, x: 2} set "a" to 1,
// leave "b" alone and ignore "x". Updates run one at a time, in the order of the slots.
Task<> WizardPageModel::UpdateDataAsync(ValueMap values) {
    const auto self = Shared(this);
    for (const auto& slot : co_await GetEditValidationElementsAsync()) {
        for (const auto& [key, value] : values) {
            if (key != slot->Id())
                continue;
            if (const auto edit = PageElementsValidationHandler::EditOf(co_await slot->GetModelAsync()))
                co_await edit->UpdateValueAsync(value);
        }
    }
}

// Closing

void WizardPageModel::StoreUnchangedStep() {
    // Records the step with its id and no values. The caller must have a step on screen, since
    // `step` is dereferenced unchecked.
    const auto step = CurrentStep();
    if (std::dynamic_pointer_cast<IFirstStepModel>(step))
        stepData_.Clear();
    stepData_.AddOrUpdate({.Id = step->Id()});
}

// `step` is a plain reference, so the caller must keep the step alive until the action has ended;
// `ActionBeforeCloseAsync` does so with its own shared pointer.
Task<> WizardPageModel::RunStepActionAsync(IStepWithSave& step, SaveContext why) {
    // What the action answers does not keep the page: it is left whatever the step says.
    if (step.HasActionAsyncFuncAsync())
        co_await step.ActionAsyncFuncAsync(context_, stepData_.AsList(), why);
}

QList<DialogOption> WizardPageModel::CloseDialogOptions() {
    return {DialogOption{.Caption = Texts::General(u"WizardPageLeaveOptionLeave"_s),
                         .Id = LeaveOptionId.toString(),
                         .Color = ColorStyle::Primary},
            DialogOption{.Caption = Texts::General(u"WizardPageLeaveOptionCancel"_s),
                         .Id = CancelOptionId.toString(),
                         .Color = ColorStyle::Primary,
                         .IsCancel = true}};
}

// True lets the page close. It closes at once when the option is off, or when the step on screen
// is none that can save.
Task<bool> WizardPageModel::ActionBeforeCloseAsync() {
    const auto self = Shared(this);
    const auto step = std::dynamic_pointer_cast<IStepWithSave>(CurrentStep());
    if (!doSaveOnBackAndClose_ || !step)
        co_return true;
    // Lives until the coroutine ends, so it spans the validation, the script's action and the
    // question to the user.
    const MoveScope move(*this);
    co_await EnsureEditValidationElementsInitializedAsync();
    std::exception_ptr failure;
    try {
        const auto handler = validationHandler_.Get();
        // Three ways on: changed and valid input runs the action, changed and invalid input asks
        // the user, and unchanged input, or a page without a handler, runs the action without
        // validating.
        if (handler && !handler->IsCurrentValueEqualsInitialValue()) {
            if (co_await ValidateStepElementsAsync(&WizardPageModel::ShowScriptVerdict)) {
                co_await RunStepActionAsync(*step, SaveContext::close);
                co_return true;
            }
            const std::optional<DialogOption> choice = co_await Service::ViewServices->ShowSelectionDialogAsync(
                Texts::General(u"WizardPageLeaveTitle"_s), QString(), CloseDialogOptions());
            // A dialog closed without a choice counts as cancel, and the page stays. On leaving,
            // the step's action is not run, so the invalid input is not saved.
            co_return choice && choice->Id != CancelOptionId;
        }
        StoreUnchangedStep();
        co_await RunStepActionAsync(*step, SaveContext::close);
        co_return true;
    } catch (...) {
        // `co_await` is not allowed inside a catch block, so the exception is carried out and
        // handled below.
        failure = std::current_exception();
    }
    co_await HandleCustomizingExceptionAsync(failure);
    co_return false;
}

// The script receives the affected objects, the data of the steps and the id of the step on
// screen, in this order; the id is null before the first step.
Task<Value> WizardPageModel::ExecuteOnCloseWithPendingDataInternalAsync(JsObjectPtr onCloseWithPendingData,
                                                                        BusinessObjectMap affectedBusinessObjects) {
    const auto self = Shared(this);
    const WizardPageDataList data = co_await GetWizardPageDataAsArrayForAllStepsAsync();
    const auto step = CurrentStep();
    co_return co_await onCloseWithPendingData->CallAsyncThisAsync(
        {AffectedBusinessObjectsValue(affectedBusinessObjects), ToScriptArray(data),
         step ? Value(step->Id()) : Value::Null()});
}

} // namespace Korvid
