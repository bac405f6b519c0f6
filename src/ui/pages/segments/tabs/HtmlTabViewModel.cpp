/*
 * Shows an HTML document as a tab by moving one count between 0 and a fixed budget. Loading and
 * asking for more both request the budget, unloading and resetting set 0, and the count then
 * decides whether the element list is built from the model's slots or stays empty.
 */
#include "ui/pages/segments/tabs/HtmlTabViewModel.h"

#include "foundation/services/Service.h"
#include "ui/elements/factory/IUiIntrinsicElementFactory.h"

namespace Korvid {

HtmlTabViewModel::HtmlTabViewModel(std::shared_ptr<HtmlTabModel> model) : model_(std::move(model)) {}

bool HtmlTabViewModel::SetNumberOfColumns(int numberOfColumns) {
    return std::exchange(numberOfColumns_, numberOfColumns) != numberOfColumns;
}

void HtmlTabViewModel::SetVisibleCount(int visibleCount) {
    // With one slot that renders, a request for 2 becomes 1; with none it becomes 0, and the tab
    // still counts as not loaded.
    visibleCount_.Set(std::min(visibleCount, MaxElementCountToRender()));
}

void HtmlTabViewModel::GetMoreElements(std::optional<int>) {
    SetVisibleCount(Budget);
}

Task<> HtmlTabViewModel::GetMoreElementsAndWaitTillIsLoadedAsync(std::optional<int>) {
    SetVisibleCount(Budget);
    return Task<>();
}

void HtmlTabViewModel::LoadView() {
    SetVisibleCount(Budget);
}

void HtmlTabViewModel::UnloadView() {
    SetVisibleCount(0);
}

void HtmlTabViewModel::ResetToInitial(std::optional<int>) {
    SetVisibleCount(0);
}

int HtmlTabViewModel::CountSlots(bool toRender) {
    const auto slots = model_->CustomModels();
    return int(
        std::ranges::count_if(slots, [&](const auto& slot) { return slot && (!toRender || slot->ShouldRender()); }));
}

Quillmark::ObjectList<ObservableObject> HtmlTabViewModel::ComputeElements() {
    Quillmark::ObjectList<ObservableObject> viewModels;
    // Unloaded, it shows nothing, as every tab: its view leaves the document's cards to a tab that is loaded.
    if (VisibleCount() <= 0)
        return viewModels;
    // The count only opens this list and does not cut it: slots that do not render are asked for
    // too.
    for (const auto& slot : model_->CustomModels()) {
        if (auto viewModel = slot ? Service::UiIntrinsicElementFactory->GetViewModel(slot) : nullptr)
            viewModels.append(std::move(viewModel));
    }
    return viewModels;
}

} // namespace Korvid
