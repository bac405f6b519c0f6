#pragma once

#include "ui/controls/image_button/ImageButtonExViewModel.h"
#include "ui/pages/headers/simple/ISimpleHeaderModel.h"
#include "ui/pages/headers/tabbed/TabbedHeaderViewModel.h"
#include "ui/theme/label_models/LabelViewModel.h"

namespace Korvid {

/// The simple header as its views see it: one title and the header's action button. UI thread.
class SimpleHeaderViewModel : public TabbedHeaderViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(LabelViewModel, Title, Make<LabelViewModel>(model_->Title()))
    // The model keeps its button for life, so this is made once.
    DERIVED_OBJECT(ImageButtonExViewModel, ImageButtonViewModel, Make<ImageButtonExViewModel>(model_->ButtonModel()))

public:
    explicit SimpleHeaderViewModel(std::shared_ptr<ISimpleHeaderModel> model);

private:
    std::shared_ptr<ISimpleHeaderModel> model_;
};

} // namespace Korvid
