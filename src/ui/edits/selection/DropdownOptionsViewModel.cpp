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
    const qsizetype count = Options().size();
    if (count == 0)
        return;
    const int from = HighlightedIndex() >= 0 ? HighlightedIndex() : SelectedIndex();
    const int next = from < 0 ? (step > 0 ? 0 : int(count) - 1) : from + step;
    SetHighlightedIndex(std::clamp(next, 0, int(count) - 1));
}

void DropdownOptionsViewModel::ChooseHighlighted() {
    const auto options = Options();
    if (HighlightedIndex() >= 0 && HighlightedIndex() < options.size())
        Chosen.Raise(options[HighlightedIndex()]);
}

int DropdownOptionsViewModel::IndexOfSelection() {
    const auto options = Options();
    const SelectionOptionPtr selection = dropdown_->SelectionModel()->Selection();
    return selection ? int(options.indexOf(selection)) : -1;
}

} // namespace Korvid
