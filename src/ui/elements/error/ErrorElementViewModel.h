#pragma once

#include "ui/elements/base/ElementViewModelBase.h"
#include "ui/elements/error/ErrorElementModel.h"

namespace Korvid {

/// An error element in a card of its own, without the card's padding. The call stack is kept for a report, not shown.
class ErrorElementViewModel : public ElementViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Title, model_->Title())
    DERIVED_PROPERTY(QString, Description, model_->Description())
    DERIVED_PROPERTY(QString, ErrorMessage, model_->ErrorMessage())
    DERIVED_PROPERTY(QString, Callstack, model_->Callstack())
    DERIVED_PROPERTY(bool, IsCallStackVisible, false)
    /// What a diagnostic report carries: "Description", "ErrorMessage" and "Callstack", the title not. It follows the
    /// model, so the report button sends the texts shown at its tap.
    DERIVED_PROPERTY(QVariantMap, ErrorDict, ErrorDetails())

public:
    ErrorElementViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<ErrorElementModel> model);

protected:
    std::optional<ElementContainerWish> ContainerWish() override { return ElementContainerWish{.NoPadding = true}; }

private:
    QVariantMap ErrorDetails() const;

    const std::shared_ptr<ErrorElementModel> model_;
};

} // namespace Korvid
