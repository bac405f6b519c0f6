#pragma once

#include "foundation/colors/ColorStyle.h"

namespace Korvid {

/// The weight of a divider's rule: 1, 2 or 3 units.
enum class DividerStroke { Light = 0, Normal = 1, Bold = 2 };

/// The colours and the rule's weight that a divider's kind chooses.
struct DividerStyle {
    DividerStroke Stroke = DividerStroke::Normal;
    ColorStyle LineStyle = ColorStyle::Neutral;
    ColorIntensity LineIntensity = ColorIntensity::Intensity400;
    ColorStyle CaptionStyle = ColorStyle::Neutral;
    ColorIntensity CaptionIntensity = ColorIntensity::Intensity400;
    /// Of the highlight's icon and caption.
    ColorStyle HighlightStyle = ColorStyle::Neutral;
    ColorIntensity HighlightIntensity = ColorIntensity::Intensity400;

    bool operator==(const DividerStyle&) const = default;

    /// The style of a DividerType's number; the defaults above for any other.
    static DividerStyle Of(int type);
};

} // namespace Korvid
