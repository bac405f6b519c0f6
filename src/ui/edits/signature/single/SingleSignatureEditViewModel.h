#pragma once

#include "framework/commands/Commands.h"
#include "ui/edits/signature/single/SingleSignatureEditModel.h"
#include "ui/edits/typed/EditViewModel.h"

namespace Korvid {

/// What the single signature view binds to: the shown image as a data URL, decoded when the view loads it, and the
/// commands that open the pad and clear. Belongs to the UI thread.
class SingleSignatureEditViewModel : public EDIT_VIEW_MODEL(QString) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Empty while there is no image.
    DERIVED_PROPERTY(QString, SignatureImage, ShownImage())
    DERIVED_PROPERTY(bool, HasSignature, !SignatureImage().isEmpty())
    COMMAND(GetSignatureImage, model_->OpenSignatureAsync())
    COMMAND(ClearSignatureCommand, model_->ClearSignature())

public:
    SingleSignatureEditViewModel(std::shared_ptr<ICustomElementModel> slot,
                                 std::shared_ptr<SingleSignatureEditModel> model);

    /// For the wizard's report step.
    Task<> OpenSignatureAsync() { return model_->OpenSignatureAsync(); }

protected:
    /// The frame's text, so that a read-only frame shows the signature area too.
    QString CurrentText() override { return u"-"_s; }
    /// The clear button, while there is a signature that may be cleared.
    bool TrailingViewVisible() override { return HasSignature() && !ReadOnly(); }

private:
    QString ShownImage() const;

    const std::shared_ptr<SingleSignatureEditModel> model_;
};

} // namespace Korvid
