#pragma once

#include "ui/theme/images/ImageExModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// A tinted image for a view: that of a model, or a fixed one. Belongs to the UI thread.
class ImageExViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_VALUE(std::shared_ptr<ImageExModel>, Model)
    DERIVED_PROPERTY(QString, AutomationId, Model() ? Model()->AutomationId() : QString())
    DERIVED_PROPERTY(QString, Source, Model() ? Model()->Source() : fixedSource_)
    DERIVED_PROPERTY(Korvid::ColorStyle, ColorStyle, Model() ? Model()->ColorStyle() : Korvid::ColorStyle::Accent1)
    DERIVED_PROPERTY(bool, IsVisible, (!Model() || Model()->IsVisible()) && !Source().isEmpty())
    DERIVED_PROPERTY(bool, IsEnabled, !Model() || Model()->IsEnabled())
    STORED_PROPERTY(Korvid::ApplicationStyle, ApplicationStyle)
    STORED_PROPERTY(bool, IsTinted)

public:
    explicit ImageExViewModel(QString source) : fixedSource_(std::move(source)) {}
    explicit ImageExViewModel(std::shared_ptr<ImageExModel> model) { SetModel(std::move(model)); }

private:
    QString fixedSource_;
};

} // namespace Korvid
