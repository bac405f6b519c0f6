/*
 * Packs a request into five parts divided by slashes and reads them back, so both functions must
 * keep the same order.
 */
#include "ui/theme/images/ImageRequest.h"

#include "framework/support/Format.h"

#include <QUrl>

namespace Korvid {

QString ImageRequest::ToId() const {
    // Encoding hides the location's own slashes: ":/a.png" with default options gives
    // "plain/1/0/0/%3A%2Fa.png".
    return Format("{}/{}/{}/{}/{}", Tint.isValid() ? Tint.name(QColor::HexArgb).mid(1) : u"plain"_s, int(Scaling),
                  Version, int(IsCircular), QString::fromLatin1(QUrl::toPercentEncoding(Location)));
}

ImageRequest ImageRequest::FromId(const QString& id) {
    const QStringList parts = id.split(u'/');
    return {.Location = QUrl::fromPercentEncoding(id.section(u'/', 4).toUtf8()),
            .Tint = parts.value(0) == u"plain" ? QColor() : QColor::fromRgba(parts.value(0).toUInt(nullptr, 16)),
            .Scaling = Qt::AspectRatioMode(parts.value(1).toInt()),
            .Version = parts.value(2).toLongLong(),
            .IsCircular = parts.value(3) == u"1"};
}

} // namespace Korvid
