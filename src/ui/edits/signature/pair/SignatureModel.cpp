#include "ui/edits/signature/pair/SignatureModel.h"

#include "foundation/texts/Texts.h"
#include "framework/observables/ChangeBatch.h"
#include "navigation/signature/SignatureDataUrl.h"

namespace Korvid {
namespace {

/// No signature is null, whatever the script gave for none.
Value SignatureValue(const QString& signature) {
    return signature.isEmpty() ? Value::Null() : Value(signature);
}

} // namespace

void SignatureModel::Prepare(const std::optional<SignatureSealModel>& seal, bool editReadOnly) {
    const ChangeBatch batch;
    given_ = seal.has_value();
    if (!seal) {
        SetIsOptional(true);
        return;
    }
    SetIsOptional(seal->IsOptional);
    signature_->IsOptional = seal->IsOptional;
    // The engineer's name is never optional: a page that names no engineer has the engineer type it.
    name_->IsOptional = role_ == Role::Customer && seal->IsOptional;
    SetLegalNotice(seal->LegalNotice);
    SetId(seal->Id);

    signature_->SetIsVisible(true);
    signature_->SetPlaceholder(Texts::General(u"SignaturePadImagePlaceholder"_s));
    name_->SetIsVisible(role_ == Role::Customer || seal->Name.isEmpty());
    name_->Name().Prepare(seal->Name);
    name_->SetShowHelperText(seal->Name.isEmpty());
    name_->SetIsEnabled(!editReadOnly);
    name_->AssistiveText = Texts::General(u"SignatureNameHelperText"_s);
    name_->ErrorText = Texts::General(u"SignatureErrorText"_s);

    // The script's signature shows until the user captures one.
    if (signature_->IsCaptured())
        signature_->SetPlaceholder({});
    else if (SignatureDataUrl::IsImageBase64(seal->Signature))
        signature_->Show(seal->Signature, false);
    else if (signature_->IsImageVisible())
        // "Tap here to sign" would be written over the signature that still shows.
        signature_->SetPlaceholder({});
}

bool SignatureModel::Validate() {
    if (!given_)
        return true;
    // Both entries are judged, for their flags, before either decides.
    const bool signatureValid = signature_->Validate();
    const bool nameValid = name_->Validate();
    return IsOptional() || (signatureValid && nameValid);
}

Value SignatureModel::CurrentValue(bool given) const {
    if (!given)
        return Value::Null();
    ValueMap result;
    result.Set(u"name"_s, name_->Name().Current());
    result.Set(u"signature"_s, SignatureValue(signature_->SourceBase64()));
    return result;
}

Value SignatureModel::ValueOf(const SignatureSealModel& seal) {
    ValueMap result;
    result.Set(u"name"_s, seal.Name);
    result.Set(u"signature"_s, SignatureValue(seal.Signature));
    return result;
}

} // namespace Korvid
