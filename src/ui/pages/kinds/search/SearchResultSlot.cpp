#include "ui/pages/kinds/search/SearchResultSlot.h"

#include "ui/elements/placeholder/PlaceholderElementModel.h"

namespace Korvid {

SearchResultSlot::SearchResultSlot(std::shared_ptr<CustomElementSearchResult> result) : result_(std::move(result)) {}

bool SearchResultSlot::IsHint() const {
    return std::dynamic_pointer_cast<PlaceholderElementModel>(result_->CurrentModel()) != nullptr;
}

std::shared_ptr<ElementModelBase> SearchResultSlot::Model() const {
    // Asking is what makes a result load its business object, so only results that a view shows do.
    return std::dynamic_pointer_cast<ElementModelBase>(result_->Model());
}

Task<std::shared_ptr<ElementModelBase>> SearchResultSlot::GetModelAsync() {
    const auto result = result_;
    co_return std::dynamic_pointer_cast<ElementModelBase>(co_await result->GetModelAsync());
}

} // namespace Korvid
