#pragma once

#include "ui/controls/title_with_icon/TitleWithIconViewModel.h"
#include "ui/edits/inline/InlineEditElementModel.h"
#include "ui/elements/footer/ElementWithFooterViewModel.h"

namespace Korvid {

/// An inline-edit element for its view. The edit's view-model comes from the element factory, over a slot of its own
/// ("virtualElement:edit"), and stays while the edit does. Belongs to the UI thread.
class InlineEditElementViewModel : public ElementWithFooterViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(TitleWithIconViewModel, Title, Make<TitleWithIconViewModel>(model_->Title()))
    DERIVED_PROPERTY(QString, Description, model_->Description())
    DERIVED_PROPERTY(bool, HasDescription, !model_->Description().trimmed().isEmpty())
    /// Null while the element has no edit.
    DERIVED_OBJECT(Quillmark::ObservableObject, EditViewModel, EditViewModelOf(model_->EditModel()))

public:
    InlineEditElementViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<InlineEditElementModel> model)
        : ElementWithFooterViewModel(std::move(slot), model), model_(std::move(model)) {}

private:
    std::shared_ptr<ObservableObject> EditViewModelOf(const std::shared_ptr<EditModelBase>& edit);

    const std::shared_ptr<InlineEditElementModel> model_;
    std::shared_ptr<ICustomElementModel> editSlot_;
};

} // namespace Korvid
