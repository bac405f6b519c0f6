#pragma once

#include "ui/edits/multilevel/MultiDropdownEditModel.h"
#include "ui/edits/selection/SelectionStyleViewModels.h"

namespace Korvid {

/// One level of a multi-level dropdown edit, shown by the dropdown view under the level's own id. Belongs to the UI
/// thread.
class EmbeddedDropdownViewModel : public SelectionDropdownViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The level's id, or "[-]" for a level without one.
    DERIVED_PROPERTY(QString, DropdownAutomationId, level_->Id().isEmpty() ? u"[-]"_s : level_->Id())
    DERIVED_PROPERTY(QString, AssistiveTextAutomationId, level_->Id() + u"AssistiveText"_s)

public:
    explicit EmbeddedDropdownViewModel(std::shared_ptr<EmbeddedDropdownEditModel> level);

protected:
    /// The level's dropdown view answers to the level's id rather than to the slot's "dropdownEdit".
    QString ViewAutomationId() override { return DropdownAutomationId(); }

private:
    const std::shared_ptr<EmbeddedDropdownEditModel> level_;
};

/// What the multi-level dropdown edit's view shows: one dropdown per level, in order. Belongs to the UI thread.
class MultiDropdownEditViewModel : public EDIT_VIEW_MODEL(Korvid::Value) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    MAPPED_LIST(EmbeddedDropdownViewModel, Dropdowns, model_->DropdownModels(), Make<EmbeddedDropdownViewModel>(item))

public:
    MultiDropdownEditViewModel(std::shared_ptr<ICustomElementModel> slot,
                               std::shared_ptr<MultiDropdownEditModel> model);

    /// Itself for no id, else the level of that id; throws for an id that no level has.
    const EditViewModelBase* GetEditById(const QString& subId) const override;

private:
    const std::shared_ptr<MultiDropdownEditModel> model_;
};

} // namespace Korvid
