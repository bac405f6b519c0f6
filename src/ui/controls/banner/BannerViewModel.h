#pragma once

#include "ui/controls/banner/BannerModel.h"
#include "ui/controls/text_buttons/TextButtonViewModel.h"
#include "ui/theme/images/ImageExViewModel.h"
#include "ui/theme/label_models/LabelViewModel.h"

namespace Korvid {

/// A banner for its view. Belongs to the UI thread.
class BannerViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(ImageExViewModel, Icon, Make<ImageExViewModel>(model_->Icon()))
    DERIVED_OBJECT(LabelViewModel, Title, Make<LabelViewModel>(model_->Title()))
    /// Invisible without a button.
    DERIVED_OBJECT(TextButtonViewModel, Button, Make<TextButtonViewModel>(model_->Button()))

public:
    explicit BannerViewModel(std::shared_ptr<BannerModel> model) : model_(std::move(model)) {}

private:
    const std::shared_ptr<BannerModel> model_;
};

} // namespace Korvid
