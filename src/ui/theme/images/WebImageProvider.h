#pragma once

#include <QQuickAsyncImageProvider>

namespace Korvid {

/// Serves web images, scaled and tinted, through the application's HTTP clients and so under their certificate rules.
/// The engine calls it on its loader thread.
class WebImageProvider : public QQuickAsyncImageProvider {
public:
    static constexpr QLatin1StringView Name{"web"};

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;
};

} // namespace Korvid
