/*
 * Encodes the drawing as PNG into a memory buffer and puts the bytes, as Base64, behind the data
 * URL prefix.
 */
#include "ui/theme/images/PngDataUrl.h"

#include "framework/support/Prelude.h"

#include <QBuffer>

namespace Korvid {

QString PngDataUrlOf(const QImage& image) {
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return u"data:image/png;base64,"_s + QString::fromLatin1(png.toBase64());
}

} // namespace Korvid
