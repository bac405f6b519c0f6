#include "ui/controls/caption_value/CaptionValueViewModel.h"

#include "foundation/device/IDeviceConfiguration.h"
#include "foundation/services/Service.h"
#include "ui/theme/text/PlainTextSpan.h"

namespace Korvid {

QString CaptionValueViewModel::MarkupImpl(const QString& caption, const QColor& captionColor, const QString& value,
                                          const QColor& valueColor) {
    const auto part = [](const QString& text, const QColor& color) {
        return PlainTextSpan(text, u"color:%1;"_s.arg(color.name(QColor::HexArgb)));
    };
    // A space, a zero-width no-break space and a space.
    return part(caption, captionColor) + PlainTextSpan(u" \uFEFF "_s) + part(value, valueColor);
}

double CaptionValueViewModel::IconSide() {
    return Service::DeviceConfiguration->Icon16().width();
}

} // namespace Korvid
