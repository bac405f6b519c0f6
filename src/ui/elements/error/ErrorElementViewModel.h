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

public:
    ErrorElementViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<ErrorElementModel> model);

    /// The texts that a diagnostic report carries.
    QList<std::pair<QString, QString>> ErrorDict() const;

protected:
    bool HasNoPadding() override { return true; }

private:
    const std::shared_ptr<ErrorElementModel> model_;
};

} // namespace Korvid
