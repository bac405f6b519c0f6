/*
 * Derives the shown text from the hint model, so the view needs no text of its own.
 */
#pragma once

#include "ui/elements/base/ElementViewModelBase.h"
#include "ui/pages/kinds/search/SearchHintElementModel.h"

namespace Korvid {

/// Shows a search hint. UI thread.
class SearchHintElementViewModel : public ElementViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Description, model_->Description())

public:
    SearchHintElementViewModel(std::shared_ptr<ICustomElementModel> slot,
                               std::shared_ptr<SearchHintElementModel> model);

private:
    // Shared ownership keeps the model alive for as long as Description can be read through it.
    const std::shared_ptr<SearchHintElementModel> model_;
};

} // namespace Korvid
