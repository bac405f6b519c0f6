/*
 * Moves a highlight through a dropdown's options and raises Chosen for a clicked or highlighted
 * one; acting on the choice is left to the subscriber.
 */
#include "ui/edits/selection/DropdownOptionsViewModel.h"

#include "ui/theme/hosting/ViewRegistry.h"

namespace Korvid {

REGISTER_VIEW(DropdownOptionsViewModel, "Tambrel.Edits", "DropdownOptionsView");

DropdownOptionsViewModel::DropdownOptionsViewModel(std::shared_ptr<SelectionDropdownViewModel> dropdown)
    : dropdown_(std::move(dropdown)) {}

void DropdownOptionsViewModel::ChooseImpl(SingleSelectionEditOption* option) {
    if (option)
        Chosen.Raise(Shared(option));
}

void DropdownOptionsViewModel::MoveHighlight(int step) {
    const auto options = Options();
    const qsizetype count = options.size();
    if (count == 0)
        return;
    const int from = HighlightedIndex() >= 0 ? HighlightedIndex() : SelectedIndex();
    // With five options and no highlight or selection, step 1 starts at 0 and step -1 at 4. From
    // 4, step 1 gives 5, which is clamped back to 4, so the ends do not wrap.
    const int next = from < 0 ? (step > 0 ? 0 : int(count) - 1) : from + step;
    SetHighlighted(options[std::clamp(next, 0, int(count) - 1)]);
}

void DropdownOptionsViewModel::ChooseHighlighted() {
    if (const SelectionOptionPtr highlighted = Highlighted(); highlighted && HighlightedIndex() >= 0)
        Chosen.Raise(highlighted);
}

int DropdownOptionsViewModel::IndexOf(const SelectionOptionPtr& option) {
    return option ? int(Options().indexOf(option)) : -1;
}

} // namespace Korvid
