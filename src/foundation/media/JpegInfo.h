#pragma once

#include <QString>

class QByteArray;

namespace Korvid {

/// The corner of the picture that the first stored pixel belongs in. Mirrored pictures count as undefined.
enum class ExifOrientation { TopLeft, BottomRight, TopRight, BottomLeft, Undefined };

/// What a photo's EXIF block says; a missing tag leaves the default.
struct JpegInfo {
    /// Takes any bytes: without an EXIF block only the size is known.
    static JpegInfo Read(const QByteArray& jpeg);

    QString FileName;
    qint64 FileSize = 0;
    int Width = 0;
    int Height = 0;
    ExifOrientation Orientation = ExifOrientation::TopLeft;
    double XResolution = 0;
    double YResolution = 0;
    QString DateTime;
    QString DateTimeOriginal;
    QString Description;
    QString Make;
    QString Model;
    QString Software;
    QString Artist;
    QString Copyright;
    QString UserComment;
    double ExposureTime = 0;
    double FNumber = 0;
};

} // namespace Korvid
