#pragma once

#include "foundation/colors/ColorStyle.h"
#include "framework/observables/ObservableObject.h"
#include "ui/theme/device/Thickness.h"

namespace Korvid {

/// A coloured box, as an element hands it to its view-model. Belongs to the UI thread.
class BoxModel : public ObservableObject {
    STORED_VALUE(double, Width)
    STORED_VALUE(double, Height)
    STORED_VALUE(bool, IsVisible)
    STORED_VALUE(Thickness, Margin)
    STORED_VALUE(ColorStyle, BackgroundColor)
    STORED_VALUE(ColorIntensity, Intensity)
};

} // namespace Korvid
