#pragma once

#include <QString>

namespace Korvid {

/// Where an image comes from.
struct ImageSource {
    enum class Origin { Embedded, File, Web };

    Origin From = Origin::Embedded;
    /// The address of a web image; otherwise a path that QFile opens.
    QString Location;

    bool operator==(const ImageSource&) const = default;
};

/// Reads the texts by which views and scripts name images. Any thread may use it.
namespace ImageConverter {

/// `name` is a resource name ("Korvid.svg.…"), a path, a file or web address, or the bare name of an asset.
/// Throws NotSupportedException for a file type that is not shown. Whether the image exists is not checked.
ImageSource Convert(const QString& name);

/// The path of an asset, relative to the program's folder.
QString GetImagePath(const QString& name);

} // namespace ImageConverter

} // namespace Korvid
