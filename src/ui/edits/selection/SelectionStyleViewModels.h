#pragma once

#include "framework/collections/ListProperties.h"
#include "ui/edits/selection/SingleSelectionEditModel.h"
#include "ui/edits/typed/EditViewModel.h"

namespace Korvid {

/// A view-model of one of a single-selection edit's styles, which says the style that it shows.
class ISelectionStyleViewModel {
public:
    virtual ~ISelectionStyleViewModel() = default;
    virtual SingleSelectionStyle Style() const = 0;
};

/// What the chips, radio buttons and the dropdown of a single-selection edit share: the options with the additional
/// one last, and the selection. Made on a virtual slot named after the style. Belongs to the UI thread.
class SelectionStyleViewModelBase : public EDIT_VIEW_MODEL(Korvid::Value), public ISelectionStyleViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_LIST(SingleSelectionEditOption, Options,
                 OptionsWithAdditional(model_->Options(), model_->AdditionalOption()))
    DERIVED_OBJECT(SingleSelectionEditOption, Selection, model_->Selection())
    DERIVED_PROPERTY(QString, SelectedOptionId, Selection() ? Selection()->Id() : QString())

public:
    SelectionStyleViewModelBase(const QString& slotId, std::shared_ptr<SingleSelectionEditModel> model);

    const std::shared_ptr<SingleSelectionEditModel>& SelectionModel() const { return model_; }
    /// The user chose the option: it is selected and committed with `user`, unless the edit is read-only.
    void SetSelection(const SelectionOptionPtr& option) { model_->ChooseAsUser(option); }

    static SelectionOptions OptionsWithAdditional(SelectionOptions options, const SelectionOptionPtr& additional);

protected:
    /// The selected caption; one blank for an option without caption, so that the frame shows a value.
    QString CurrentText() override;

    const std::shared_ptr<SingleSelectionEditModel> model_;
};

/// The chips, which a second tap clears where an empty selection is allowed, or else the radio buttons.
class SelectionChipsViewModel : public SelectionStyleViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(bool, IsChipsUi, model_->IsEmptySelectionAllowed())

public:
    explicit SelectionChipsViewModel(std::shared_ptr<SingleSelectionEditModel> model);

    SingleSelectionStyle Style() const override { return SingleSelectionStyle::Chips; }
};

/// The dropdown: the selection's caption or the watermark in the edit's frame, and the list that opens under it.
class SelectionDropdownViewModel : public SelectionStyleViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, WaterMarkText, model_->WaterMarkText())
    DERIVED_PROPERTY(QString, SelectedCaption, Selection() ? Selection()->Caption() : QString())
    DERIVED_PROPERTY(bool, HasSelection, Selection() != nullptr)
    /// The view's automation id: "dropdown" in a single-selection edit, a level's own in a multi-level one.
    DERIVED_PROPERTY(QString, AutomationId, ViewAutomationId())

public:
    /// The slot id is "dropdown" for a single-selection edit; a level of a multi-level edit gives its own.
    explicit SelectionDropdownViewModel(std::shared_ptr<SingleSelectionEditModel> model,
                                        const QString& slotId = u"dropdown"_s);

    SingleSelectionStyle Style() const override { return SingleSelectionStyle::Dropdown; }
    /// The list opened or closed.
    void OnFocusChanged(bool hasFocus) { model_->OnFocusChanged(hasFocus); }

protected:
    /// A read-only dropdown opens no list, so it shows no chevron.
    bool TrailingViewVisible() override { return !ReadOnly(); }
    virtual QString ViewAutomationId() { return slotId_; }

private:
    const QString slotId_;
};

/// The checkbox: ticked while the true option is selected.
class SelectionCheckboxViewModel : public EDIT_VIEW_MODEL(Korvid::Value), public ISelectionStyleViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    TWO_WAY_PROPERTY(bool, IsCheckboxChecked, IsTrueSelected(), model_->HandleCheckboxChange(value))
    DERIVED_PROPERTY(QString, CaptionOfTrueOption, TrueCaption())

public:
    explicit SelectionCheckboxViewModel(std::shared_ptr<SingleSelectionEditModel> model);

    SingleSelectionStyle Style() const override { return SingleSelectionStyle::Checkbox; }

private:
    bool IsTrueSelected();
    QString TrueCaption();

    const std::shared_ptr<SingleSelectionEditModel> model_;
};

} // namespace Korvid
