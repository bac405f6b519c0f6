/*
 * Reads and writes the edits of the step on screen and records them in the page's store. Slots
 * make their models asynchronously, so each path first awaits the models it needs and only then
 * touches values. Collecting for the store goes through the page's validation handler, while
 * getData and updateData work on the slots of the current tab directly.
 */
#include "ui/pages/kinds/wizard/WizardStepInputs.h"

#include "framework/errors/Exception.h"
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
    // Built once, on the first call. The match is exact and case-sensitive, so an edit type
    // missing here is not made before the values are collected, unless its slot has no type yet.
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

Task<> WizardStepInputs::EnsureEditValidationElementsInitializedAsync() {
    // Holds the page across the awaits below, and with it this object, which is part of the page.
    const auto self = Shared(&page_);
    const auto tab = page_.CurrentTab();
    if (!tab)
        co_return;
    // A slot learns its type only when its first model update starts; until then it may be an edit too.
    for (const auto& slot : tab->CustomModels()) {
        if (slot->ElementType().isEmpty() || IsEditType(slot->ElementType()))
            co_await slot->GetModelAsync();
    }
}

Task<> WizardStepInputs::CollectEditsAsync() {
    const auto self = Shared(&page_);
    // Must come before GetValues, so that the edits exist when the handler is asked for their
    // values.
    co_await EnsureEditValidationElementsInitializedAsync();
    const auto step = page_.CurrentStep();
    if (!step)
        co_return;
    // The entry is stored even without a handler; it then carries the id and no values.
    WizardPageModel::Holder holder{.Id = step->Id()};
    if (const auto handler = page_.validationHandler_.Get())
        handler->GetValues(holder);
    // The welcome step starts the wizard's input afresh: entries of later steps from an earlier
    // pass are dropped and its own becomes the first.
    if (std::dynamic_pointer_cast<IFirstStepModel>(step))
        page_.stepData_.Clear();
    page_.stepData_.AddOrUpdate(std::move(holder));
}

Task<WizardPageDataList> WizardStepInputs::GetWizardPageDataAsArrayForAllStepsAsync() {
    const auto self = Shared(&page_);
    // The closing step adds no entry of its own, so the records stay as the earlier steps left
    // them.
    if (!std::dynamic_pointer_cast<IFinalStepModel>(page_.CurrentStep()))
        co_await CollectEditsAsync();
    co_return page_.stepData_.AsList();
}

// Makes the model of every slot on the current tab, not just of the edits, and gives an empty list
// when there is no tab.
Task<ObjectList<ICustomElementModel>> WizardStepInputs::GetEditValidationElementsAsync() {
    const auto self = Shared(&page_);
    const auto tab = page_.CurrentTab();
    const ObjectList<ICustomElementModel> slots = tab ? tab->CustomModels() : ObjectList<ICustomElementModel>();
    for (const auto& slot : slots)
        co_await slot->GetModelAsync();
    co_return slots;
}

Task<Value> WizardStepInputs::GetDataAsync() {
    const auto self = Shared(&page_);
    ValueMap values;
    for (const auto& slot : co_await GetEditValidationElementsAsync()) {
        const auto edit = PageElementsValidationHandler::EditOf(co_await slot->GetModelAsync());
        // Slots whose model is not an edit are left out of the result.
        if (!edit)
            continue;
        // Checked before appending, because the values are keyed by slot id and a second edit with
        // the same id could not be told apart.
        if (values.Contains(slot->Id()))
            throw ArgumentException(u"Two edits of the step share the id '%1'"_s.arg(slot->Id()));
        values.Append(slot->Id(), edit->CurrentValue());
    }
    co_return Value(std::move(values));
}

Task<> WizardStepInputs::UpdateDataAsync(ValueMap values) {
    const auto self = Shared(&page_);
    // The models are awaited first, so the values meet edits that already exist.
    co_await PageElementsValidationHandler::UpdateValuesAsync(co_await GetEditValidationElementsAsync(),
                                                              std::move(values));
}

void WizardStepInputs::StoreUnchangedStep() {
    const auto step = page_.CurrentStep();
    if (std::dynamic_pointer_cast<IFirstStepModel>(step))
        page_.stepData_.Clear();
    // The step is used without a null check, so a step must be on screen when this is called. An
    // entry it already had is replaced, which drops its former values.
    page_.stepData_.AddOrUpdate({.Id = step->Id()});
}

} // namespace Korvid
