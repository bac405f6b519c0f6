/*
 * Passes one mark's state and title on to the view as derived properties, while its id and style
 * are constant because the model never changes them.
 */
#pragma once

#include "framework/observables/ViewProperty.h"
#include "ui/pages/kinds/wizard/progress/ProgressIndicatorModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// One step's mark as its view sees it. UI thread.
class ProgressIndicatorViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    VIEW_PROPERTY(QString, Id, Id, CONSTANT)
    VIEW_PROPERTY(Korvid::ApplicationStyle, ApplicationStyle, GetApplicationStyle, CONSTANT)
    DERIVED_PROPERTY(Korvid::ProgressIndicatorState, State, model_->State())
    DERIVED_PROPERTY(QString, Title, model_->Title())

public:
    explicit ProgressIndicatorViewModel(std::shared_ptr<ProgressIndicatorModel> model)
        : model_(std::move(model)), id_(model_->Id()) {}

    QString Id() const { return id_; }
    Korvid::ApplicationStyle GetApplicationStyle() const { return model_->GetApplicationStyle(); }

private:
    // Must stay declared before `id_`: members are initialized in this order, and `id_` is read
    // through `model_` after the constructor's parameter has been moved from.
    const std::shared_ptr<ProgressIndicatorModel> model_;
    const QString id_;
};

} // namespace Korvid
