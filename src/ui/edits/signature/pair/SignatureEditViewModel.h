#pragma once

#include "framework/commands/Commands.h"
#include "ui/controls/title_with_icon/TitleWithIconViewModel.h"
#include "ui/edits/signature/pair/SignatureEditModel.h"
#include "ui/edits/signature/pair/SignatureViewModel.h"
#include "ui/elements/base/ElementViewModelBase.h"

namespace Korvid {

/// What the customer and engineer signature view binds to: the title, one view-model per signer, and the commands
/// that capture each signer's signature. Belongs to the UI thread.
class SignatureEditViewModel : public ElementViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(TitleWithIconViewModel, TitleWithIcon, Make<TitleWithIconViewModel>(model_->Title()))
    DERIVED_PROPERTY(bool, IsReadOnly, model_->IsReadOnly())
    DERIVED_PROPERTY(bool, IsEnabled, !IsReadOnly())
    DERIVED_OBJECT(SignatureViewModel, SignatureEngineer, Make<SignatureViewModel>(model_->SignatureEngineer()))
    DERIVED_OBJECT(SignatureViewModel, SignatureCustomer, Make<SignatureViewModel>(model_->SignatureCustomer()))
    COMMAND(GetSignatureImageEngineer, CaptureAsync(model_->SignatureEngineer(), true))
    COMMAND(GetSignatureImageCustomer, CaptureAsync(model_->SignatureCustomer(), false))

public:
    SignatureEditViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<SignatureEditModel> model);

    /// Asks for the signer's name first; then the pad, with the signer's legal notice of this moment, and the drawing
    /// reduced as a single signature's is, or as it came where the reduction fails.
    Task<> CaptureAsync(std::shared_ptr<SignatureModel> signer, bool isEngineer);

private:
    const std::shared_ptr<SignatureEditModel> model_;
};

} // namespace Korvid
