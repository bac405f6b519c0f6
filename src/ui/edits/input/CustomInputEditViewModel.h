#pragma once

#include "ui/edits/input/CustomInputEditModel.h"
#include "ui/edits/input/InputEditViewModel.h"

namespace Korvid {

/// The view-model that a typed input control binds to: picked values, the control's verdict and the clear request.
/// Belongs to the UI thread.
template <class T>
class CustomInputEditViewModel : public InputEditViewModel<T> {
public:
    CustomInputEditViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<CustomInputEditModel<T>> model)
        : InputEditViewModel<T>(std::move(slot), model), customModel_(std::move(model)) {}

    const std::shared_ptr<CustomInputEditModel<T>>& CustomModel() const { return customModel_; }

    /// A picked or finished value is validated and committed at once, while the edit may keep the focus.
    void AssignValueFromPicker(T value) {
        Detach(customModel_->AssignNewValueAsync(std::move(value), true, true, true, true));
    }
    /// The control asks for its value to be judged and shown.
    void EnforceValidation() { Detach(customModel_->EnforceValidationAsync()); }
    /// The view empties its control on the model's request, for as long as it holds the subscription.
    [[nodiscard]] Subscription SubscribeClearRequested(std::function<void()> handler) {
        return customModel_->ClearRequested.Subscribe([handler = std::move(handler)](auto*) { handler(); });
    }

protected:
    const std::shared_ptr<CustomInputEditModel<T>> customModel_;
};

/// The base of a typed input view-model, as EDIT_VIEW_MODEL: moc and QML see EditViewModelBase.
#ifdef Q_MOC_RUN
#define CUSTOM_INPUT_EDIT_VIEW_MODEL(T) EditViewModelBase
#else
#define CUSTOM_INPUT_EDIT_VIEW_MODEL(T) CustomInputEditViewModel<T>
#endif

} // namespace Korvid
