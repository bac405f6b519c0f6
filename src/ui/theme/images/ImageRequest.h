#pragma once

#include <QColor>
#include <QString>

namespace Korvid {

/// What a view asks of an image provider, as it travels in the image's address.
struct ImageRequest {
    /// See ImageSource::Location.
    QString Location;
    /// Replaces the colour of every pixel and keeps its opacity. An invalid colour leaves the image as it is.
    QColor Tint;
    /// How the image is scaled to the requested size.
    Qt::AspectRatioMode Scaling = Qt::KeepAspectRatio;
    /// Differs when the file does, so that a replaced file is not served from the cache.
    qint64 Version = 0;
    /// Keeps only the largest circle in the middle.
    bool IsCircular = false;

    QString ToId() const;
    static ImageRequest FromId(const QString& id);
};

} // namespace Korvid
