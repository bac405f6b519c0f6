#include "ui/theme/images/ImageConverter.h"

#include "framework/errors/Exception.h"
#include "framework/support/Prelude.h"
#include "ui/theme/icons/Icon.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

namespace Korvid::ImageConverter {
namespace {

using Origin = ImageSource::Origin;

enum class FileType { None, Raster, Vector };

FileType FileTypeOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty())
        return FileType::None;
    if (suffix == u"svg")
        return FileType::Vector;
    if (suffix == u"png" || suffix == u"jpg" || suffix == u"jpeg" || suffix == u"gif")
        return FileType::Raster;
    throw NotSupportedException("unknown file type");
}

} // namespace

ImageSource Convert(const QString& name) {
    if (name.startsWith(Icon::ImagesBasePath) && !name.contains(u'/')) {
        if (FileTypeOf(name) == FileType::None)
            throw NotSupportedException("unknown file type");
        return {Origin::Embedded, ":/Korvid/images/" + name};
    }

    // A plain path is never read as an address: a '#' or '?' in it belongs to the file's name.
    const QUrl address = name.startsWith(u'/') ? QUrl() : QUrl(name);
    const bool isWeb = address.scheme() == u"http" || address.scheme() == u"https";
    // A web address's file type is that of its path, so that a query such as "?v=2" does not make it unknown.
    const QString path = address.isLocalFile() ? address.toLocalFile() : isWeb ? address.path() : name;
    const FileType type = FileTypeOf(path);
    if (type != FileType::None && isWeb)
        return {Origin::Web, name};
    if (type != FileType::None && (address.isLocalFile() || (address.isRelative() && name.contains(u'/'))))
        return {Origin::File, path};
    if (type == FileType::Vector)
        throw NotSupportedException("SVG is not supported as native resource, only embedded or file");
    return {Origin::File, QCoreApplication::applicationDirPath() + u'/' + GetImagePath(name)};
}

QString GetImagePath(const QString& name) {
    const bool hasExtension = name.endsWith(u".png") || name.endsWith(u".icon");
    return "Assets/" + name + (hasExtension ? "" : ".png");
}

} // namespace Korvid::ImageConverter
