#pragma once

#include "ui/edits/input/InputEditModel.h"

#include <functional>

namespace Korvid {

/// The model of an edit whose input is a control of its own that hands over finished values, such as a number, date
/// or time box. The control also reports its own verdict on what was typed, and the model can ask it to clear itself.
/// Belongs to the UI thread.
template <class T>
class CustomInputEditModel : public InputEditModel<T> {
    /// The input control's verdict on its text, such as a date that does not parse.
    STORED_VALUE(ValidationResultOption, ValidationResult, ValidationResultOption::Valid)
    /// An edit that allows null is validly empty while neither a value nor a text is there.
    DERIVED_VALUE(bool, HasValidEmptyInput,
                  this->IsNullAllowed() && this->CurrentValue().IsNullOrUndefined() && this->Text().isEmpty())

public:
    /// The handlers that empty the input control, in the order they were added.
    Event<CustomInputEditModel*> ClearRequested;

    /// Asks the views to empty their controls, which report the empty value back.
    void InvokeClearRequested() { ClearRequested.Raise(this); }

    /// Validates the current value and lets the frame show the outcome even if the value did not change.
    Task<> EnforceValidationAsync() { return this->ValidateCurrentValueAsync(true); }

    /// Edits that offer Clear override it.
    void ClearButtonClicked() override {}

protected:
    void SavePreviousValueOrText(bool useInitialValue) override {
        previousValueBeforeChange_ = useInitialValue ? this->InitialValue() : this->Value();
    }
    /// Commits the restored value at once, so the commit of leaving finds nothing more to report.
    Task<> RestorePreviousValueOrTextAsync() override {
        return this->AssignNewValueAsync(previousValueBeforeChange_, true, true, true, true);
    }

private:
    /// What Cancel returns to.
    T previousValueBeforeChange_{};
};

} // namespace Korvid
