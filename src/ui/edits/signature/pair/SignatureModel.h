#pragma once

#include "foundation/values/Value.h"
#include "ui/edits/signature/pair/EntryNameModel.h"
#include "ui/edits/signature/pair/EntrySignatureModel.h"
#include "ui/edits/signature/pair/SignatureSealModel.h"

namespace Korvid {

/// One signer's working state in the customer and engineer signature edit: the name entry and the signature area,
/// prepared from what the script gives at each run. Belongs to the UI thread.
class SignatureModel : public ObservableObject {
    /// The signature area's automation id, as the script gives it now.
    STORED_VALUE(QString, Id)
    /// What the pad prints at its foot, as the script gives it now.
    STORED_VALUE(QString, LegalNotice)
    STORED_VALUE(bool, IsOptional, true)

public:
    enum class Role { Engineer, Customer };

    explicit SignatureModel(Role role) : role_(role) {}

    const std::shared_ptr<EntryNameModel>& EntryName() const { return name_; }
    const std::shared_ptr<EntrySignatureModel>& EntrySignature() const { return signature_; }

    /// Takes the script's signer; none leaves the entries hidden and makes the signer optional.
    void Prepare(const std::optional<SignatureSealModel>& seal, bool editReadOnly);
    /// Flags what is missing in both entries; whether the signer is complete or may stay without. A signer that the
    /// script does not give is valid and flags nothing.
    bool Validate();
    /// A signature that the user drew.
    void Capture(const QString& dataUrl) { signature_->Show(dataUrl, true); }

    /// { name, signature } as the entries hold them, or null for a signer that the script does not give.
    Value CurrentValue(bool given) const;
    static Value ValueOf(const SignatureSealModel& seal);

private:
    const Role role_;
    bool given_ = false;
    const std::shared_ptr<EntryNameModel> name_ = Make<EntryNameModel>();
    const std::shared_ptr<EntrySignatureModel> signature_ = Make<EntrySignatureModel>();
};

} // namespace Korvid
