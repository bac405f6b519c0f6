#pragma once

#include "ui/edits/typed/EditViewModel.h"

namespace Korvid {

/// A text edit, keyword "noteEdit", made as every concrete edit is: the shared definition keys, and a native check of
/// its own that fails above `maxLength`.
class NoteEditModel : public EditModel<QString> {
public:
    void Update(const IJsObject& props, const IJsObject& children) override;

    using EditModel::AssignInitialValue;
    using EditModel::GetInitialValue;

protected:
    ValidationResult PreValidation(const QString& value) override;

private:
    std::optional<int> maxLength_;
};

class NoteEditViewModel : public EDIT_VIEW_MODEL(QString) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    TWO_WAY_PROPERTY(QString, Value, TypedModel()->Value(), AssignValue(value))

public:
    using EditViewModel::EditViewModel;
};

} // namespace Korvid
