#pragma once

#include "ui/edits/text/AbstractTextEditModel.h"

namespace Korvid {

/// A text edit that lives inside a composite edit, such as the signer's name of a signature edit: the composite
/// configures it through SetValues, never through a definition of its own, and hears of its commits. Belongs to the UI
/// thread.
class EmbeddedTextEditModel : public TextEditModel {
public:
    /// `name` is the initial value; `parent` the composite around it.
    EmbeddedTextEditModel(const QString& name, EditModelBase* parent);

    /// The composite reads the definition; this edit has none of its own.
    void Update(const IJsObject& /*props*/, const IJsObject& /*children*/) override {}
    void SetValues(bool readOnly, const QString& caption, JsObjectPtr validate, std::optional<double> charMaxLength,
                   std::optional<double> maximumNumberOfChars, bool nameRequired,
                   std::optional<bool> isCaptionEmphasized);
    bool NameRequired() const { return nameRequired_; }

    /// The full validation, shown; then leaving the field, which commits a valid changed text.
    Task<> VerifyAsync();

    EditModelBase* ParentEdit() const override { return parent_; }
    void ForgetParent() { parent_ = nullptr; }

protected:
    /// A required text must hold more than white space.
    ValidationResult PreValidation(const QString& value) override;
    /// An empty required text is never excused as unchanged.
    bool IgnoreValueComparison() const override { return nameRequired_ && Value().trimmed().isEmpty(); }

private:
    EditModelBase* parent_;
    bool nameRequired_ = false;
};

} // namespace Korvid
