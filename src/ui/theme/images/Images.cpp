/*
 * Resolves an image name in two steps, first from a stock key to its icon, then to a place to load
 * from. AddressImpl packs that place and the drawing options into an address for an image
 * provider, while NaturalSizeImpl opens the content itself to measure it.
 */
#include "ui/theme/images/Images.h"

#include "framework/errors/Exception.h"
#include "framework/support/Format.h"
#include "ui/theme/icons/IconUtils.h"
#include "ui/theme/images/ImageConverter.h"
#include "ui/theme/images/ImageRenderer.h"
#include "ui/theme/images/ImageRequest.h"
#include "ui/theme/images/LocalImageProvider.h"
#include "ui/theme/images/WebImageProvider.h"

#include <QFileInfo>

namespace Korvid {
namespace {

using Origin = ImageSource::Origin;

// Gives nothing for an empty name or an unsupported file type, which the callers turn into an
// empty address or size.
std::optional<ImageSource> SourceOf(const QString& name) {
    if (name.isEmpty())
        return {};
    try {
        // A stock key names an icon wherever a picture may go; an unknown one is logged there.
        return ImageConverter::Convert(IconUtils::GetIcon(name));
    } catch (const NotSupportedException& error) {
        qWarning("The image '%s' is not shown: %s", qUtf8Printable(name.section(u'?', 0, 0)),
                 qUtf8Printable(error.Message()));
        return {};
    }
}

} // namespace

QUrl Images::AddressImpl(const QString& name, const QColor& tint, bool covers, bool isCircular) const {
    thread_.Check();
    const auto source = SourceOf(name);
    if (!source)
        return {};
    ImageRequest request{source->Location, tint, covers ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio};
    request.IsCircular = isCircular;
    // The file's time of change becomes part of the address; embedded and web images keep version
    // 0.
    if (source->From == Origin::File)
        request.Version = QFileInfo(source->Location).lastModified().toMSecsSinceEpoch();
    const QString provider = source->From == Origin::Web ? WebImageProvider::Name : LocalImageProvider::Name;
    return QUrl(Format("image://{}/{}", provider, request.ToId()));
}

QSizeF Images::NaturalSizeImpl(const QString& name) const {
    thread_.Check();
    const auto source = SourceOf(name);
    if (!source || source->From == Origin::Web)
        return {0, 0};
    QFile file(source->Location);
    // A file that does not open is not readable, and NaturalSize then gives 0x0.
    file.open(QIODevice::ReadOnly);
    return ImageRenderer::NaturalSize(file);
}

bool Images::IsEmbeddedImpl(const QString& name) const {
    thread_.Check();
    // Compares only the start of the resolved name; nothing is opened.
    return IconUtils::GetIcon(name).startsWith(Icon::ImagesBasePath);
}

} // namespace Korvid
