#pragma once

#include "ui/edits/signature/pair/TemporaryEditInputStorage.h"

namespace Korvid {

/// A signer's name entry: the typed name, and whether the entry shows, takes input, and says what it needs. It never
/// becomes the edit service's current edit, so no edit toolbar shows for it. Belongs to the UI thread.
class EntryNameModel : public ObservableObject {
    STORED_VALUE(bool, IsEnabled)
    /// The name is missing although required.
    STORED_VALUE(bool, HasError)
    STORED_VALUE(bool, ShowError)
    STORED_VALUE(bool, IsVisible)
    /// "Please enter name before signing" shows until the user types.
    STORED_VALUE(bool, ShowHelperText)

public:
    TemporaryEditInputStorage<QString>& Name() { return *name_; }
    const TemporaryEditInputStorage<QString>& Name() const { return *name_; }

    /// The user typed: the helper text goes, and an empty required name says so.
    void SetTypedName(const QString& name);
    /// Flags an empty required name; whether the name is valid.
    bool Validate();
    /// The name is saved when the user leaves the entry; the edit that held the focus loses it either way.
    void OnFocused();
    void OnUnfocused();

    QString AssistiveText;
    QString ErrorText;
    bool IsOptional = false;

private:
    bool IsMissing() const { return Name().Current().isEmpty() && !IsOptional; }

    const std::shared_ptr<TemporaryEditInputStorage<QString>> name_ = Make<TemporaryEditInputStorage<QString>>();
};

} // namespace Korvid
