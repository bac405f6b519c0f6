/*
 * Turns each script run into the state of two signers, and reads the edit's value, pending change
 * and validity back from them. Update stores the signers as given and hands both to their working
 * models; CurrentValue then reads the entries, while OriginalValue reads what the script gave.
 * Whether anything changed is judged by the names and the captured flags, not by comparing those
 * two values.
 */
#include "ui/edits/signature/pair/SignatureEditModel.h"

#include "framework/observables/ChangeBatch.h"
#include "scripting/errors/ScriptOptionException.h"
#include "scripting/objects/IJsObject.h"
#include "ui/edits/typed/ReadOnlyFlag.h"

namespace Korvid {

void SignatureEditModel::Update(const IJsObject& props, const IJsObject& /*children*/) {
    QString icon, title;
    ReadOnlyFlag readOnly;
    props.GetProperties("icon", icon, "title", title, "readOnly", readOnly);
    const ChangeBatch batch;
    if (const auto existing = Title()) {
        existing->SetCaption(title);
        existing->SetImageSource(icon);
    } else {
        SetTitle(Make<TitleWithIconModel>(title, icon));
    }
    // Set before the signers are prepared, since Prepare enables or disables the name entry from
    // this flag.
    SetEditReadOnly(readOnly.IsSet);
    // A run that leaves a signer out keeps the one of the run before.
    if (auto engineer = SealOf(props, u"engineer"))
        SetEngineer(std::move(engineer));
    if (auto customer = SealOf(props, u"customer"))
        SetCustomer(std::move(customer));
    // Both signers are prepared on each run, also one kept from before; a name already typed
    // survives, as its storage fills the input only the first time.
    engineer_->Prepare(Engineer(), EditReadOnly());
    customer_->Prepare(Customer(), EditReadOnly());
}

std::optional<SignatureSealModel> SignatureEditModel::SealOf(const IJsObject& props, QAnyStringView signer) {
    if (props.GetPropertyAsGiven(signer).IsNullOrUndefined())
        return std::nullopt;
    const JsObjectPtr object = props.GetOrEmpty(signer);
    SignatureSealModel seal;
    std::optional<bool> optional;
    object->GetProperties("id", seal.Id, "name", seal.Name, "signature", seal.Signature, "legalNotice",
                          seal.LegalNotice, "optional", optional);
    // A signer without a value for "optional" counts as required.
    seal.IsOptional = optional.value_or(false);
    return seal;
}

Value SignatureEditModel::CurrentValue() const {
    ValueMap value;
    value.Set(u"engineer"_s, engineer_->CurrentValue(Engineer().has_value()));
    value.Set(u"customer"_s, customer_->CurrentValue(Customer().has_value()));
    return value;
}

Value SignatureEditModel::OriginalValue() const {
    ValueMap value;
    value.Set(u"engineer"_s, Engineer() ? SignatureModel::ValueOf(*Engineer()) : Value::Null());
    value.Set(u"customer"_s, Customer() ? SignatureModel::ValueOf(*Customer()) : Value::Null());
    return value;
}

bool SignatureEditModel::IsCurrentValueEqualsInitialValue() const {
    // A signer that the script does not give has neither name nor signature on either side. Only a signature that the
    // user drew changes it: the area shows the script's trimmed, and one that is no PNG not at all.
    const auto unchanged = [](const std::optional<SignatureSealModel>& seal, const SignatureModel& state) {
        const QString name = state.EntryName()->Name().Current();
        // Given "Ann", a typed "Bob" is a change and typing "Ann" again undoes it; a captured
        // signature stays a change.
        return (seal ? seal->Name : QString()) == (name.isNull() ? u""_s : name) &&
               !state.EntrySignature()->IsCaptured();
    };
    return unchanged(Engineer(), *engineer_) && unchanged(Customer(), *customer_);
}

bool SignatureEditModel::IsValid() const {
    if (IsReadOnly())
        return true;
    return engineer_->Validate() && customer_->Validate();
}

Task<> SignatureEditModel::UpdateValueAsync(Value value) {
    // With no co_await or co_return this is a plain function, so the exception reaches the caller
    // at the call itself, not when the task is awaited.
    throw ScriptOptionException::Refusing({}, u"left to the signers, as updateData sets no signatureEdit"_s, value);
}

std::shared_ptr<IEditAsPageElement> SignatureEditModel::GetEdit() {
    return Shared(this);
}

} // namespace Korvid
