/*
 * Parses the id into a request, opens the location it names and renders that at the requested
 * size, keeping no state of its own between calls.
 */
#include "ui/theme/images/LocalImageProvider.h"

#include "ui/theme/images/ImageRenderer.h"
#include "ui/theme/images/ImageRequest.h"

#include <QFile>

namespace Korvid {

QImage LocalImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const auto request = ImageRequest::FromId(id);
    QFile file(request.Location);
    file.open(QIODevice::ReadOnly);
    QImage image = ImageRenderer::Render(file, request, requestedSize);
    *size = image.size();
    return image;
}

} // namespace Korvid
