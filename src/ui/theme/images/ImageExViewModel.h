#pragma once

#include "ui/theme/images/ImageExModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// A tinted image for a view: that of a model, or a fixed one. Its automation id is the model's id when the model
/// came, kept when a model without one comes. Once it has shown a model, taking the model away takes away the image
/// and leaves the other values as they were. Belongs to the UI thread.
class ImageExViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The last model that was attached.
    STORED_VALUE(std::shared_ptr<ImageExModel>, Shown)
    STORED_VALUE(bool, HasModel)
    STORED_VALUE(QString, AttachedId)

    DERIVED_PROPERTY(QString, AutomationId, AttachedId())
    DERIVED_PROPERTY(QString, Source, HasModel() ? Shown()->Source() : Shown() ? QString() : fixedSource_)
    DERIVED_PROPERTY(Korvid::ColorStyle, ColorStyle, Shown() ? Shown()->ColorStyle() : Korvid::ColorStyle::Accent1)
    DERIVED_PROPERTY(bool, IsVisible, (!Shown() || Shown()->IsVisible()) && !Source().isEmpty())
    DERIVED_PROPERTY(bool, IsEnabled, !Shown() || Shown()->IsEnabled())
    STORED_PROPERTY(Korvid::ApplicationStyle, ApplicationStyle)
    STORED_PROPERTY(bool, IsTinted)

public:
    explicit ImageExViewModel(QString source) : fixedSource_(std::move(source)) {}
    explicit ImageExViewModel(std::shared_ptr<ImageExModel> model) { SetModel(std::move(model)); }

    /// Null after a null was attached, while the values of the model before it still show.
    const std::shared_ptr<ImageExModel>& Model() const { return model_; }
    void SetModel(std::shared_ptr<ImageExModel> model);

private:
    QString fixedSource_;
    std::shared_ptr<ImageExModel> model_;
};

} // namespace Korvid
