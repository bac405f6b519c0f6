#pragma once

#include "framework/commands/Commands.h"
#include "ui/elements/base/ElementViewModelBase.h"
#include "ui/elements/search_input/SearchInputElementModel.h"

namespace Korvid {

/// The search box in a card without padding, with the scanner button beside it where the script configures a
/// scanner. Belongs to the UI thread.
class SearchInputElementViewModel : public ElementViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(bool, UseBarcodeScanner, model_->BoxSupportForBarcode())
    DERIVED_PROPERTY(QString, BoxHint, model_->BoxHint())
    DERIVED_PROPERTY(QString, PageHint, model_->PageHint())
    DERIVED_PROPERTY(QString, PageNothingFoundHint, model_->PageNothingFoundHint())
    /// Each drops a tap while it runs.
    COMMAND(GotoSearch, model_->OpenSearchPageAsync())
    COMMAND(GotoScanner, model_->BarcodeScannerFunctionAsync())

public:
    SearchInputElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                                std::shared_ptr<SearchInputElementModel> model);

    const std::shared_ptr<SearchInputElementModel>& Model() const { return model_; }

protected:
    std::optional<ElementContainerWish> ContainerWish() override { return ElementContainerWish{.NoPadding = true}; }

private:
    const std::shared_ptr<SearchInputElementModel> model_;
};

} // namespace Korvid
