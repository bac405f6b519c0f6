#pragma once

#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Korvid {

/// What a web view shows while it has no address: an HTML text of any size, another address, or nothing.
struct WebViewSource {
    Q_GADGET
    QML_VALUE_TYPE(webViewSource)

public:
    static WebViewSource FromHtml(QString html) { return {.Html = std::move(html)}; }

    bool operator==(const WebViewSource&) const = default;

    std::optional<QString> Html;
    QUrl Url;
};

} // namespace Korvid
