#pragma once

#include "framework/observables/ObservableObject.h"
#include "framework/observables/ViewAccess.h"
#include "ui/edits/signature/pair/SignatureModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// What a signer's name entry binds to: the name, both ways, and the line under it, empty when it says nothing (its
/// label keeps a line's height, and a screen reader hears no blank description). Belongs to the UI thread.
class EntryNameViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    TWO_WAY_PROPERTY(QString, Name, model_->Name().Current(), model_->SetTypedName(value))
    DERIVED_PROPERTY(bool, IsVisible, model_->IsVisible())
    DERIVED_PROPERTY(bool, IsEnabled, model_->IsEnabled())
    DERIVED_PROPERTY(bool, ShowError, model_->ShowError())
    DERIVED_PROPERTY(bool, HasError, model_->HasError())
    DERIVED_PROPERTY(bool, ShowHelperText, model_->ShowHelperText())
    DERIVED_PROPERTY(QString, AssistiveText, LineText())

public:
    explicit EntryNameViewModel(std::shared_ptr<EntryNameModel> model) : model_(std::move(model)) {}

    /// As the script gave it when the entry was made.
    bool IsOptional() const { return isOptional_; }

    VIEW_INVOKABLE(void, inputFocused, (), model_->OnFocused())
    VIEW_INVOKABLE(void, inputUnfocused, (), model_->OnUnfocused())

private:
    QString LineText() const;

    const std::shared_ptr<EntryNameModel> model_;
    const bool isOptional_ = model_->IsOptional;
};

/// What a signer's signature area binds to: the placeholder, or the signature as a PNG data URL, which the view
/// decodes when it loads the image. Belongs to the UI thread.
class EntrySignatureViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(bool, IsVisible, model_->IsVisible())
    DERIVED_PROPERTY(bool, HasError, model_->HasError())
    /// Empty unless a PNG data URL shows.
    DERIVED_PROPERTY(QString, Image, ShownImage())
    DERIVED_PROPERTY(QString, Placeholder, model_->Placeholder())

public:
    explicit EntrySignatureViewModel(std::shared_ptr<EntrySignatureModel> model) : model_(std::move(model)) {}

    /// As the script gave it when the area was made.
    bool IsOptional() const { return isOptional_; }

private:
    QString ShownImage() const;

    const std::shared_ptr<EntrySignatureModel> model_;
    const bool isOptional_ = model_->IsOptional;
};

/// What the view binds to for one signer: the id of its signature area, and its two entries. Belongs to the UI thread.
class SignatureViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// As the script gives it now.
    DERIVED_PROPERTY(QString, Id, model_->Id())
    /// What the pad prints at its foot, as the script gives it now.
    DERIVED_PROPERTY(QString, LegalNotice, model_->LegalNotice())
    DERIVED_PROPERTY(bool, IsOptional, model_->IsOptional())
    DERIVED_OBJECT(EntryNameViewModel, EntryName, Make<EntryNameViewModel>(model_->EntryName()))
    DERIVED_OBJECT(EntrySignatureViewModel, EntrySignature, Make<EntrySignatureViewModel>(model_->EntrySignature()))

public:
    explicit SignatureViewModel(std::shared_ptr<SignatureModel> model) : model_(std::move(model)) {}

    const std::shared_ptr<SignatureModel>& Model() const { return model_; }

private:
    const std::shared_ptr<SignatureModel> model_;
};

} // namespace Korvid
