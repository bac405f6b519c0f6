#pragma once

#include "ui/elements/base/ElementViewModelBase.h"
#include "ui/elements/footer/ElementWithFooterModelBase.h"

namespace Korvid {

/// The view-model of an element whose card may end with a footer. Belongs to the UI thread.
class ElementWithFooterViewModel : public ElementViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// What a `ViewHost` at the card's end shows; null while the element has no footer.
    DERIVED_OBJECT(Quillmark::ObservableObject, FooterViewModel, ViewModelOf(model_->FooterModel()))

public:
    ElementWithFooterViewModel(std::shared_ptr<ICustomElementModel> slot,
                               std::shared_ptr<ElementWithFooterModelBase> model)
        : ElementViewModelBase(std::move(slot), model), model_(std::move(model)) {}

private:
    static std::shared_ptr<ObservableObject> ViewModelOf(const std::shared_ptr<IFooterModel>& footer);

    const std::shared_ptr<ElementWithFooterModelBase> model_;
};

} // namespace Korvid
