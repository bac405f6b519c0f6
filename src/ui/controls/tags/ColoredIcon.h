#pragma once

#include "foundation/colors/ColorStyle.h"
#include "framework/observables/ObservableObject.h"

namespace Korvid {

/// An icon with a colour style. Belongs to the UI thread.
class ColoredIcon : public ObservableObject {
    STORED_VALUE(Korvid::ColorStyle, ColorStyle, Korvid::ColorStyle::Primary)
    /// A stock key or a resource name.
    STORED_VALUE(QString, PrimaryImageSource)

public:
    ColoredIcon() = default;
    ColoredIcon(QString icon, Korvid::ColorStyle colorStyle) { Update(std::move(icon), colorStyle); }

    void Update(QString icon, Korvid::ColorStyle colorStyle) {
        SetPrimaryImageSource(std::move(icon));
        SetColorStyle(colorStyle);
    }
};

} // namespace Korvid
