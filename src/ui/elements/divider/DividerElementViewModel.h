#pragma once

#include "framework/observables/ViewProperty.h"
#include "ui/controls/image_button/ImageButtonExViewModel.h"
#include "ui/elements/base/ElementViewModelBase.h"
#include "ui/elements/divider/DividerElementModel.h"
#include "ui/elements/divider/DividerStyle.h"

#include <QtQml/qqmlregistration.h>

namespace Korvid {

/// The colour and weight of a divider's rule, made anew when the kind changes.
class DividerLineViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// In units.
    VIEW_PROPERTY(int, StrokeWidth, StrokeWidth, CONSTANT)
    VIEW_PROPERTY(Korvid::ColorStyle, ColorStyle, ColorStyle, CONSTANT)
    VIEW_PROPERTY(Korvid::ColorIntensity, ColorIntensity, ColorIntensity, CONSTANT)

public:
    explicit DividerLineViewModel(DividerStyle style) : style_(style) {}

    /// A light rule is one unit thick, each heavier weight one unit more.
    int StrokeWidth() const { return int(style_.Stroke) + 1; }
    Korvid::ColorStyle ColorStyle() const { return style_.LineStyle; }
    Korvid::ColorIntensity ColorIntensity() const { return style_.LineIntensity; }

private:
    const DividerStyle style_;
};

/// The highlight near the divider's left edge; it follows its model's icon and caption, and is hidden without one.
class DividerHighlightViewModel : public ObservableObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_PROPERTY(QString, Icon, model_ ? IconOf(model_->Icon()) : QString())
    DERIVED_PROPERTY(QString, Caption, model_ ? model_->Caption() : QString())
    VIEW_PROPERTY(bool, IsVisible, IsVisible, CONSTANT)
    VIEW_PROPERTY(Korvid::ColorStyle, ColorStyle, ColorStyle, CONSTANT)
    VIEW_PROPERTY(Korvid::ColorIntensity, ColorIntensity, ColorIntensity, CONSTANT)

public:
    DividerHighlightViewModel(std::shared_ptr<DividerHighlightModel> model, DividerStyle style)
        : model_(std::move(model)), style_(style) {}

    bool IsVisible() const { return model_ != nullptr; }
    Korvid::ColorStyle ColorStyle() const { return style_.HighlightStyle; }
    Korvid::ColorIntensity ColorIntensity() const { return style_.HighlightIntensity; }

    static QString IconOf(const QString& key);

private:
    const std::shared_ptr<DividerHighlightModel> model_;
    const DividerStyle style_;
};

/// A divider for its view, which stands on the page without a card or padding. Belongs to the UI thread.
class DividerElementViewModel : public ElementViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    DERIVED_VALUE(DividerStyle, Style, DividerStyle::Of(model_->Type()))
    DERIVED_OBJECT(DividerLineViewModel, Line, Make<DividerLineViewModel>(Style()))
    DERIVED_PROPERTY(QString, CaptionIcon, DividerHighlightViewModel::IconOf(model_->CaptionIcon()))
    DERIVED_PROPERTY(QString, Caption1, model_->Caption1())
    DERIVED_PROPERTY(QString, Caption2, model_->Caption2())
    DERIVED_PROPERTY(bool, HasCaption1, !model_->Caption1().isNull())
    DERIVED_PROPERTY(bool, HasCaption2, !model_->Caption2().isNull())
    DERIVED_PROPERTY(Korvid::ColorStyle, CaptionColorStyle, Style().CaptionStyle)
    DERIVED_PROPERTY(Korvid::ColorIntensity, CaptionIntensity, Style().CaptionIntensity)
    DERIVED_OBJECT(DividerHighlightViewModel, Highlight,
                   Make<DividerHighlightViewModel>(model_->HighlightModel(), Style()))
    /// Null while the script gives no action.
    DERIVED_OBJECT(ImageButtonExViewModel, ImageButton, ButtonOf(model_->ButtonModel()))

public:
    DividerElementViewModel(std::shared_ptr<ICustomElementModel> slot, std::shared_ptr<DividerElementModel> model)
        : ElementViewModelBase(std::move(slot), model), model_(std::move(model)) {}

    std::optional<ElementContainerWish> ContainerWish() override {
        return ElementContainerWish{.WrapInContainer = false, .NoPadding = true};
    }

private:
    static std::shared_ptr<ImageButtonExViewModel> ButtonOf(const std::shared_ptr<ImageButtonExModel>& button);

    const std::shared_ptr<DividerElementModel> model_;
};

} // namespace Korvid
