#pragma once

#include "ui/theme/label_models/BoxModel.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// A coloured box for a view. With a model it takes over each of the model's changes. Belongs to the UI thread.
class BoxViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    STORED_VALUE(std::shared_ptr<BoxModel>, Model)
    STORED_PROPERTY(double, Width)
    STORED_PROPERTY(double, Height)
    STORED_PROPERTY(bool, IsVisible, true)
    STORED_PROPERTY(Korvid::Thickness, Margin)
    STORED_PROPERTY(Korvid::ColorStyle, BackgroundColor)
    STORED_PROPERTY(Korvid::ColorIntensity, Intensity)

public:
    BoxViewModel(double width, double height);
    explicit BoxViewModel(std::shared_ptr<BoxModel> model) { PrepareModel(std::move(model)); }

    /// Shared by everyone, so never change it.
    static std::shared_ptr<BoxViewModel> EmptyBox();

    void PrepareModel(std::shared_ptr<BoxModel> model);

private:
    std::vector<Subscription> modelChanges_;
};

} // namespace Korvid
