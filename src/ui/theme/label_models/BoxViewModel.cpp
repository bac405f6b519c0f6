/*
 * Keeps a box's values in step with a `BoxModel`, through one subscription for each mirrored
 * value. `PrepareModel` can be called again to change the model.
 */
#include "ui/theme/label_models/BoxViewModel.h"

#include "ui/theme/label_models/MirrorValue.h"

namespace Korvid {

BoxViewModel::BoxViewModel(double width, double height) {
    SetWidth(width);
    SetHeight(height);
}

std::shared_ptr<BoxViewModel> BoxViewModel::EmptyBox() {
    static const auto empty = Make<BoxViewModel>(0, 0);
    return empty;
}

void BoxViewModel::PrepareModel(std::shared_ptr<BoxModel> model) {
    // The old model's subscriptions end first, so that its later changes can't overwrite the new
    // model's values. With a null model the box keeps the values it had.
    modelChanges_.clear();
    SetModel(model);
    // Every value is announced as it changes, the margin too: a view would keep an old margin otherwise.
    if (!model)
        return;
    // Each call also copies the present value at once.
    modelChanges_.push_back(MirrorValue(model, &BoxModel::IsVisible, this, &BoxViewModel::SetIsVisible));
    modelChanges_.push_back(MirrorValue(model, &BoxModel::Margin, this, &BoxViewModel::SetMargin));
    modelChanges_.push_back(MirrorValue(model, &BoxModel::BackgroundColor, this, &BoxViewModel::SetBackgroundColor));
    modelChanges_.push_back(MirrorValue(model, &BoxModel::Width, this, &BoxViewModel::SetWidth));
    modelChanges_.push_back(MirrorValue(model, &BoxModel::Height, this, &BoxViewModel::SetHeight));
    modelChanges_.push_back(MirrorValue(model, &BoxModel::Intensity, this, &BoxViewModel::SetIntensity));
}

} // namespace Korvid
