#pragma once

#include "ui/controls/contact_entry/UiContactEntryViewModel.h"
#include "ui/elements/base/ElementViewModelBase.h"
#include "ui/elements/search_contact/SearchContactElementModel.h"

namespace Korvid {

/// A person found by a search, in a card with its padding. Belongs to the UI thread.
class SearchContactElementViewModel : public ElementViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(UiContactEntryViewModel, ContactEntryViewModel,
                   Make<UiContactEntryViewModel>(model_->ContactEntryModel()))

public:
    SearchContactElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                  std::shared_ptr<SearchContactElementModel> model);

protected:
    /// A card also on the plain search page.
    std::optional<ElementContainerWish> ContainerWish() override { return ElementContainerWish(); }

private:
    const std::shared_ptr<SearchContactElementModel> model_;
};

} // namespace Korvid
