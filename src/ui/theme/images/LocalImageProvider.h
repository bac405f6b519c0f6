#pragma once

#include <QQuickImageProvider>

namespace Korvid {

/// Serves embedded images and files, scaled and tinted. The engine calls it on the UI thread and on its loader thread.
class LocalImageProvider : public QQuickImageProvider {
public:
    static constexpr QLatin1StringView Name{"local"};

    LocalImageProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace Korvid
