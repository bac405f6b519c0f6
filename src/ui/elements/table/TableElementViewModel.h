#pragma once

#include "ui/controls/table_control/TableControlViewModel.h"
#include "ui/controls/title_with_icon/TitleWithIconViewModel.h"
#include "ui/elements/footer/ElementWithFooterViewModel.h"
#include "ui/elements/table/TableElementModel.h"

namespace Korvid {

/// A table element for its view: a table keeps its view-model while its model stays. Belongs to the UI thread.
class TableElementViewModel : public ElementWithFooterViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(TitleWithIconViewModel, Title, Make<TitleWithIconViewModel>(model_->Title()))
    DERIVED_PROPERTY(QString, Description, model_->Description())
    DERIVED_PROPERTY(bool, HasDescription, !model_->Description().isEmpty())
    /// Of TableControlViewModel.
    MAPPED_LIST(TableControlViewModel, Tables, model_->Tables(), Make<TableControlViewModel>(item))
    /// Under the description, only where tables follow it.
    DERIVED_PROPERTY(double, DescriptionBottomMargin, model_->Tables().empty() ? 0 : 20)

public:
    TableElementViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<TableElementModel> model)
        : ElementWithFooterViewModel(std::move(slot), model), model_(std::move(model)) {}

private:
    const std::shared_ptr<TableElementModel> model_;
};

} // namespace Korvid
