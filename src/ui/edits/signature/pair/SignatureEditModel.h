#pragma once

#include "ui/controls/title_with_icon/TitleWithIconModel.h"
#include "ui/edits/base/IEditAsPageElement.h"
#include "ui/edits/base/IValidationElement.h"
#include "ui/edits/signature/pair/SignatureModel.h"
#include "ui/elements/base/ElementModelBase.h"

namespace Korvid {

/// The model of the customer and engineer signature edit, the keyword "signatureEdit": for each signer that the script
/// gives, a name entry and a signature area. It is no edit model: the page reads its value, validity and pending
/// change when it validates or saves, and it never commits or calls the script. Belongs to the UI thread.
class SignatureEditModel : public ElementModelBase, public IEditAsPageElement, public IValidationElement {
    STORED_VALUE(std::shared_ptr<TitleWithIconModel>, Title)
    /// The signers as the script last gave them; none until a run names one.
    STORED_VALUE(std::optional<SignatureSealModel>, Engineer)
    STORED_VALUE(std::optional<SignatureSealModel>, Customer)
    DERIVED_VALUE(bool, IsReadOnly, EditReadOnly() || ParentReadOnly())

public:
    const std::shared_ptr<SignatureModel>& SignatureEngineer() const { return engineer_; }
    const std::shared_ptr<SignatureModel>& SignatureCustomer() const { return customer_; }

    void Update(const IJsObject& props, const IJsObject& children) override;

    /// { engineer, customer }, each { name, signature } or null for a signer that the script does not give.
    Value CurrentValue() const override;
    Value OriginalValue() const override;
    /// Whether no name and no signature differs from what the script gave.
    bool IsCurrentValueEqualsInitialValue() const override;
    bool HoldsUserInput() const override { return !IsCurrentValueEqualsInitialValue(); }
    /// Flags what is missing, unless the edit is read-only by itself or through its page.
    bool IsValid() const override;
    /// Its validity is the signers' own, known at once.
    Task<> WaitForVerdictAsync() override { co_return; }

    bool EditReadOnly() const override { return editReadOnly_.Get(); }
    void SetEditReadOnly(bool readOnly) override { editReadOnly_.Set(readOnly); }
    bool ParentReadOnly() const override { return parentReadOnly_.Get(); }
    void SetParentReadOnly(bool readOnly) override { parentReadOnly_.Set(readOnly); }

    std::shared_ptr<IEditAsPageElement> GetEdit() override;

    /// Refuses: only the signers give this edit its value, and a script that tries must hear that it did nothing.
    Task<> UpdateValueAsync(Value value) override;
    // The page cannot set this edit's validation, and it has no parts.

    Task<> HandleValidationResultAsync(ValidationResult /*result*/, bool /*calledFromParent*/) override { co_return; }
    void NotifyAboutChangedValueOfEdit(const QString& /*id*/) override {}
    void NotifyAboutValidation() override {}
    void SetValidationFeedback(bool /*isError*/, const std::optional<QString>& /*message*/) override {}
    QString ChildEditId() const override { return {}; }
    std::optional<EditList> ChildEdits() const override { return std::nullopt; }

private:
    static std::optional<SignatureSealModel> SealOf(const IJsObject& props, QAnyStringView signer);

    Observable<bool> editReadOnly_{PropertyIdentity(this, "EditReadOnly")};
    Observable<bool> parentReadOnly_{PropertyIdentity(this, "ParentReadOnly")};
    const std::shared_ptr<SignatureModel> engineer_ = Make<SignatureModel>(SignatureModel::Role::Engineer);
    const std::shared_ptr<SignatureModel> customer_ = Make<SignatureModel>(SignatureModel::Role::Customer);
};

} // namespace Korvid
