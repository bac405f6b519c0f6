#pragma once

#include "foundation/services/Service.h"
#include "framework/commands/Commands.h"
#include "ui/edits/base/EditModelBase.h"
#include "ui/edits/base/IEditViewModelBase.h"
#include "ui/edits/utils/VisualState.h"
#include "ui/elements/base/ElementViewModelBase.h"
#include "ui/elements/base/VirtualCustomElementModel.h"
#include "ui/elements/factory/IUiIntrinsicElementFactory.h"

namespace Korvid {

/// What every edit's view shows besides its value: caption, read-only state, focus, hover, the text under the input and
/// the frame's state. The view answers focusRequested and unfocusRequested. Belongs to the UI thread.
class EditViewModelBase : public ElementViewModelBase, public IEditViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(bool, ReadOnly, editModel_->ReadOnly())
    DERIVED_PROPERTY(bool, IsNullAllowed, editModel_->IsNullAllowed())
    /// Exactly one of the two carries the caption; the view shows it in the place whose text is not empty.
    DERIVED_PROPERTY(QString, Caption, editModel_->IsCaptionEmphasized() ? QString() : editModel_->Caption())
    DERIVED_PROPERTY(QString, CaptionEmphasized, editModel_->IsCaptionEmphasized() ? editModel_->Caption() : QString())
    DERIVED_PROPERTY(bool, IsFocused, editModel_->IsFocused())
    /// Set by the view while the pointer is over the edit.
    STORED_PROPERTY(bool, IsEditHovered)
    /// Never empty: one blank keeps the line.
    DERIVED_PROPERTY(QString, CurrentAssistiveText, FrameState(std::nullopt).first)
    DERIVED_PROPERTY(Korvid::VisualState, CurrentVisualState, FrameState(IsEditHovered()).second)
    /// Whether the edit is shown inside a composite edit, which shows the assistive text for all of its children.
    DERIVED_PROPERTY(bool, IsEditAChildEdit, isEditAChildEdit_)
    /// The text of the input; input edits take it from their model.
    TWO_WAY_PROPERTY(QString, Text, CurrentText(), AssignText(value))
    /// The text holds more than white space. The frame asks this rather than the text, which can be long.
    DERIVED_PROPERTY(bool, HasText, !IsBlank(Text()))
    DERIVED_PROPERTY(bool, IsTrailingViewVisible, TrailingViewVisible())
    DERIVED_PROPERTY(QString, CurrentCharCounterText, CharCounterText())
    COMMAND(FocusRequestedCommand, editModel_->TriggerFocusRequested())

public:
    EditViewModelBase(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<EditModelBase> model);

    const std::shared_ptr<EditModelBase>& Edit() const { return editModel_; }

    void Dispose() final;
    bool IsDisposed() const { return isDisposed_; }

    EditInfo GetInfo(const QString& subId) const override { return GetEditById(subId)->GetInfoInternal(); }
    EditInfo GetInfoInternal() const { return {.ReadOnly = ReadOnly()}; }
    /// The view-model of the part that `subId` names; a plain edit is its only part.
    virtual const EditViewModelBase* GetEditById(const QString& /*subId*/) const { return this; }

Q_SIGNALS:
    void focusRequested();
    void unfocusRequested();

protected:
    virtual QString CurrentText() { return plainText_.Get(); }
    virtual void AssignText(QString text) { plainText_.Set(std::move(text)); }
    virtual bool TrailingViewVisible() { return true; }
    virtual QString CharCounterText() { return {}; }
    /// What a kind of edit releases of its own at the disposal, before the subscriptions end.
    virtual void OnDispose() {}
    /// Ends at the disposal.
    void Hold(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

    /// The view-model of a composite edit's child, made once for this slot; null if it is no ViewModel.
    template <class ViewModel>
    std::shared_ptr<ViewModel> ChildViewModel(const std::shared_ptr<ElementModelBase>& child) const {
        return std::dynamic_pointer_cast<ViewModel>(Service::UiIntrinsicElementFactory->GetViewModel(Slot(), child));
    }
    /// The same for a part that the composite names `id`, such as the "date" of a date-time edit: from a slot of its
    /// own that carries only that id, so that the part's view answers to it.
    template <class ViewModel>
    std::shared_ptr<ViewModel> PartViewModel(const std::shared_ptr<ElementModelBase>& child, QStringView id) const {
        return std::dynamic_pointer_cast<ViewModel>(Service::UiIntrinsicElementFactory->GetViewModel(
            Make<VirtualCustomElementModel>(id.toString(), child), child));
    }

    const std::shared_ptr<EditModelBase> editModel_;

private:
    std::pair<QString, VisualState> FrameState(std::optional<bool> isHovered);
    static bool IsBlank(const QString& text);

    const bool isEditAChildEdit_;
    bool isDisposed_ = false;
    Observable<QString> plainText_;
    std::vector<Subscription> subscriptions_;
};

} // namespace Korvid
