#pragma once

#include "framework/observables/Properties.h"
#include "ui/controls/image_button/ButtonAction.h"
#include "ui/elements/footer/IFooterModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// A full-width button under a line, that opens the details of the card's record: `{type: "showDetailsFooter",
/// caption, actionAsync}`.
class ShowDetailsFooterModel : public IFooterModel {
    /// As the script gives it, also null.
    STORED_VALUE(QString, Caption)
    /// Runs the function of the latest update with input blocked, also when it has none (which goes to the error
    /// page). One for the footer's life, so that an unchanged update announces nothing.
    STORED_VALUE(ButtonAction, ActionAsync)

public:
    explicit ShowDetailsFooterModel(const IJsObject& props);

    void Update(const IJsObject& props) override;

private:
    const std::shared_ptr<std::shared_ptr<IJsObject>> function_ = std::make_shared<std::shared_ptr<IJsObject>>();
};

class ShowDetailsFooterViewModel : public ObservableObject, public IFooterViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Caption, model_->Caption())
    /// Does not start again while it runs.
    DERIVED_OBJECT(ICommand, Command, CreateCommand(model_->ActionAsync()))

public:
    explicit ShowDetailsFooterViewModel(std::shared_ptr<ShowDetailsFooterModel> model) : model_(std::move(model)) {}

    const std::shared_ptr<ShowDetailsFooterModel>& Model() const { return model_; }

    /// False while set so, or while there is no caption. Nothing is told of a change.
    bool IsVisible() const { return isVisible_ && !model_->Caption().isEmpty(); }
    void SetIsVisible(bool value) { isVisible_ = value; }

private:
    static std::shared_ptr<ICommand> CreateCommand(ButtonAction action);

    const std::shared_ptr<ShowDetailsFooterModel> model_;
    bool isVisible_ = true;
};

} // namespace Korvid
