/*
 * Follows one model at a time, dropping the old model's subscriptions before it mirrors the source
 * and visibility of the new one.
 */
#include "ui/theme/images/ImageViewModel.h"

#include "ui/theme/label_models/MirrorValue.h"

namespace Korvid::Forms {

void ImageViewModel::PrepareModel(std::shared_ptr<ImageModel> model) {
    modelChanges_.clear();
    SetModel(model);
    if (!model)
        return;
    modelChanges_.push_back(MirrorValue(model, &ImageModel::Source, this, &ImageViewModel::SetSource));
    modelChanges_.push_back(MirrorValue(model, &ImageModel::IsVisible, this, &ImageViewModel::SetIsVisible));
}

} // namespace Korvid::Forms
