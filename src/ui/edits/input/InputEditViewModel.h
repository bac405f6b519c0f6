#pragma once

#include "ui/controls/edit_toolbar/EditToolbarKeyboard.h"
#include "ui/edits/input/InputEditModel.h"
#include "ui/edits/typed/EditViewModel.h"

namespace Korvid {

/// The view-model of an input edit: the view reports its input's focus here and binds `Text` two-way to the model's
/// text. Belongs to the UI thread.
template <class T>
class InputEditViewModel : public EditViewModel<T> {
public:
    InputEditViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<InputEditModel<T>> model)
        : EditViewModel<T>(std::move(slot), model), inputEditModel_(std::move(model)) {}

    /// The input got the focus.
    Task<> OnFocusedAsync() { return inputEditModel_->OnFocusedAsync(); }
    /// The input lost the focus: the edit commits, unless the keyboard went on to its toolbar, which ends the edit
    /// when it leaves.
    void OnUnfocused() {
        if (!EditToolbarKeyboard::HoldsKeyboard())
            inputEditModel_->OnUnfocused(true, false);
    }

protected:
    /// The keyboard belongs to the focused edit, which may be on a page that stays; a focused edit commits.
    void OnDispose() override {
        if (inputEditModel_->IsCurrentEdit())
            Service::EditService->HideKeyboard();
        inputEditModel_->Dispose();
    }

    QString CurrentText() override { return inputEditModel_->Text(); }
    void AssignText(QString text) override { inputEditModel_->SetText(std::move(text)); }

    const std::shared_ptr<InputEditModel<T>> inputEditModel_;
};

} // namespace Korvid
