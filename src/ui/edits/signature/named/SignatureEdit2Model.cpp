/*
 * Joins a name field and a signature into one edit that keeps no value of its own: ValueOfParts
 * puts it together from the parts on each request. The first Update must come before other use, as
 * HandleInitialValue makes the parts then; each run configures them anew. A commit of either part
 * makes the composite commit the whole. Before the pad opens, the signature calls back here to
 * have the name verified.
 */
#include "ui/edits/signature/named/SignatureEdit2Model.h"

#include "foundation/services/Service.h"
#include "foundation/texts/Texts.h"
#include "navigation/IViewServices.h"

namespace Korvid {

// Either part may be null here, as a composite destroyed before its first update has made none.
SignatureEdit2Model::~SignatureEdit2Model() {
    // A view may keep a part longer than the composite.
    if (name_)
        name_->ForgetParent();
    if (signature_)
        signature_->ForgetParent();
}

void SignatureEdit2Model::Update(const IJsObject& props, const IJsObject& /*children*/) {
    JsFunctionPtr valueCommitted, validateName;
    std::optional<bool> isCaptionEmphasized, nameReadonly, nameRequired, signatureRequired, autoRotate;
    std::optional<QString> nameCaption, signatureCaption;
    Korvid::Value name;
    std::optional<double> charMaxLength, maximumNumberOfChars;
    QString legalNotice;
    props.GetProperties("valueCommitted", valueCommitted, "isCaptionEmphasized", isCaptionEmphasized, "nameCaption",
                        nameCaption, "name", name, "nameReadonly", nameReadonly, "nameRequired", nameRequired,
                        "charMaxLength", charMaxLength, "maximumNumberOfChars", maximumNumberOfChars, "validateName",
                        validateName, "signatureCaption", signatureCaption, "signatureRequired", signatureRequired,
                        "legalNotice", legalNotice, "autoRotate", autoRotate);
    // Copied before the next call deals with the first update, so that the end of this method can
    // still tell a first run from a later one.
    const bool firstUpdate = firstUpdate_;
    FirstUpdateInitialValueHandling(name);

    // Only an absent caption takes the default; an empty one stays empty.
    const QString nameText = nameCaption.value_or(Texts::General(u"SignatureEdit2_NameFallback"_s));
    const QString signatureText = signatureCaption.value_or(Texts::General(u"SignatureEdit2_SignatureFallback"_s));
    SetValues(false, {}, {}, false);
    SetValueCommitted(std::move(valueCommitted));

    // Read before SetValues overwrites it, for the comparison at the end.
    const bool wasNameRequired = name_->NameRequired();
    name_->SetValues(nameReadonly.value_or(false), nameText, std::move(validateName), charMaxLength,
                     maximumNumberOfChars, nameRequired.value_or(false), isCaptionEmphasized);
    const bool wasSignatureRequired = signature_->SignatureRequired();
    signature_->SetValues(
        signatureText, legalNotice, signatureRequired.value_or(false),
        [weak = std::weak_ptr(Shared(this))]() -> Task<std::pair<bool, QString>> {
            // The signature keeps this callback and the composite owns the signature, so a strong
            // pointer would be a cycle that keeps both alive. With the composite gone the answer
            // is false, and the pad stays shut.
            if (const auto self = weak.lock())
                return self->IsOpenSignaturePadAllowedAsync();
            return TaskFromResult(std::pair{false, QString()});
        },
        isCaptionEmphasized, autoRotate.value_or(true));

    // A requirement that a later run changes shows at once.
    if (firstUpdate)
        return;
    if (name_->NameRequired() != wasNameRequired)
        name_->NotifyAboutValidation();
    if (signature_->SignatureRequired() != wasSignatureRequired)
        signature_->NotifyAboutValidation();
}

// Each part gets a plain pointer to this composite as its parent, which is why the destructor
// makes the parts forget it.
void SignatureEdit2Model::HandleInitialValue(const Korvid::Value& name) {
    name_ = Make<EmbeddedTextEditModel>(name.StringOr(), this);
    signature_ = Make<EmbeddedSingleSignatureEditModel>(this);
    for (EditModelBase* part :
         {static_cast<EditModelBase*>(name_.get()), static_cast<EditModelBase*>(signature_.get())})
        subscriptions_.push_back(
            part->ValueCommittedEvent.Subscribe([this](auto&&...) { CommitValidValue(ValueChangedSource::User); }));
}

Task<std::pair<bool, QString>> SignatureEdit2Model::IsOpenSignaturePadAllowedAsync() {
    // Keeps the composite, and with it the name part, alive while the coroutine is suspended.
    const auto self = Shared(this);
    co_await name_->VerifyAsync();
    if (name_->IsValid())
        co_return std::pair{true, name_->Value()};
    // Only a name with no character at all is missing; one of spaces, though the field says to enter a name, is to be
    // corrected.
    const QString typed = name_->Value();
    // A required name of "" asks for a name; one of two spaces, or an optional name that fails its
    // check, asks for a correction.
    const bool missing = name_->NameRequired() && !typed.isNull() && typed.isEmpty();
    const QString message =
        Texts::General(missing ? u"SignatureNameHelperText"_s : u"SignatureEdit_PleaseCorrectName"_s);
    if (Service::ViewServices.IsSet())
        Service::ViewServices->ShowSnackbar(message, false);
    co_return std::pair{false, QString()};
}

// A value of any other kind, such as a number, matches no branch and leaves the name as it was.
Task<> SignatureEdit2Model::UpdateValueAsync(Korvid::Value value) {
    const auto self = Shared(this);
    if (value.IsString()) {
        co_await name_->UpdateValueAsync(std::move(value));
    } else if (const JsObjectPtr object = AsJsObject(value); object && object->Type() == JsObjectType::Object) {
        co_await name_->UpdateValueAsync(object->GetProperty(NamePropertyInDict));
    } else if (value.IsMap()) {
        co_await name_->UpdateValueAsync(value[NamePropertyInDict]);
    }
}

void SignatureEdit2Model::NotifyAboutValidation() {
    if (ReadOnly())
        return;
    EditModel::NotifyAboutValidation();
    // Detached, as this method cannot wait for the name's check. The pointer is a parameter and
    // not a capture: the coroutine keeps its parameters, while captures would die with the
    // temporary lambda at the first suspension.
    Detach([](std::shared_ptr<SignatureEdit2Model> self) -> Task<> {
        co_await self->name_->VerifyAsync();
        self->signature_->NotifyAboutValidation();
    }(Shared(this)));
}

// Read-only is asked first, so such an edit is valid whatever its parts hold. Before the first
// update an editable one is not valid.
bool SignatureEdit2Model::IsValid() const {
    return ReadOnly() || (name_ && signature_ && name_->IsValid() && signature_->IsValid());
}

// The signature is compared both as text and for being there at all, so going from no signature to
// an empty text counts as a change. For the name only the text counts.
bool SignatureEdit2Model::IsCurrentValueEqualsInitialValue() const {
    const Korvid::Value original = ValueOfParts(true), current = ValueOfParts(false);
    return original[NamePropertyInDict].StringOr() == current[NamePropertyInDict].StringOr() &&
           original[SignaturePropertyInDict].StringOr() == current[SignaturePropertyInDict].StringOr() &&
           original[SignaturePropertyInDict].IsNullOrUndefined() ==
               current[SignaturePropertyInDict].IsNullOrUndefined();
}

std::optional<EditList> SignatureEdit2Model::ChildEdits() const {
    if (!name_)
        return std::nullopt;
    return EditList{name_, signature_};
}

// Both variants use the same two keys, so the original and the current value can be compared key
// by key. Null until the parts exist.
Korvid::Value SignatureEdit2Model::ValueOfParts(bool original) const {
    if (!name_)
        return Korvid::Value::Null();
    ValueMap parts;
    parts.Set(SignaturePropertyInDict, original ? signature_->OriginalValue() : signature_->CurrentValue());
    parts.Set(NamePropertyInDict, original ? name_->OriginalValue() : name_->CurrentValue());
    return parts;
}

} // namespace Korvid
