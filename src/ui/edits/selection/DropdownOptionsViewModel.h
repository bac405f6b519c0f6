#pragma once

#include "framework/observables/ViewAccess.h"
#include "ui/edits/selection/SelectionStyleViewModels.h"

namespace Korvid {

/// The option list that a dropdown edit opens under its frame: the edit's options, the row that the arrow keys
/// highlight, and the choice of a row. Belongs to the UI thread.
class DropdownOptionsViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_LIST(SingleSelectionEditOption, Options, dropdown_->Options())
    /// The option that Enter chooses. It is held rather than its row, so that a render that moves it keeps it, and
    /// one that drops it leaves nothing highlighted.
    STORED_VALUE(SelectionOptionPtr, Highlighted)
    /// Its row; -1 for none.
    DERIVED_PROPERTY(int, HighlightedIndex, IndexOf(Highlighted()))
    DERIVED_PROPERTY(int, SelectedIndex, IndexOf(dropdown_->SelectionModel()->Selection()))

public:
    explicit DropdownOptionsViewModel(std::shared_ptr<SelectionDropdownViewModel> dropdown);

    /// A row was tapped, or Enter pressed on the highlighted one.
    Event<SelectionOptionPtr> Chosen;

    VIEW_INVOKABLE(void, choose, (Korvid::SingleSelectionEditOption * option), ChooseImpl(option))
    void ChooseImpl(Korvid::SingleSelectionEditOption* option);
    /// Moves the highlight by `step` rows, starting from the selection, and keeps it within the list.
    void MoveHighlight(int step);
    void ChooseHighlighted();

private:
    int IndexOf(const SelectionOptionPtr& option);

    const std::shared_ptr<SelectionDropdownViewModel> dropdown_;
};

} // namespace Korvid
