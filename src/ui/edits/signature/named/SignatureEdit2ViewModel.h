#pragma once

#include "ui/edits/signature/named/SignatureEdit2Model.h"
#include "ui/edits/signature/single/SingleSignatureEditViewModel.h"
#include "ui/edits/text/TextEditViewModels.h"

namespace Korvid {

/// What the signature edit with the signer's name binds to: the name field's view-model and the signature's, which
/// is none while the edit is read-only, so that its area neither opens the pad nor clears. Belongs to the UI thread.
class SignatureEdit2ViewModel : public EDIT_VIEW_MODEL(Korvid::Value) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(Korvid::TextEditViewModel, TextEditViewModel,
                   ChildViewModel<Korvid::TextEditViewModel>(model_->TextEditModel()))
    DERIVED_OBJECT(Korvid::SingleSignatureEditViewModel, SignatureEditViewModel,
                   ReadOnly()
                       ? nullptr
                       : ChildViewModel<Korvid::SingleSignatureEditViewModel>(model_->SingleSignatureEditModel()))

public:
    static constexpr QStringView NameEditId = u"name";
    static constexpr QStringView SignatureEditId = u"signature";

    SignatureEdit2ViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<SignatureEdit2Model> model);

    /// "name" or "signature" for a part; throws for any other id.
    const EditViewModelBase* GetEditById(const QString& subId) const override;

private:
    const std::shared_ptr<SignatureEdit2Model> model_;
};

} // namespace Korvid
