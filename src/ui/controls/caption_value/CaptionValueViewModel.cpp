/*
 * Builds the two-coloured text of a caption and its value, and takes the icon's side from the
 * device configuration.
 */
#include "ui/controls/caption_value/CaptionValueViewModel.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "ui/theme/text/StyledTextParts.h"

namespace Korvid {

// The gap is a part of its own and is given neither colour.
QString CaptionValueViewModel::MarkupImpl(const QString& caption, const QColor& captionColor, const QString& value,
                                          const QColor& valueColor) {
    // A space, a zero-width no-break space and a space.
    return StyledTextParts().Add(caption, captionColor).Add(u" \uFEFF "_s).Add(value, valueColor).Markup();
}

double CaptionValueViewModel::IconSide() {
    return Service::DeviceConfiguration->Icon16().width();
}

} // namespace Korvid
