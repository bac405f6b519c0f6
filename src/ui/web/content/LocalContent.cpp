/*
 * Builds the addresses of content that is served locally, all under one origin.
 */
#include "ui/web/content/LocalContent.h"

#include "framework/support/Prelude.h"

namespace Korvid::LocalContent {

QUrl PackagedUrl(const QString& path) {
    return QUrl(Origin + u"/web/"_s + path);
}

QUrl GetNativeAssetsUrlPath(const QStringList& parts) {
    return PackagedUrl(u"Assets/"_s + parts.join(u'/'));
}

QUrl GetFileUrlForBrowser(const QString& path) {
    // Slashes are encoded too, so "/a b" becomes "%2Fa%20b" and stays one query value.
    return QUrl::fromEncoded(Origin + "/file?file="_ba + QUrl::toPercentEncoding(path));
}

} // namespace Korvid::LocalContent
