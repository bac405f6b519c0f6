#pragma once

#include "ui/edits/typed/EditModel.h"

namespace Korvid {

/// The model of the single signature edit, the keyword "singleSignatureEdit": one signature captured on the device,
/// whose value is the reduced PNG data URL, or null. A script never sets it. Belongs to the UI thread.
class SingleSignatureEditModel : public EditModel<QString> {
    /// What the edit shows: the pad's image as it came back, before its reduction.
    STORED_VALUE(QString, SignatureImageAsString)

public:
    /// A check that runs before the pad opens: whether it may, and the signer's name to print under the line.
    using OpenCheck = std::function<Task<std::pair<bool, QString>>()>;

    SingleSignatureEditModel();

    void Update(const IJsObject& props, const IJsObject& children) override;
    void SetValues(const QString& caption, const QString& assistiveText, const QString& legalNotice,
                   bool signatureRequired, OpenCheck isOpenSignaturePadAllowed, bool autoRotate);
    bool SignatureRequired() const { return signatureRequired_; }

    /// What the caller does once a new signature is the edit's value and committed, before the pad closes, such as
    /// showing it where the keys come back to.
    using SignedStep = std::function<Task<>()>;

    /// Opens the pad; the new image and its reduced value are taken together, once the reduction is done, so that the
    /// page never saves other than what it shows, and before the pad closes: a failure shows on the pad, which keeps
    /// the drawing, and changes nothing. Does nothing while read-only.
    Task<> OpenSignatureAsync(SignedStep afterSigning = {});
    /// Does nothing while read-only.
    void ClearSignature();

    /// A script cannot set a signature.
    Task<> UpdateValueAsync(Korvid::Value /*value*/) override { co_return; }
    bool CurrentValueDiffersLastCommittedValue() override { return true; }
    /// Until the user signs, so that leaving an untouched page asks nothing.
    bool IsCurrentValueEqualsInitialValue() const override {
        return Value().isEmpty() && SignatureImageAsString().isEmpty();
    }

protected:
    /// Judges the shown image, not the value.
    Korvid::ValidationResult PreValidation(const QString& value) override;
    /// A missing signature is missing, however untouched the edit is.
    bool IsExcusedAsUnchanged() const override { return false; }

private:
    /// The pad's step for a drawing that Done took.
    Task<> TakeSignatureAsync(QString image, SignedStep afterSigning);

    QString legalNotice_;
    OpenCheck isOpenSignaturePadAllowed_;
    bool autoRotate_ = true;
    bool signatureRequired_ = false;
};

} // namespace Korvid
