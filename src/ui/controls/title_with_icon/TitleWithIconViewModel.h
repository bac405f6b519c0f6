#pragma once

#include "ui/controls/image_button/ImageButtonExViewModel.h"
#include "ui/controls/title_with_icon/TitleWithIconModel.h"
#include "ui/theme/icons/IconUtils.h"
#include "ui/theme/label_models/LabelViewModel.h"

namespace Korvid {

/// A title line for its view. The whole line hides while the caption is empty. Belongs to the UI thread.
class TitleWithIconViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_OBJECT(LabelViewModel, Caption, Make<LabelViewModel>(model_->Caption()))
    /// Null without a sub-caption.
    DERIVED_OBJECT(LabelViewModel, SubCaption,
                   model_->SubCaption().isNull() ? nullptr : Make<LabelViewModel>(model_->SubCaption()))
    /// The picture's resource, also for a script's stock key; empty for none.
    DERIVED_PROPERTY(QString, Icon,
                     model_->ImageSource().isEmpty() ? QString() : IconUtils::GetIcon(model_->ImageSource()))
    DERIVED_PROPERTY(Korvid::ApplicationStyle, ColorStyle, model_->ColorStyle())
    /// Follows the model's button, which keeps its identity.
    DERIVED_OBJECT(ImageButtonExViewModel, ImageButtonViewModel, Make<ImageButtonExViewModel>(model_->ButtonModel()))
    DERIVED_PROPERTY(QSizeF, IconSize, model_->ImageSize)
    DERIVED_PROPERTY(double, FontSize, model_->FontSize)
    DERIVED_PROPERTY(QString, FontFamily, model_->FontFamily)

public:
    explicit TitleWithIconViewModel(std::shared_ptr<TitleWithIconModel> model) : model_(std::move(model)) {}

    std::shared_ptr<TitleWithIconModel> Model() const { return model_; }

private:
    const std::shared_ptr<TitleWithIconModel> model_;
};

} // namespace Korvid
