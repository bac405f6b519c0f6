#pragma once

#include "navigation/IEditService.h"
#include "ui/edits/signature/pair/TemporaryEditInputStorage.h"

#include <QUuid>

namespace Korvid {

/// A signer's name entry: the typed name, and whether the entry shows, takes input, and says what it needs. It never
/// becomes the edit service's current edit, so no edit toolbar shows for it; it still speaks the toolbar's contract, in
/// which Done and Cancel end its focus, and Cancel brings back the name saved last. Belongs to the UI thread.
class EntryNameModel : public ObservableObject, public IEditWithToolbarSupport, public IEditServiceItemEvent {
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
    /// Keeps `endFocus`, what ends the entry's focus, tells a listener whether the name is at fault, and lets the edit
    /// that held the focus go.
    void OnFocused(std::function<void()> endFocus = {});
    /// Saves the name; the edit that held the focus loses it.
    void OnUnfocused();

    QString Text() const override { return text_; }
    /// The toolbar's text, kept apart from the name.
    void SetText(const QString& text) { text_ = text; }
    QString InternalId() const override { return internalId_; }
    bool GetIsToolbarVisible() const override { return true; }
    bool GetIsClearButtonVisible() const override { return false; }
    bool GetIsToggleButtonVisible() const override { return false; }
    void ToggleSign() override {}
    void ClearButtonClicked() override {}
    void DoneButtonClicked() override { EndFocus(); }
    /// The name saved last comes back, as if the user had typed it.
    Task<> CancelButtonClickedAsync() override;
    void NotifyLeftFocus() override { EndFocus(); }

    QString AssistiveText;
    QString ErrorText;
    bool IsOptional = false;

private:
    void EndFocus() const {
        if (endFocus_)
            endFocus_();
    }
    bool IsMissing() const { return Name().Current().isEmpty() && !IsOptional; }

    const std::shared_ptr<TemporaryEditInputStorage<QString>> name_ = Make<TemporaryEditInputStorage<QString>>();
    std::function<void()> endFocus_;
    QString text_;
    const QString internalId_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
};

} // namespace Korvid
