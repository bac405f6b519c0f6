#pragma once

#include "foundation/colors/ColorStyle.h"
#include "framework/observables/ObservableObject.h"
#include "ui/theme/device/Thickness.h"

#include <QColor>

namespace Korvid {

/// A text with its style, as an element hands it to its view-model. Belongs to the UI thread.
class LabelModel : public ObservableObject {
    STORED_VALUE(QString, Text)
    STORED_VALUE(QColor, TextColor)
    STORED_VALUE(QString, FontFamily)
    STORED_VALUE(Thickness, Margin)
    STORED_VALUE(ColorStyle, TextColorStyle, ColorStyle::Primary)
    STORED_VALUE(ApplicationStyle, TextApplicationStyle, ApplicationStyle::Neutral_Intensity900)
    STORED_VALUE(ColorStyle, BackgroundColor, ColorStyle::Primary)
    STORED_VALUE(ColorIntensity, Intensity, ColorIntensity::Intensity10)

public:
    explicit LabelModel(QString text = {}) { SetText(std::move(text)); }

    /// Shared by everyone, so never change it.
    static std::shared_ptr<LabelModel> Empty() {
        static const auto empty = Make<LabelModel>();
        return empty;
    }
};

} // namespace Korvid
