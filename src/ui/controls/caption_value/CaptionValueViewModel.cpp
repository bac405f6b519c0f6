#include "ui/controls/caption_value/CaptionValueViewModel.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"

namespace Korvid {

QString CaptionValueViewModel::MarkupImpl(const QString& caption, const QColor& captionColor, const QString& value,
                                          const QColor& valueColor) {
    const auto part = [](const QString& text, const QColor& color) {
        return u"<font color=\"%1\">%2</font>"_s.arg(color.name(QColor::HexArgb), text.toHtmlEscaped());
    };
    // A space, a zero-width no-break space and a space.
    return part(caption, captionColor) + u" \uFEFF "_s + part(value, valueColor);
}

double CaptionValueViewModel::IconSide() {
    return Service::DeviceConfiguration->Icon16().width();
}

} // namespace Korvid
