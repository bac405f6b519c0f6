#pragma once

#include "ui/edits/signature/single/SingleSignatureEditModel.h"

namespace Korvid {

/// The signature half of a signature edit with the signer's name: configured by the composite, which checks the name
/// before the pad opens and hears of each commit. Belongs to the UI thread.
class EmbeddedSingleSignatureEditModel : public SingleSignatureEditModel {
public:
    explicit EmbeddedSingleSignatureEditModel(EditModelBase* parent) : parent_(parent) {}

    /// The composite reads the definition; this edit has none of its own.
    void Update(const IJsObject& /*props*/, const IJsObject& /*children*/) override {}
    void SetValues(const QString& caption, const QString& legalNotice, bool signatureRequired,
                   OpenCheck isOpenSignaturePadAllowed, std::optional<bool> isCaptionEmphasized, bool autoRotate);

    EditModelBase* ParentEdit() const override { return parent_; }
    void ForgetParent() { parent_ = nullptr; }

private:
    EditModelBase* parent_;
};

} // namespace Korvid
