#pragma once

#include "ui/edits/signature/named/EmbeddedSingleSignatureEditModel.h"
#include "ui/edits/text/EmbeddedTextEditModel.h"

namespace Korvid {

/// The model of the signature edit with the signer's name, the keyword "signatureEdit2": a name field over a signature,
/// two child edits. The pad opens only for a valid name, which it prints under the line. The value is
/// { signature, name }; a commit of either part commits the whole. Belongs to the UI thread.
class SignatureEdit2Model : public EditModel<Korvid::Value> {
public:
    static constexpr QLatin1StringView NamePropertyInDict{"name"};
    static constexpr QLatin1StringView SignaturePropertyInDict{"signature"};

    ~SignatureEdit2Model() override;

    /// Both parts exist from the first update on.
    const std::shared_ptr<EmbeddedTextEditModel>& TextEditModel() const { return name_; }
    const std::shared_ptr<EmbeddedSingleSignatureEditModel>& SingleSignatureEditModel() const { return signature_; }

    void Update(const IJsObject& props, const IJsObject& children) override;

    /// Verifies the name; a fault stops the pad and says why in a snackbar.
    Task<std::pair<bool, QString>> IsOpenSignaturePadAllowedAsync();

    /// A text, or an object's "name", goes to the name; the signature is never set by a script.
    Task<> UpdateValueAsync(Korvid::Value value) override;
    /// Verifies the name, then shows the signature's state. Nothing while read-only.
    void NotifyAboutValidation() override;

    bool IsValid() const override;
    bool IsCurrentValueEqualsInitialValue() const override;
    bool CurrentValueDiffersLastCommittedValue() override { return true; }
    std::optional<EditList> ChildEdits() const override;

protected:
    void HandleInitialValue(const Korvid::Value& name) override;
    /// The value is always the parts' own.
    Korvid::Value GetValueInternal(Korvid::Value /*value*/) const override { return ValueOfParts(false); }
    Korvid::Value GetOriginalValue() const override { return ValueOfParts(true); }

private:
    Korvid::Value ValueOfParts(bool original) const;

    std::shared_ptr<EmbeddedTextEditModel> name_;
    std::shared_ptr<EmbeddedSingleSignatureEditModel> signature_;
    std::vector<Subscription> subscriptions_;
};

} // namespace Korvid
